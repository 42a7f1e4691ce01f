// The computation ("Výpočet") and the planned-measures panel of the dimensioning window.
//
// One press reads every input again, checks it, and shows Q, q, V and the KMZI with its
// level without and with the planned measures, and the cost estimate of the measures.
// The formulas live in dimensioning_core; this file gathers the inputs, shows the
// messages and writes the fields.
#include "Dimenz.h"

#include "Dimenz_colours.h"
#include "tell.h"

#include "dim_areas.h"
#include "dim_costs.h"
#include "dim_formulas.h"
#include "dim_replacement.h"
#include "dim_window.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

using namespace dimensioning;
using namespace dimwin;

namespace {

// The controls of measure number k + 1 at index k.
std::vector<MeasureControls> measure_controls(const Dimenz& d)
{
    const char* area = "Plocha";
    const char* retention = "Retenční objem";
    const char* volume = "Objem";
    return {
        {d.StaticText15, "Suchá (detenční) nádrž", {{d.StaticText16, d.TextCtrl2, 0, 0, area}, {d.StaticText17, d.TextCtrl3, 0, 1, retention}}},
        {d.StaticText18, "Retenční nádrž", {{d.StaticText19, d.TextCtrl4, 1, 0, area}, {d.StaticText20, d.TextCtrl5, 1, 1, retention}}},
        {d.StaticText21, "Podzemní retenční nádrž", {{d.StaticText22, d.TextCtrl6, 2, 1, retention}}},
        {d.StaticText23, "Dešťový záhon", {{d.StaticText24, d.TextCtrl7, 3, 0, area}}},
        {d.StaticText25, "Zelené střechy", {{d.StaticText26, d.TextCtrl8, 4, 0, "Extenzivní"}, {d.StaticText27, d.TextCtrl9, 17, 0, "Intenzivní"}}},
        {d.StaticText28, "Systém plošného vsakování", {{d.StaticText29, d.TextCtrl10, 5, 0, area}}},
        {d.StaticText30, "Vsakovací podélné prvky", {{d.StaticText31, d.TextCtrl11, 6, 0, area}}},
        {d.StaticText32, "Soustředěné povrchové vsakování", {{d.StaticText33, d.TextCtrl12, 7, 0, area}, {d.StaticText34, d.TextCtrl13, 7, 1, retention}}},
        {d.StaticText35, "Vsakovací galerie", {{d.StaticText36, d.TextCtrl14, 8, 1, volume}}},
        {d.StaticText37, "Vsakovací šachta", {{d.StaticText38, d.TextCtrl15, 9, 1, volume}}},
        {d.StaticText39, "Podzemní vsakovací drén", {{d.StaticText40, d.TextCtrl18, 10, 0, area}}},
        {d.StaticText41, "Akumulace srážkové vody", {{d.StaticText42, d.TextCtrl19, 11, 1, volume}}},
        {d.StaticText43, "Tůň / mokřad", {{d.StaticText44, d.TextCtrl20, 12, 0, area}, {d.StaticText45, d.TextCtrl21, 12, 1, retention}}},
        {d.StaticText46, "Bylinné záhony", {{d.StaticText47, d.TextCtrl22, 13, 0, area}}},
        {d.StaticText48, "Zelené fasády", {{d.StaticText49, d.TextCtrl23, 14, 0, area}}},
        {d.StaticText50, "Výsadba stromů a keřů", {{d.StaticText51, d.TextCtrl24, 15, 0, area}}},
        {d.StaticText52, "Vodní prvky", {{d.StaticText53, d.TextCtrl25, 16, 0, area}}},
    };
}

// Enables or disables the title, field labels and fields of measure number m (1..17).
void enable_measure(const Dimenz& d, int m, bool on)
{
    if (m < 1 || m > kMeasures)
        return;
    switch_measure(measure_controls(d)[m - 1], on);
}

} // namespace

// ---- planned measures ---------------------------------------------------------

void Dimenz::OnCheckListBox1Toggled(wxCommandEvent&)
{
    reapply_measure_ticks(CheckListBox1, poradi_opatreni, [this](int k) { zapni_tlacitko(k); },
                          [this](int k) { vypni_tlacitko(k); });
}

void Dimenz::zapni_tlacitko(int pripad) { enable_measure(*this, pripad, true); }

void Dimenz::vypni_tlacitko(int pripad) { enable_measure(*this, pripad, false); }

void Dimenz::napln_mat_HDV() { read_measure_fields(mat_HDV, measure_controls(*this)); }

std::vector<int> Dimenz::zvolena_opatreni() const { return ticked_items(CheckListBox1); }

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
    return kmzi_with_bonus(KMZI, mat_HDV, planned_volume_rows(measure_controls(*this), kBonusRows), c_atof(TextCtrl16->GetValue()));
}

float Dimenz::objem_nadrzi_HDV() { return retention_volume(mat_HDV, planned_volume_rows(measure_controls(*this), kRetentionRows)); }

arma::mat Dimenz::zachyceno_v_nadrzi(arma::mat mat_Ared_HDV, float objem_nadrzi)
{
    return capture_retention(mat_Ared_HDV, objem_nadrzi, c_atof(TextCtrl1->GetValue()));
}

void Dimenz::investicni_naklady(arma::mat mat_HDV, arma::mat mat_ceny)
{
    // Only the measures that are planned count; the intensive green roofs go with measure 5.
    const CostEstimate c = cost_estimate(mat_HDV, mat_ceny, ticked_measure_rows(zvolena_opatreni(), mat_HDV.n_rows));
    TextCtrl34->SetValue(oddelovac_tisicu(c.min));
    TextCtrl35->SetValue(oddelovac_tisicu(c.max));
    TextCtrl36->SetValue(oddelovac_tisicu(c.avg));
}

wxString Dimenz::oddelovac_tisicu(float cena) { return utf8(thousands_separated(cena)); }

void Dimenz::vymaz_vysledky()
{
    for (wxTextCtrl* f : {TextCtrl26, TextCtrl27, TextCtrl28, TextCtrl29, TextCtrl30, TextCtrl31, TextCtrl32,
                          TextCtrl33, TextCtrl34, TextCtrl35, TextCtrl36})
        f->SetValue(wxString());
}

// ---- the press ------------------------------------------------------------------

void Dimenz::Vypocet_Click(wxCommandEvent&)
{
    tell::guarded([this] { vypocet(); }, utf8("Výpočet se nepodařilo dokončit."));
}

void Dimenz::vypocet()
{
    celkova_plocha = static_cast<float>(c_atof(TextCtrl16->GetValue()));
    vymaz_vysledky();
    obnov_urovne_KMZI();
    kontrola_rozpocti_plochu();
    Nacti_data_Ared();
    napln_mat_HDV();

    float kontrola = 0;
    for (arma::uword r = 0; r < mat_Ared.n_rows; ++r)
        kontrola = add_single(kontrola, mat_Ared.at(r, ARED_AREA));
    const int stanice = Choice2->GetSelection();

    if (!kontrola_cisel())
        return;
    if (!areas_complete(kontrola_zadani_sklonu()) || !station_chosen(stanice))
        return;
    if (!usable_depth(c_atof(TextCtrl1->GetValue()))) {
        tell::notice("Vyplňte místně platná srážková data do pole 'Návrhové úhrny srážek'.");
        return;
    }
    if (!areas_add_up(kontrola, celkova_plocha))
        return;

    // Without measures.
    float max_odtok = Vypocet_max_odtoku(mat_Ared);
    TextCtrl26->SetValue(fmt_fixed(max_odtok, 3));
    float specific_q = specific_outflow(max_odtok, c_atof(TextCtrl16->GetValue()));
    TextCtrl27->SetValue(fmt_fixed(specific_q, 1));
    Ared_bezHDV = Ared;
    float KMZI = Vypocet_KMZI(mat_Ared);
    uroven_KMZI(KMZI, TextCtrl29, TextCtrl37, kPanel4Colour);
    TextCtrl29->SetValue(fmt_fixed(KMZI, 3));

    // The measures placed; the KMZI with measures and the cost estimate.
    nahrada_ploch();
    KMZI = Bonus_KMZI(Vypocet_KMZI(mat_Ared_HDV));
    uroven_KMZI(KMZI, TextCtrl33, TextCtrl38, kPanel5Colour);
    TextCtrl33->SetValue(fmt_fixed(KMZI, 3));
    investicni_naklady(mat_HDV, mat_ceny);

    float objem = Vypocet_obemu_srazkove_vody(mat_Ared);
    TextCtrl28->SetValue(fmt_fixed(objem, 1));

    // With measures: the retention volume takes all, part or none of the rainwater volume.
    const float objem_nadrzi = objem_nadrzi_HDV();
    objem = Vypocet_obemu_srazkove_vody(mat_Ared_HDV);
    if (objem_nadrzi >= objem) {
        TextCtrl30->SetValue(fmt_int(0));
        TextCtrl31->SetValue(fmt_int(0));
        TextCtrl32->SetValue(fmt_int(0));
        return;
    }
    arma::mat s_HDV = mat_Ared_HDV;
    if (objem_nadrzi != 0) {
        s_HDV = zachyceno_v_nadrzi(mat_Ared_HDV, objem_nadrzi);
        objem = Vypocet_obemu_srazkove_vody(s_HDV);
    }
    max_odtok = Vypocet_max_odtoku(s_HDV);
    specific_q = specific_outflow(max_odtok, c_atof(TextCtrl16->GetValue()));
    TextCtrl30->SetValue(fmt_fixed(max_odtok, 3));
    TextCtrl31->SetValue(fmt_fixed(specific_q, 1));
    TextCtrl32->SetValue(fmt_fixed(objem, 1));
}

void Dimenz::obnov_urovne_KMZI()
{
    // A press that stops at a check must not show the level of an earlier press.
    TextCtrl29->SetBackgroundColour(wxNullColour);
    TextCtrl33->SetBackgroundColour(wxNullColour);
    TextCtrl37->SetBackgroundColour(kPanel4Colour);
    TextCtrl38->SetBackgroundColour(kPanel5Colour);
    TextCtrl37->SetValue(wxString());
    TextCtrl38->SetValue(wxString());
}

bool Dimenz::kontrola_cisel()
{
    return check_numbers(c_atof(TextCtrl16->GetValue()), mat_Ared, mat_HDV, measure_controls(*this), CheckListBox1);
}

void Dimenz::nahrada_ploch()
{
    const Replacement out = replace_with_notices(
        replacement_input(mat_Ared, mat_HDV, CheckListBox1, Nahrady, CheckListBox2, dostupna_plocha_strechy));
    mat_Ared_HDV = out.table;
    submat_HDV = out.needs.rows;
    submat_Nahrady = out.surfaces.rows;
}

void Dimenz::uroven_KMZI(float KMZI, wxTextCtrl* pole, wxTextCtrl* uroven, const wxColour& barva_panelu)
{
    const KmziLevel level =
        is_table_column(Choice1->GetSelection(), LimKMZI) ? kmzi_level(KMZI, LimKMZI, Nahr_Ploch) : KmziLevel::None;
    if (level == KmziLevel::None) {
        pole->SetBackgroundColour(*wxWHITE);
        uroven->SetBackgroundColour(barva_panelu);
        uroven->SetValue(wxASCII_STR(" "));
        return;
    }
    const Rgb c = kmzi_level_colour(level);
    const wxColour colour(c.r, c.g, c.b);
    pole->SetBackgroundColour(colour);
    uroven->SetBackgroundColour(colour);
    uroven->SetValue(utf8(kmzi_level_word(level)));
}
