// The inputs of the dimensioning window: development-area type, partial areas and total
// area, the partial-area table, the rain-gauge station, the design rainfall depth and
// the climate-change surcharge.
#include "Dimenz.h"
#include "tell.h"

#include "dim_areas.h"
#include "dim_rainfall.h"
#include "dim_window.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include <cmath>
#include <vector>

using namespace dimensioning;
using namespace dimwin;

// ---- development-area type and partial areas -------------------------------

AreaBlock Dimenz::plochy_uzemi() { return {plochy, kategorie, sklony, TextCtrl16, Choice1, Button2, mat_Naplo}; }

void Dimenz::Typ_rozvojive_plochy_Select(wxCommandEvent&) { nastav_def_ketegorie(); }

void Dimenz::nastav_def_ketegorie()
{
    // "Vlastní" and no selection are both own description.
    apply_area_type(plochy_uzemi(), Nahr_Ploch, [this] { rozpocti_plochu(); }, [this] { nastav_kategorie(); });
}

void Dimenz::prevezmi_z_vyberu(int typ, int odpoved_sklonu)
{
    // Selections set from here send no events: the type is applied at the end.
    const HandOver h = hand_over(typ, odpoved_sklonu);
    if (h.type) {
        Choice1->SetSelection(*h.type);
        for (int k = 0; k < kPresetAreas; ++k)
            kategorie[k]->SetSelection(kPresetCategories[k]);
    }
    if (h.slope) {
        for (int k = 0; k < kPresetAreas; ++k)
            sklony[k]->SetSelection(*h.slope);
    }
    nastav_def_ketegorie();
}

void Dimenz::rozpocti_plochu_dle_klice(wxCommandEvent&) { rozpocti_plochu(); }

void Dimenz::rozpocti_plochu() { split_total_area(plochy_uzemi(), Nahr_Ploch, celkova_plocha); }

void Dimenz::secti_plochu_kategorii(wxCommandEvent&) { sum_areas_into_total(plochy_uzemi()); }

void Dimenz::kontrola_rozpocti_plochu() { correct_split(plochy_uzemi(), celkova_plocha, Nahr_Ploch, false); }

void Dimenz::Vymazat_Click(wxCommandEvent&) { vymaz_zadani(); }

void Dimenz::vymaz_zadani() { clear_area_block(plochy_uzemi(), false); }

void Dimenz::Editovat_Click(wxCommandEvent&) { unlock_preset_rows(plochy_uzemi()); }

// ---- partial-area table and area-replacement list ---------------------------

void Dimenz::Nacti_data_Ared()
{
    mat_Ared = partial_area_table(read_partial_areas(plochy, kategorie, sklony), soucinitel_odtoku, helsinki_green_factor);
    dostupna_plocha_strechy = roof_area(mat_Ared);
}

int Dimenz::kontrola_zadani_sklonu() { return count_incomplete(read_partial_areas(plochy, kategorie, sklony)); }

void Dimenz::Kategorie_Select(wxCommandEvent&) { nastav_kategorie(); }

void Dimenz::nastav_kategorie()
{
    Nacti_data_Ared();
    rebuild_offers(mat_Ared, kategorie, CheckListBox2, Nahrady);
}

// ---- rain-gauge station, design rainfall depth, climate-change surcharge ----

void Dimenz::vypln_srazkove_udaje()
{
    const int s = Choice2->GetSelection();
    if (s == kOwnDataStation) {
        TextCtrl1->Enable();
        StaticText10->SetLabel(utf8("Zde doplňte místně příslušný údaj - Návrhový úhrn srážek (t = 15 min, p = 0,2)"));
        return;
    }
    const std::optional<double> depth = station_depth(Uhrn_Srazek_Mat, s);
    if (!depth)
        return; // no station chosen: there is no row to read
    TextCtrl1->SetValue(utf8(depth_text(*depth)));
    StaticText10->SetLabel(utf8("Návrhové úhrny srážek pro zvolenou stanici (t = 15 min, p = 0,2)"));
    TextCtrl1->Disable();
}

void Dimenz::srazkomerna_stanice_Select(wxCommandEvent&)
{
    vypln_srazkove_udaje();
    CheckBox1->SetValue(false);
    TextCtrl17->Hide();
    StaticText11->Hide();
}

void Dimenz::Klima_zmena_Check(wxCommandEvent&)
{
    if (Choice2->GetSelection() < 0) {
        // The box keeps the state the click gave it.
        tell::notice("Zvolte nejbližší srážkoměrnou stanici.");
        return;
    }
    if (CheckBox1->IsChecked()) {
        mistni_udaj_srazky = static_cast<float>(c_atof(TextCtrl1->GetValue()));
        TextCtrl17->Show();
        StaticText11->Show();
        TextCtrl17->SetValue(wxASCII_STR("15")); // applies the default surcharge at once
    } else {
        TextCtrl17->Hide();
        StaticText11->Hide();
        vrat_mistni_udaj();
    }
}

void Dimenz::klimazmena_text_enter(wxCommandEvent&)
{
    const int s = Choice2->GetSelection();
    if (s < 0)
        return; // the field is shown only after a station was chosen
    vypln_srazkove_udaje();
    if (s == kOwnDataStation)
        vrat_mistni_udaj();
    const float klim = static_cast<float>(c_atof(TextCtrl17->GetValue()));
    switch (surcharge_rule(klim)) {
    case SurchargeRule::Apply:
        nasob_klimazmena(surcharge_factor(klim));
        break;
    case SurchargeRule::OutOfRange:
        tell::notice("Zadaná hodnota je mimo uvažovaný rozsah.");
        TextCtrl17->SetValue(wxASCII_STR("0")); // runs this handler once more, without surcharge
        break;
    case SurchargeRule::None:
        break;
    }
}

void Dimenz::vrat_mistni_udaj()
{
    // A typed depth beyond single precision ("1e400", "inf", "nan") stays as typed: it
    // is not rewritten as "inf" or "nan", and the computation refuses it.
    if (std::isfinite(mistni_udaj_srazky))
        TextCtrl1->SetValue(utf8(depth_text(mistni_udaj_srazky)));
}

void Dimenz::nasob_klimazmena(float nasobek)
{
    const std::optional<std::string> text = surcharged_depth_text(to_utf8(TextCtrl1->GetValue()), nasobek);
    if (text)
        TextCtrl1->SetValue(utf8(*text));
}

void Dimenz::mistni_srazkove_udaje_enter(wxCommandEvent&) {}
