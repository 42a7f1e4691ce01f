// The computation ("Výpočet") and the planned-measures panel of the dimensioning window.
//
// One press reads every input once and hands it to dimensioning_core's press, which checks
// it and gives Q, q, V and the KMZI with its level without and with the planned measures
// and the cost estimate; this file shows what it gives, stage by stage. The window's
// own formula operations below stay, as adapters that read its fields and call the core.
#include "Dimenz.h"

#include "Dimenz_colours.h"
#include "tell.h"

#include "dim_costs.h"
#include "dim_formulas.h"
#include "dim_press.h"
#include "dim_window.h"
#include "numparse.h"
#include "text.h"

using namespace dimensioning;
using namespace dimwin;

// ---- planned measures ---------------------------------------------------------

void Dimenz::OnCheckListBox1Toggled(wxCommandEvent&)
{
    reapply_measure_ticks(CheckListBox1, poradi_opatreni, [this](int k) { zapni_tlacitko(k); },
                          [this](int k) { vypni_tlacitko(k); });
}

void Dimenz::zapni_tlacitko(int pripad)
{
    if (pripad >= 1 && pripad <= static_cast<int>(opatreni.size()))
        switch_measure(opatreni[pripad - 1], true);
}

void Dimenz::vypni_tlacitko(int pripad)
{
    if (pripad >= 1 && pripad <= static_cast<int>(opatreni.size()))
        switch_measure(opatreni[pripad - 1], false);
}

void Dimenz::napln_mat_HDV() { fill_measure_table(mat_HDV, read_measures(opatreni, CheckListBox1)); }

// ---- formulas -----------------------------------------------------------------

float Dimenz::Vypocet_max_odtoku(arma::mat mat_Ared)
{
    const Outflow o = max_outflow(mat_Ared, c_atof(TextCtrl1->GetValue()));
    Ared = o.reduced_area;
    return o.q;
}

float Dimenz::Vypocet_obemu_srazkove_vody(arma::mat mat_Ared)
{
    return rainwater_volume(mat_Ared, c_atof(TextCtrl1->GetValue()));
}

float Dimenz::Vypocet_KMZI(arma::mat mat_Ared) { return kmzi(mat_Ared, c_atof(TextCtrl16->GetValue())); }

float Dimenz::Bonus_KMZI(float KMZI)
{
    return kmzi_with_bonus(KMZI, mat_HDV, planned_volume_rows(read_measures(opatreni, CheckListBox1), kBonusRows),
                           c_atof(TextCtrl16->GetValue()));
}

float Dimenz::objem_nadrzi_HDV()
{
    return retention_volume(mat_HDV, planned_volume_rows(read_measures(opatreni, CheckListBox1), kRetentionRows));
}

arma::mat Dimenz::zachyceno_v_nadrzi(arma::mat mat_Ared_HDV, float objem_nadrzi)
{
    return capture_retention(mat_Ared_HDV, objem_nadrzi, c_atof(TextCtrl1->GetValue()));
}

void Dimenz::investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny)
{
    // Only the measures that are planned count; the intensive green roofs go with measure 5.
    const CostEstimate c =
        cost_estimate(mat_HDV, mat_ceny, ticked_measure_rows(ticked_items(CheckListBox1), mat_HDV.n_rows));
    TextCtrl34->SetValue(oddelovac_tisicu(c.min));
    TextCtrl35->SetValue(oddelovac_tisicu(c.max));
    TextCtrl36->SetValue(oddelovac_tisicu(c.avg));
}

wxString Dimenz::oddelovac_tisicu(float cena) { return utf8(thousands_separated(cena)); }

void Dimenz::vymaz_vysledky() { clear_results(pole_vypoctu()); }

// ---- the press ------------------------------------------------------------------

void Dimenz::Vypocet_Click(wxCommandEvent&)
{
    tell::guarded([this] { vypocet(); }, utf8("Výpočet se nepodařilo dokončit."));
}

void Dimenz::vypocet()
{
    const PressResult vysledek = press(vstupy_vypoctu());
    prevezmi_vypocet(vysledek);
    show_press(vysledek, pole_vypoctu());
}

PressInputs Dimenz::vstupy_vypoctu()
{
    PressInputs in = read_press_inputs(PressWindow::Dimenz, plochy_uzemi(), Nahr_Ploch, Choice2, opatreni,
                                       CheckListBox1, Nahrady, CheckListBox2);
    in.depth = to_utf8(TextCtrl1->GetValue());
    return in;
}

PressFields Dimenz::pole_vypoctu()
{
    return {{TextCtrl26, TextCtrl27, TextCtrl28, TextCtrl29, TextCtrl37, kPanelWithoutColour},
            {TextCtrl30, TextCtrl31, TextCtrl32, TextCtrl33, TextCtrl38, kPanelWithColour},
            TextCtrl34,
            TextCtrl35,
            TextCtrl36,
            Plocha_5};
}

void Dimenz::prevezmi_vypocet(const PressResult& r)
{
    celkova_plocha = r.total;
    mat_Ared = r.partial_areas;
    dostupna_plocha_strechy = r.roof_area;
    mat_HDV = r.measures;
    if (r.notice)
        return;
    Ared_bezHDV = r.reduced_area_without;
    Ared = r.reduced_area;
    mat_Ared_HDV = r.with_measures;
    submat_HDV = r.measure_rows;
    submat_Nahrady = r.surfaces;
}
