// The planned-measures panel, the computation ("Výpočet") and the cost estimate of the
// grid-based dimensioning window.
//
// One press reads every input once and hands it to dimensioning_core's press, which checks
// all of it (the rainfall-depth grid included) before the first result and gives Q, q, V
// and the coloured KMZI without and with the planned measures and the cost estimate of the
// ticked measures; this file shows what it gives, stage by stage.
#include "Dimenzovani.h"
#include "tell.h"

#include "dim_costs.h"
#include "dim_formulas.h"
#include "dim_press.h"
#include "dim_rainfall.h"
#include "numparse.h"
#include "text.h"

using namespace dimensioning;
using namespace dimwin;

// ---- planned measures ---------------------------------------------------------

void Dimenzovani::OnCheckListBox1Toggled(wxCommandEvent&)
{
    reapply_measure_ticks(CheckListBox1, poradi_opatreni, [this](int k) { zapni_tlacitko(k); },
                          [this](int k) { vypni_tlacitko(k); });
}

void Dimenzovani::zapni_tlacitko(int k)
{
    if (k < 1 || k > static_cast<int>(opatreni.size())) {
        tell::notice("Něco se stalo... V zapínači");
        return;
    }
    switch_measure(opatreni[k - 1], true);
}

void Dimenzovani::vypni_tlacitko(int k)
{
    if (k < 1 || k > static_cast<int>(opatreni.size())) {
        tell::notice("Něco se stalo... Ve vypínači");
        return;
    }
    switch_measure(opatreni[k - 1], false);
}

void Dimenzovani::napln_mat_HDV() { fill_measure_table(mat_HDV, read_measures(opatreni, CheckListBox1)); }

// ---- formulas -----------------------------------------------------------------

float Dimenzovani::Vypocet_max_odtoku(arma::mat mat_Ared) { return max_outflow(mat_Ared, navrhovy_uhrn()).q; }

float Dimenzovani::Vypocet_obemu_srazkove_vody(arma::mat mat_Ared) { return rainwater_volume(mat_Ared, navrhovy_uhrn()); }

float Dimenzovani::Vypocet_KMZI(arma::mat mat_Ared) { return kmzi(mat_Ared, c_atof(TextCtrl1->GetValue())); }

float Dimenzovani::Odecti_objem_HDV(float objem)
{
    return subtract_retention(objem, mat_HDV, planned_volume_rows(read_measures(opatreni, CheckListBox1), kSubtractedRows));
}

void Dimenzovani::vymaz_vysledky() { clear_results(pole_vypoctu()); }

// ---- cost estimate ------------------------------------------------------------

void Dimenzovani::investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny)
{
    // Only the measures that are planned count; the intensive green roofs go with measure 5.
    const CostEstimate c =
        cost_estimate(mat_HDV, mat_ceny, ticked_measure_rows(ticked_items(CheckListBox1), mat_HDV.n_rows));
    TextCtrl30->SetValue(oddelovac_tisicu(c.min));
    TextCtrl34->SetValue(oddelovac_tisicu(c.max));
    TextCtrl33->SetValue(oddelovac_tisicu(c.avg));
}

wxString Dimenzovani::oddelovac_tisicu(float cena) { return utf8(thousands_separated(cena)); }

// ---- the press ----------------------------------------------------------------

void Dimenzovani::OnButtonVypocetClick(wxCommandEvent&)
{
    tell::guarded([this] { vypocet(); }, utf8("Výpočet se nepodařilo dokončit."));
}

void Dimenzovani::vypocet()
{
    const PressResult vysledek = press(vstupy_vypoctu());
    prevezmi_vypocet(vysledek);
    show_press(vysledek, pole_vypoctu());
}

PressInputs Dimenzovani::vstupy_vypoctu()
{
    PressInputs in = read_press_inputs(PressWindow::Grid, plochy_uzemi(), Nahr_Ploch, Choice3, opatreni,
                                       CheckListBox1, Nahrady, CheckListBox2);
    for (int d = 0; d < kDurations; ++d)
        in.depth_grid.push_back(to_utf8(Grid2->GetCellValue(0, grid_column(d))));
    in.depth = in.depth_grid[kDuration15Min];
    in.permeability = Choice2->GetSelection();
    in.infiltration = to_utf8(TextCtrl15->GetValue());
    return in;
}

PressFields Dimenzovani::pole_vypoctu()
{
    return {{TextCtrl10, TextCtrl21, TextCtrl11, TextCtrl12, nullptr, kPanelWithoutColour},
            {TextCtrl13, TextCtrl31, TextCtrl14, TextCtrl29, nullptr, kPanelWithColour},
            TextCtrl30,
            TextCtrl34,
            TextCtrl33,
            Plocha_5};
}

void Dimenzovani::prevezmi_vypocet(const PressResult& r)
{
    celkova_plocha = r.total;
    mat_Ared = r.partial_areas;
    dostupna_plocha_strechy = r.roof_area;
    mat_HDV = r.measures;
    for (int d = 0; d < kDurations && d < static_cast<int>(r.depths.size()); ++d)
        mat_obem_srazky.at(1, d) = r.depths[d];
    if (r.notice)
        return;
    mat_Ared_HDV = r.with_measures;
    submat_HDV = r.measure_rows;
    submat_Nahrady = r.surfaces;
}
