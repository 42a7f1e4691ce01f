// The planned-measures panel, the computation ("Výpočet"), the area replacement and the
// cost estimate of the grid-based dimensioning window.
//
// One press reads every input again, checks all of it (the rainfall-depth grid included)
// before it writes a result, and then shows Q, q, V and the coloured KMZI without and
// with the planned measures and the cost estimate of the ticked measures. The formulas
// live in dimensioning_core; this file gathers the inputs, shows the messages and writes
// the fields.
#include "Dimenzovani.h"
#include "tell.h"

#include "dim_areas.h"
#include "dim_costs.h"
#include "dim_formulas.h"
#include "dim_replacement.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include <algorithm>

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

void Dimenzovani::napln_mat_HDV() { read_measure_fields(mat_HDV, opatreni); }

// ---- formulas -----------------------------------------------------------------

float Dimenzovani::Vypocet_max_odtoku(arma::mat mat_Ared) { return max_outflow(mat_Ared, navrhovy_uhrn()).q; }

float Dimenzovani::Vypocet_obemu_srazkove_vody(arma::mat mat_Ared) { return rainwater_volume(mat_Ared, navrhovy_uhrn()); }

float Dimenzovani::Vypocet_KMZI(arma::mat mat_Ared) { return kmzi(mat_Ared, c_atof(TextCtrl1->GetValue())); }

float Dimenzovani::Odecti_objem_HDV(float objem)
{
    return subtract_retention(objem, mat_HDV, planned_volume_rows(opatreni, kSubtractedRows));
}

void Dimenzovani::vymaz_vysledky()
{
    for (wxTextCtrl* f : {TextCtrl10, TextCtrl11, TextCtrl12, TextCtrl13, TextCtrl14, TextCtrl21, TextCtrl29, TextCtrl31,
                          TextCtrl30, TextCtrl34, TextCtrl33})
        f->SetValue(wxString());
}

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
    celkova_plocha = static_cast<float>(c_atof(TextCtrl1->GetValue()));
    vymaz_vysledky();
    // A press that stops at a check must not show the colours of an earlier press.
    TextCtrl12->SetBackgroundColour(wxNullColour);
    TextCtrl29->SetBackgroundColour(wxNullColour);
    kontrola_rozpocti_plochu();
    Nacti_data_Ared();
    napln_mat_HDV();

    float kontrola = 0;
    for (arma::uword r = 0; r < mat_Ared.n_rows; ++r)
        kontrola = add_single(kontrola, mat_Ared.at(r, ARED_AREA));
    const int stanice = Choice3->GetSelection();

    // Every input is checked before the first result is written.
    if (!check_numbers(c_atof(TextCtrl1->GetValue()), mat_Ared, mat_HDV, opatreni, CheckListBox1))
        return;
    if (!areas_complete(kontrola_zadani_sklonu()) || !station_chosen(stanice) || !areas_add_up(kontrola, celkova_plocha))
        return;
    // The permeability list stays hidden and without a selection, so this never stops a press.
    if (Choice2->GetSelection() == 0 && !(c_atof(TextCtrl15->GetValue()) > 0)) {
        tell::notice("Vyplňte místně příslušný koeficient vsaku kv (m.s-1)");
        return;
    }
    if (Nacti_srazkova_data() != 0) {
        tell::notice("Vyplntě místně platná srážková data do tabulky 'Návrhové úhrny srážek'.");
        return;
    }

    // Without measures.
    const double t = c_atof(TextCtrl1->GetValue());
    const float max_odtok = Vypocet_max_odtoku(mat_Ared);
    TextCtrl10->SetValue(fmt_fixed(max_odtok, 3));
    const float specific_q = specific_outflow(max_odtok, t);
    TextCtrl21->SetValue(fmt_fixed(specific_q, 1));
    const float KMZI = Vypocet_KMZI(mat_Ared);
    obarvi_KMZI(KMZI, TextCtrl12);
    TextCtrl12->SetValue(fmt_fixed(KMZI, 3));

    // The measures placed; the KMZI with measures and the cost estimate.
    nahrada_ploch();
    const float KMZI_HDV = Vypocet_KMZI(mat_Ared_HDV);
    obarvi_KMZI(KMZI_HDV, TextCtrl29);
    TextCtrl29->SetValue(fmt_fixed(KMZI_HDV, 3));
    investicni_naklady(mat_HDV, mat_ceny);

    const float objem = Vypocet_obemu_srazkove_vody(mat_Ared);
    TextCtrl11->SetValue(fmt_fixed(objem, 3));

    // With measures: the retention volumes of the planned storage measures come off.
    const float objem_HDV = Odecti_objem_HDV(Vypocet_obemu_srazkove_vody(mat_Ared_HDV));
    const float max_odtok_HDV = Vypocet_max_odtoku(mat_Ared_HDV);
    const float specific_q_HDV = specific_outflow(max_odtok_HDV, c_atof(TextCtrl1->GetValue()));
    if (objem_HDV > 0) {
        TextCtrl13->SetValue(fmt_fixed(max_odtok_HDV, 3));
        TextCtrl31->SetValue(fmt_fixed(specific_q_HDV, 1));
    } else {
        TextCtrl13->SetValue(fmt_int(0));
        TextCtrl31->SetValue(fmt_int(0));
    }
    TextCtrl14->SetValue(fmt_fixed(objem_HDV, 3));
}

void Dimenzovani::nahrada_ploch()
{
    ReplacementInput in = replacement_input(mat_Ared, mat_HDV, CheckListBox1, Nahrady, CheckListBox2, dostupna_plocha_strechy);
    in.rows_for_every_roof = true;
    in.remainder_counts_as_placed = true;
    const Replacement out = replace_with_notices(in);
    mat_Ared_HDV = out.table;
    submat_HDV = out.needs.rows;
    submat_Nahrady = out.surfaces.rows;
}

void Dimenzovani::obarvi_KMZI(float KMZI, wxTextCtrl* pole)
{
    // The colour is the level; own description ("Vlastní") has none and shows white.
    const int column = is_table_column(Choice1->GetSelection(), LimKMZI) ? Nahr_Ploch : -1;
    const Rgb c = kmzi_level_colour(kmzi_level(KMZI, LimKMZI, column));
    pole->SetBackgroundColour(wxColour(c.r, c.g, c.b));
}
