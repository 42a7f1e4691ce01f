// The inputs of the grid-based dimensioning window: development-area type, total area and
// partial areas with their categories, the area-replacement list, the rain-gauge station,
// the rainfall-depth grid and the climate-change surcharge.
#include "Dimenzovani.h"
#include "tell.h"

#include "dim_areas.h"
#include "dim_formulas.h"
#include "dim_rainfall.h"
#include "numfmt.h"
#include "numparse.h"
#include "text.h"

#include <optional>
#include <vector>

using namespace dimensioning;
using namespace dimwin;

// ---- development-area type, total area and partial areas --------------------

AreaBlock Dimenzovani::plochy_uzemi() { return {plochy, kategorie, sklony, TextCtrl1, Choice1, Button9, mat_Naplo}; }

void Dimenzovani::OnPlochaAllText(wxCommandEvent&) { nastav(); }

void Dimenzovani::nastav()
{
    apply_area_type(plochy_uzemi(), Nahr_Ploch, [this] { rozpocti_plochu(); }, [this] { nastav_kategorie(); });
}

void Dimenzovani::Rozpocti_plochu_dle_klice(wxCommandEvent&) { rozpocti_plochu(); }

void Dimenzovani::rozpocti_plochu()
{
    const std::optional<float> kontrola = split_total_area(plochy_uzemi(), Nahr_Ploch, celkova_plocha);
    if (!kontrola)
        return;
    tell::notice("Kontrola");
    if (celkova_plocha > *kontrola)
        tell::notice("Kontrola je mensi");
    if (*kontrola > celkova_plocha)
        tell::notice("Kontrola je vetsi");
}

void Dimenzovani::Secti_plochu_kategorii(wxCommandEvent&) { sum_areas_into_total(plochy_uzemi()); }

void Dimenzovani::Editovat_Button_Click(wxCommandEvent&) { unlock_preset_rows(plochy_uzemi()); }

void Dimenzovani::OnButton11Click(wxCommandEvent&) { clear_area_block(plochy_uzemi(), true); }

// ---- partial-area table and area-replacement list ----------------------------

void Dimenzovani::Nacti_data_Ared()
{
    mat_Ared = partial_area_table(read_partial_areas(plochy, kategorie, sklony), soucinitel_odtoku, helsinki_green_factor);
    dostupna_plocha_strechy = roof_area(mat_Ared);
}

int Dimenzovani::kontrola_zadani_sklonu() { return count_incomplete(read_partial_areas(plochy, kategorie, sklony)); }

void Dimenzovani::OnKategorie_Select(wxCommandEvent&) { nastav_kategorie(); }

void Dimenzovani::nastav_kategorie()
{
    Nacti_data_Ared();
    rebuild_offers(mat_Ared, kategorie, CheckListBox2, Nahrady);
}

// ---- rain-gauge station and the rainfall-depth grid ---------------------------

void Dimenzovani::vypln_grid_srazky()
{
    const int volba_stanice = Choice3->GetSelection();
    if (volba_stanice == kOwnDataStation) {
        Grid2->Enable();
        Grid2->ClearGrid();
        for (int col : {kGridMinutesMarker, kGridHoursMarker})
            Grid2->SetCellValue(0, col, wxASCII_STR("   ---"));
        StaticText9->SetLabel(utf8("Zde doplňte místně příslušné údaje - Návrhové úhrny srážek (p = 0,2)"));
        return;
    }
    if (!station_depth(Uhrn_Srazek_Mat, volba_stanice))
        return; // no station chosen: there is no row to read
    for (int d = 0; d < kDurations; ++d)
        Grid2->SetCellValue(0, grid_column(d), utf8(depth_text(*station_depth(Uhrn_Srazek_Mat, volba_stanice, d))));
    Grid2->Disable();
    StaticText9->SetLabel(utf8("Návrhové úhrny srážek pro zvolenou stanici (p = 0,2)"));
}

void Dimenzovani::OnChoice3Select(wxCommandEvent&)
{
    vypln_grid_srazky();
    CheckBox1->SetValue(false);
    TextCtrl32->Hide();
    StaticText58->Hide();
    mistni_srazky_ulozeny = false; // a new choice ends the surcharge of typed depths
}

void Dimenzovani::OnGrid2CellChange(wxGridEvent& event)
{
    const int col = event.GetCol() >= 0 ? event.GetCol() : Grid2->GetGridCursorCol();
    if (grid_duration(col) < 0)
        return; // the unit markers hold no depth
    if (!usable_depth(c_atof(Grid2->GetCellValue(0, col)))) {
        tell::notice("Musí být číselná hodntota");
        Grid2->SetCellValue(0, col, wxASCII_STR("0"));
    }
}

int Dimenzovani::Nacti_srazkova_data()
{
    std::vector<double> depths;
    for (int d = 0; d < kDurations; ++d) {
        const double h = c_atof(Grid2->GetCellValue(0, grid_column(d)));
        mat_obem_srazky.at(1, d) = h;
        depths.push_back(h);
    }
    return missing_depths(depths);
}

double Dimenzovani::navrhovy_uhrn() const
{
    if (Grid2->GetNumberRows() < 1 || Grid2->GetNumberCols() <= grid_column(kDuration15Min))
        return 0.0;
    return c_atof(Grid2->GetCellValue(0, grid_column(kDuration15Min)));
}

// ---- climate-change surcharge -------------------------------------------------

void Dimenzovani::nasob_klimazmena(float nasobek)
{
    for (int d = 0; d < kDurations; ++d) {
        const int col = grid_column(d);
        const float box = static_cast<float>(c_atof(Grid2->GetCellValue(0, col)));
        Grid2->SetCellValue(0, col, utf8(depth_text(surcharged_depth(box, nasobek))));
    }
}

void Dimenzovani::uloz_mistni_srazky()
{
    for (int d = 0; d < kDurations; ++d)
        mistni_srazky[d] = Grid2->GetCellValue(0, grid_column(d));
    mistni_srazky_ulozeny = true;
}

void Dimenzovani::obnov_mistni_srazky()
{
    for (int d = 0; d < kDurations; ++d)
        Grid2->SetCellValue(0, grid_column(d), mistni_srazky[d]);
}

void Dimenzovani::On_KlimaZmena_Check(wxCommandEvent&)
{
    const int stanice = Choice3->GetSelection();
    if (stanice < 0) {
        // The box keeps the state the click gave it.
        tell::notice("Zvolte nejbližší srážkoměrnou stanici.");
        return;
    }
    if (CheckBox1->IsChecked()) {
        if (stanice == kOwnDataStation && !mistni_srazky_ulozeny) {
            // The typed depths are kept; the grid shows them raised and takes no typing
            // until the surcharge is switched off again.
            uloz_mistni_srazky();
            Grid2->Disable();
        }
        TextCtrl32->Show();
        StaticText58->Show();
        TextCtrl32->SetValue(wxASCII_STR("15")); // applies the default surcharge at once
    } else {
        TextCtrl32->Hide();
        StaticText58->Hide();
        if (stanice == kOwnDataStation) {
            if (mistni_srazky_ulozeny)
                obnov_mistni_srazky();
            mistni_srazky_ulozeny = false;
            Grid2->Enable();
        } else {
            vypln_grid_srazky();
        }
    }
}

void Dimenzovani::On_Klimazmena_TextEnter(wxCommandEvent&)
{
    const int stanice = Choice3->GetSelection();
    if (stanice < 0)
        return; // the field is shown only after a station was chosen
    // The factor always applies to the table values or to the typed depths, never to a
    // value raised before.
    if (stanice == kOwnDataStation) {
        if (!mistni_srazky_ulozeny)
            return;
        obnov_mistni_srazky();
    } else {
        vypln_grid_srazky();
    }
    const float klim = static_cast<float>(c_atof(TextCtrl32->GetValue()));
    if (surcharge_rule(klim, true) == SurchargeRule::Apply) {
        nasob_klimazmena(surcharge_factor(klim));
    } else {
        tell::notice("Zadaná hodnota je mimo povolený rozsah");
        TextCtrl32->SetValue(wxASCII_STR("15")); // runs this handler once more, with 15 per cent
    }
}

// ---- soil permeability (hidden) ------------------------------------------------

void Dimenzovani::OnChoice2Select(wxCommandEvent&)
{
    const bool own = Choice2->GetSelection() == 0;
    StaticText1->Show(own);
    TextCtrl15->Show(own);
}
