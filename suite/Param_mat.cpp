/*
 * Builds a frame with a grid of preference values, a row of eleven headings and fourteen separator
 * lines above it, and three buttons below it. The constructor binds every handler and fills both
 * matrices. ParMat is zeros and NewParMat is read back from the empty grid. After that, edits are
 * checked against ParMat. "Defaultní nastavení" writes ParMat's text into the grid, "Cancel"
 * resets NewParMat to ParMat, and "Použít nové nastavení" copies the grid into NewParMat; the last
 * two then ask the frame to close.
 */
#include "Param_mat.h"

#include "fit_text.h"
#include "mrizka_preferenci.h"
#include "opatreni.h"
#include "popisky_matice.h"
#include "text.h"

#include <wx/settings.h>

// Each id comes from wxNewId during static initialisation, so its value depends on start-up order
// and must never be stored or compared with a fixed number.
const long Param_mat::ID_GRID1 = wxNewId();
const long Param_mat::ID_BUTTON1 = wxNewId();
const long Param_mat::ID_BUTTON2 = wxNewId();
const long Param_mat::ID_BUTTON3 = wxNewId();
const long Param_mat::ID_STATICTEXT1 = wxNewId();
const long Param_mat::ID_STATICLINE1 = wxNewId();
const long Param_mat::ID_STATICTEXT2 = wxNewId();
const long Param_mat::ID_STATICTEXT3 = wxNewId();
const long Param_mat::ID_STATICTEXT4 = wxNewId();
const long Param_mat::ID_STATICTEXT5 = wxNewId();
const long Param_mat::ID_STATICTEXT6 = wxNewId();
const long Param_mat::ID_STATICTEXT7 = wxNewId();
const long Param_mat::ID_STATICTEXT8 = wxNewId();
const long Param_mat::ID_STATICTEXT9 = wxNewId();
const long Param_mat::ID_STATICTEXT10 = wxNewId();
const long Param_mat::ID_STATICTEXT11 = wxNewId();
const long Param_mat::ID_STATICLINE2 = wxNewId();
const long Param_mat::ID_STATICLINE3 = wxNewId();
const long Param_mat::ID_STATICLINE4 = wxNewId();
const long Param_mat::ID_STATICLINE5 = wxNewId();
const long Param_mat::ID_STATICLINE6 = wxNewId();
const long Param_mat::ID_STATICLINE7 = wxNewId();
const long Param_mat::ID_STATICLINE8 = wxNewId();
const long Param_mat::ID_STATICLINE9 = wxNewId();
const long Param_mat::ID_STATICLINE10 = wxNewId();
const long Param_mat::ID_STATICLINE11 = wxNewId();
const long Param_mat::ID_STATICLINE12 = wxNewId();
const long Param_mat::ID_STATICLINE14 = wxNewId();
const long Param_mat::ID_STATICLINE13 = wxNewId();

// The table stays empty: all four handlers are attached with Bind in the constructor.
wxBEGIN_EVENT_TABLE(Param_mat, wxFrame)
wxEND_EVENT_TABLE()

Param_mat::Param_mat(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // 1.-2. The frame.
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE | wxBORDER_SIMPLE | wxBORDER_THEME, wxASCII_STR("wxID_ANY"));
    // 700 pixels of client height leave room for the button row, which runs from y 640 to 670.
    SetClientSize(wxSize(1550, 700));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));

    // 3. The grid.
    Grid1 = vytvor_mrizku(this, ID_GRID1,
                          wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false,
                                 wxASCII_STR("Arial"), wxFONTENCODING_DEFAULT),
                          true);

    // 4. The buttons.
    auto button = [&](long id, int k, const char* label, int x) {
        // Every button sits at y 640 and is 150 wide, so the x values 650, 820 and 990 leave
        // 20-pixel gaps (650 + 150 = 800, then 820).
        return new wxButton(this, id, tr(label), wxPoint(x, 640), wxSize(150, 30), 0, wxDefaultValidator,
                            numbered("ID_BUTTON", k));
    };
    Button1 = button(ID_BUTTON1, 1, "Defaultní nastavení", 650);
    Button2 = button(ID_BUTTON2, 2, "Cancel", 820);
    Button3 = button(ID_BUTTON3, 3, "Použít nové nastavení", 990);
    widen_to_best({Button3});

    // 5. Headings and separator lines.
    wxStaticText** nadpisy[11] = {&StaticText1, &StaticText2, &StaticText3, &StaticText4,  &StaticText5, &StaticText6,
                                  &StaticText7, &StaticText8, &StaticText9, &StaticText10, &StaticText11};
    // Kept parallel to nadpisy: index q is StaticText(q + 1) with ID_STATICTEXT(q + 1), and
    // numbered gives it the matching name.
    const long id_nadpisu[11] = {ID_STATICTEXT1, ID_STATICTEXT2, ID_STATICTEXT3, ID_STATICTEXT4,
                                 ID_STATICTEXT5, ID_STATICTEXT6, ID_STATICTEXT7, ID_STATICTEXT8,
                                 ID_STATICTEXT9, ID_STATICTEXT10, ID_STATICTEXT11};
    auto nadpis = [&](int q) {
        // An empty face name lets wx pick the default face of the swiss family for the other five
        // headings.
        const bool arial = q >= 3 && q <= 8; // StaticText4 to StaticText9
        *nadpisy[q] = popisek(this, id_nadpisu[q], tr(NADPISY_OTAZEK[q].text), wxPoint(NADPISY_OTAZEK[q].x, 15),
                              wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                                     arial ? wxASCII_STR("Arial") : wxString(), wxFONTENCODING_DEFAULT),
                              numbered("ID_STATICTEXT", q + 1));
    };
    // Children are ordered as they are created, so StaticLine1 is made between the first heading
    // and the other ten.
    nadpis(0);
    // A height of -1 lets wx choose the line's default thickness for this horizontal rule.
    StaticLine1 = delici_cara(this, ID_STATICLINE1, wxPoint(10, 10), wxSize(1518, -1), wxASCII_STR("ID_STATICLINE1"));
    for (int q = 1; q < 11; ++q)
        nadpis(q);
    // Index k holds StaticLine(k + 2), so the loop's 12 then 11 creates StaticLine14 before
    // StaticLine13. For k = 12, numbered gives "ID_STATICLINE14".
    wxStaticLine** cary[13] = {&StaticLine2,  &StaticLine3,  &StaticLine4,  &StaticLine5, &StaticLine6,
                               &StaticLine7,  &StaticLine8,  &StaticLine9,  &StaticLine10, &StaticLine11,
                               &StaticLine12, &StaticLine13, &StaticLine14};
    const long id_car[13] = {ID_STATICLINE2,  ID_STATICLINE3,  ID_STATICLINE4,  ID_STATICLINE5, ID_STATICLINE6,
                             ID_STATICLINE7,  ID_STATICLINE8,  ID_STATICLINE9,  ID_STATICLINE10, ID_STATICLINE11,
                             ID_STATICLINE12, ID_STATICLINE13, ID_STATICLINE14};
    // Lines 2 to 12, then 14 before 13.
    for (int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11})
        *cary[k] = delici_cara(this, id_car[k], wxPoint(X_DELICICH_CAR[k], 10), wxSize(-1, 70),
                               numbered("ID_STATICLINE", k + 2));

    // 6. Handlers.
    Bind(wxEVT_GRID_CELL_CHANGED, &Param_mat::OnGrid1CellChange, this, ID_GRID1);
    // Binding by id means each handler only runs for its own button.
    Bind(wxEVT_BUTTON, &Param_mat::OnButtonDefaultClick, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &Param_mat::OnButtonCancelClick, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &Param_mat::OnButtonUseParamClick, this, ID_BUTTON3);

    // 7.-9. Labels and cell alignment; the cells stay empty.
    popis_mrizku(Grid1, simple_matrix_measure_names().data(), SLOUPCE_OKNA, nazvy_opatreni, nazvy_sloupcu);

    // 10.-11. The matrices: no matrix comes in, so the reference values are zeros,
    // which is also what the empty cells read as.
    ParMat.zeros(kMeasureCount, POCET_MOZNOSTI);
    // set_size leaves the elements uninitialised. The loop writes every one of the kMeasureCount x
    // POCET_MOZNOSTI elements, so none is left undefined.
    NewParMat.set_size(kMeasureCount, POCET_MOZNOSTI);
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            NewParMat.at(r, c) = hodnota_bunky(Grid1->GetCellValue(r, c));
}

// The grid, buttons, texts and lines are child windows, so wx destroys them with the frame.
// Nothing is deleted here.
Param_mat::~Param_mat() {}

void Param_mat::OnGrid1CellChange(wxGridEvent&)
{
    // The callback supplies ParMat's text for a cell, so any value put back into the grid is a
    // reference value of zero.
    zkontroluj_mrizku(Grid1, [this](int r, int c) { return text_bunky(ParMat.at(r, c)); });
}

void Param_mat::OnButtonDefaultClick(wxCommandEvent&)
{
    // SetCellValue doesn't raise wxEVT_GRID_CELL_CHANGED, so this bulk refill doesn't trigger the
    // check. NewParMat stays unchanged until "Použít nové nastavení".
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            Grid1->SetCellValue(r, c, text_bunky(ParMat.at(r, c)));
}

void Param_mat::OnButtonCancelClick(wxCommandEvent&)
{
    // Reset before the close request so that a caller reading NewParMat afterwards sees the
    // reference matrix. Close(false) still allows the close to be vetoed.
    NewParMat = ParMat;
    Close(false);
}

void Param_mat::OnButtonUseParamClick(wxCommandEvent&)
{
    // Every cell is read again, including cells the user never touched. An empty cell converts the
    // same way it did in the constructor.
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            NewParMat.at(r, c) = hodnota_bunky(Grid1->GetCellValue(r, c));
    Close(false);
}
