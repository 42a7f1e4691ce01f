/*
 * A modal editor for the preference matrix. It first asks whether to change anything. "NE" closes
 * with the matrix it was opened with, and "ANO" reveals the grid and its buttons. Both matrices
 * are padded to kMeasureCount x POCET_MOZNOSTI. zobrazeno records what each cell was filled with,
 * so prevezmi_mrizku can read untouched cells back exactly. NewParMat is the result: "Load"
 * replaces it, "Save" and "Použít nové nastavení" copy the grid into it, and "Cancel" or "NE"
 * resets it to ParMat.
 */
#include "SetPatMat.h"

#include "fit_text.h"
#include "kept_dialogs.h"
#include "measure_names.h"
#include "opatreni.h"
#include "popisky_matice.h"
#include "mrizka_preferenci.h"
#include "table_io.h"
#include "tell.h"
#include "text.h"

#include <wx/settings.h>

// Each id comes from wxNewId during static initialisation and is only used within this dialog.
const long SetPatMat::ID_GRID1 = wxNewId();
const long SetPatMat::ID_BUTTON1 = wxNewId();
const long SetPatMat::ID_BUTTON2 = wxNewId();
const long SetPatMat::ID_BUTTON3 = wxNewId();
const long SetPatMat::ID_BUTTON4 = wxNewId();
const long SetPatMat::ID_BUTTON5 = wxNewId();
const long SetPatMat::ID_STATICTEXT1 = wxNewId();
const long SetPatMat::ID_STATICTEXT2 = wxNewId();
const long SetPatMat::ID_STATICTEXT3 = wxNewId();
const long SetPatMat::ID_STATICTEXT4 = wxNewId();
const long SetPatMat::ID_STATICTEXT5 = wxNewId();
const long SetPatMat::ID_STATICTEXT6 = wxNewId();
const long SetPatMat::ID_STATICTEXT7 = wxNewId();
const long SetPatMat::ID_STATICTEXT8 = wxNewId();
const long SetPatMat::ID_STATICTEXT9 = wxNewId();
const long SetPatMat::ID_STATICTEXT10 = wxNewId();
const long SetPatMat::ID_STATICTEXT11 = wxNewId();
const long SetPatMat::ID_STATICTEXT12 = wxNewId();
const long SetPatMat::ID_STATICLINE1 = wxNewId();
const long SetPatMat::ID_STATICLINE2 = wxNewId();
const long SetPatMat::ID_STATICLINE3 = wxNewId();
const long SetPatMat::ID_STATICLINE4 = wxNewId();
const long SetPatMat::ID_STATICLINE5 = wxNewId();
const long SetPatMat::ID_STATICLINE6 = wxNewId();
const long SetPatMat::ID_STATICLINE7 = wxNewId();
const long SetPatMat::ID_STATICLINE8 = wxNewId();
const long SetPatMat::ID_STATICLINE9 = wxNewId();
const long SetPatMat::ID_STATICLINE10 = wxNewId();
const long SetPatMat::ID_STATICLINE11 = wxNewId();
const long SetPatMat::ID_STATICLINE12 = wxNewId();
const long SetPatMat::ID_STATICLINE13 = wxNewId();
const long SetPatMat::ID_STATICLINE14 = wxNewId();
const long SetPatMat::ID_BUTTON6 = wxNewId();
const long SetPatMat::ID_BUTTON7 = wxNewId();

// Empty: every handler, including the one for wxEVT_INIT_DIALOG, is attached with Bind.
wxBEGIN_EVENT_TABLE(SetPatMat, wxDialog)
wxEND_EVENT_TABLE()

namespace {

// An empty face name leaves the choice of face to wx within the swiss family.
wxFont swiss(int points, wxFontWeight weight)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, weight, false, wxEmptyString,
                  wxFONTENCODING_DEFAULT);
}

} // namespace

// Both matrices are taken by value and stored as padded copies, so the caller's matrices are never
// changed.
SetPatMat::SetPatMat(arma::mat param, arma::mat default_Param_, wxWindow* parent, wxWindowID, const wxPoint&,
                     const wxSize&)
    : zobrazeno(kMeasureCount, POCET_MOZNOSTI)
{
    // 1. The dialog: no title bar, no close box, not resizable.
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, wxASCII_STR("wxID_ANY"));
    // The bottom row of buttons runs from y 640 to 670, inside the 700-pixel height.
    SetClientSize(wxSize(1550, 700));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));

    // 2. The controls.
    Grid1 = vytvor_mrizku(this, ID_GRID1, swiss(10, wxFONTWEIGHT_BOLD), false);

    // Names each button "ID_BUTTON" plus k, with the same k as its id.
    auto button = [&](long id, int k, const char* label, wxPoint pos, wxSize size) {
        return new wxButton(this, id, tr(label), pos, size, 0, wxDefaultValidator, numbered("ID_BUTTON", k));
    };
    Button1 = button(ID_BUTTON1, 1, "Defaultní nastavení", wxPoint(1035, 640), wxSize(150, 30));
    Button2 = button(ID_BUTTON2, 2, "Cancel", wxPoint(1205, 640), wxSize(150, 30));
    Button3 = button(ID_BUTTON3, 3, "Použít nové nastavení", wxPoint(1375, 640), wxSize(150, 30));
    widen_to_best({Button3});
    // "ANO" spans y 200–280 and "NE" spans y 300–380, stacked with a 20-pixel gap.
    Button4 = button(ID_BUTTON4, 4, "ANO", wxPoint(1000, 200), wxSize(150, 80));
    Button4->SetFont(swiss(36, wxFONTWEIGHT_BOLD));
    Button5 = button(ID_BUTTON5, 5, "NE", wxPoint(1000, 300), wxSize(150, 80));
    Button5->SetFont(swiss(36, wxFONTWEIGHT_BOLD));

    // The question's embedded newline splits it over two lines.
    StaticText1 = popisek(this, ID_STATICTEXT1, tr("Opravdu si přejete měnit \nnastavení preferencí?"),
                          wxPoint(184, 224), swiss(36, wxFONTWEIGHT_BOLD), wxASCII_STR("ID_STATICTEXT1"));

    // Index q maps to StaticText(q + 2), because StaticText1 is the question. numbered gets q + 2
    // to match.
    wxStaticText** nadpisy[11] = {&StaticText2, &StaticText3, &StaticText4,  &StaticText5,
                                  &StaticText6, &StaticText7, &StaticText8,  &StaticText9,
                                  &StaticText10, &StaticText11, &StaticText12};
    const long id_nadpisu[11] = {ID_STATICTEXT2, ID_STATICTEXT3, ID_STATICTEXT4,  ID_STATICTEXT5,
                                 ID_STATICTEXT6, ID_STATICTEXT7, ID_STATICTEXT8,  ID_STATICTEXT9,
                                 ID_STATICTEXT10, ID_STATICTEXT11, ID_STATICTEXT12};
    for (int q = 0; q < 11; ++q)
        *nadpisy[q] = popisek(this, id_nadpisu[q], tr(NADPISY_OTAZEK[q].text), wxPoint(NADPISY_OTAZEK[q].x, 15),
                              swiss(8, wxFONTWEIGHT_NORMAL), numbered("ID_STATICTEXT", q + 2));

    // This horizontal rule is the only line created outside the loop.
    StaticLine1 = delici_cara(this, ID_STATICLINE1, wxPoint(10, 10), wxSize(1518, -1), wxASCII_STR("ID_STATICLINE1"));
    wxStaticLine** cary[13] = {&StaticLine2,  &StaticLine3,  &StaticLine4,  &StaticLine5, &StaticLine6,
                               &StaticLine7,  &StaticLine8,  &StaticLine9,  &StaticLine10, &StaticLine11,
                               &StaticLine12, &StaticLine13, &StaticLine14};
    const long id_car[13] = {ID_STATICLINE2,  ID_STATICLINE3,  ID_STATICLINE4,  ID_STATICLINE5, ID_STATICLINE6,
                             ID_STATICLINE7,  ID_STATICLINE8,  ID_STATICLINE9,  ID_STATICLINE10, ID_STATICLINE11,
                             ID_STATICLINE12, ID_STATICLINE13, ID_STATICLINE14};
    // Index k is StaticLine(k + 2), created in plain order from 2 to 14.
    for (int k = 0; k < 13; ++k)
        *cary[k] = delici_cara(this, id_car[k], wxPoint(X_DELICICH_CAR[k], 10), wxSize(-1, 70),
                               numbered("ID_STATICLINE", k + 2));

    // "Load" and "Save" sit at the left end of the button row.
    Button6 = button(ID_BUTTON6, 6, "Load", wxPoint(50, 640), wxSize(70, 30));
    Button7 = button(ID_BUTTON7, 7, "Save", wxPoint(140, 640), wxSize(70, 30));

    // 3. The file dialogs, made once and reused by every "Load" and "Save".
    FileDialog1 = make_kept_file_dialog(tr("Select file"), wxEmptyString, tr(".txt"), tr("*.txt"), wxFD_OPEN);
    // The destructor deletes both file dialogs.
    FileDialog2 = make_kept_file_dialog(tr("Select file"), wxEmptyString, tr(".txt"), tr("*.txt"), wxFD_SAVE);

    // 4. Handlers.
    Bind(wxEVT_GRID_CELL_CHANGED, &SetPatMat::OnGrid1CellChange, this, ID_GRID1);
    Bind(wxEVT_BUTTON, &SetPatMat::OnDefaultButtonClick, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &SetPatMat::OnCancelButtonClick, this, ID_BUTTON2);
    Bind(wxEVT_BUTTON, &SetPatMat::OnUseParamButtonClick, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &SetPatMat::OnButton4Click, this, ID_BUTTON4);
    // "NE" shares the Cancel handler, so it yields ParMat and requests a close.
    Bind(wxEVT_BUTTON, &SetPatMat::OnCancelButtonClick, this, ID_BUTTON5);
    Bind(wxEVT_BUTTON, &SetPatMat::OnLoadButtonClick, this, ID_BUTTON6);
    Bind(wxEVT_BUTTON, &SetPatMat::OnSaveButtonClick, this, ID_BUTTON7);
    // The bound handler does nothing and doesn't call Skip, so the event stops there.
    Bind(wxEVT_INIT_DIALOG, &SetPatMat::OnInit, this);

    // 5. Labels and cell alignment.
    popis_mrizku(Grid1, kMeasureNames, SLOUPCE_EDITORU, nazvy_opatreni, nazvy_sloupcu);

    // 6. The matrices. The grid reads 17 x 38 values: a smaller matrix is padded with
    // zeros rather than read past its end.
    ParMat = doplnena_matice(param);
    // A copy, so closing without any change still returns the opened matrix.
    NewParMat = ParMat;
    // Padded like ParMat, so "Defaultní nastavení" can index any cell of the grid.
    default_Param = doplnena_matice(default_Param_);

    // 7. The grid shows the matrix the editor was opened with.
    napln_mrizku(ParMat);

    // 8. Until "ANO" only the question and its two buttons are visible.
    for (wxWindow* w : editace())
        w->Hide();
}

// The file dialogs are deleted here; the grid, buttons, texts and lines are children that wx
// destroys with the dialog.
SetPatMat::~SetPatMat()
{
    delete FileDialog1;
    delete FileDialog2;
}

// Returns 31 pointers: the grid, five buttons, StaticText2 to 12 and StaticLine1 to 14. Button4,
// Button5 and StaticText1 are left out, because OnButton4Click handles them separately.
std::vector<wxWindow*> SetPatMat::editace() const
{
    return {Grid1,        Button1,      Button2,      Button3,      Button6,      Button7,      StaticText2,
            StaticText3,  StaticText4,  StaticText5,  StaticText6,  StaticText7,  StaticText8,  StaticText9,
            StaticText10, StaticText11, StaticText12, StaticLine1,  StaticLine2,  StaticLine3,  StaticLine4,
            StaticLine5,  StaticLine6,  StaticLine7,  StaticLine8,  StaticLine9,  StaticLine10, StaticLine11,
            StaticLine12, StaticLine13, StaticLine14};
}

// m may be smaller than the grid, as with a loaded file. For a 10 x 38 m, rows 10 to 16 show zero.
// zobrazeno remembers each value it fills in.
void SetPatMat::napln_mrizku(const arma::mat& m)
{
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c) {
            // The casts keep the index checks unsigned against Armadillo's sizes.
            const bool uvnitr = static_cast<arma::uword>(r) < m.n_rows && static_cast<arma::uword>(c) < m.n_cols;
            Grid1->SetCellValue(r, c, zobrazeno.vypln(r, c, uvnitr ? m.at(r, c) : 0.0));
        }
}

// Padding first makes every .at below fall in range. A larger NewParMat keeps its extra elements,
// and only the first block is overwritten.
void SetPatMat::prevezmi_mrizku()
{
    if (NewParMat.n_rows < static_cast<arma::uword>(kMeasureCount) ||
        NewParMat.n_cols < static_cast<arma::uword>(POCET_MOZNOSTI))
        NewParMat = doplnena_matice(NewParMat);
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            NewParMat.at(r, c) = zobrazeno.hodnota(r, c, Grid1->GetCellValue(r, c));
}

// Left empty on purpose: handling the event without Skip ends its processing.
void SetPatMat::OnInit(wxInitDialogEvent&) {}

// Runs once per dialog. The question controls are disabled as well as hidden, so they can't fire
// again.
void SetPatMat::OnButton4Click(wxCommandEvent&)
{
    for (wxWindow* w : editace())
        w->Show();
    Button4->Disable();
    Button4->Hide();
    Button5->Disable();
    Button5->Hide();
    StaticText1->Hide();
}

void SetPatMat::OnGrid1CellChange(wxGridEvent&)
{
    // The whole grid is checked, whichever cell changed; an offending cell gets back
    // the value the editor was opened with.
    zkontroluj_mrizku(Grid1, [this](int r, int c) { return zobrazeno.vypln(r, c, ParMat.at(r, c)); });
}

// Only the grid changes. zobrazeno now records the default values, so untouched cells are read
// back as exactly those on "Použít nové nastavení" or "Save".
void SetPatMat::OnDefaultButtonClick(wxCommandEvent&) { napln_mrizku(default_Param); }

// Shared by "Cancel" and "NE". It also undoes any matrix taken in by "Load" or "Save".
void SetPatMat::OnCancelButtonClick(wxCommandEvent&)
{
    NewParMat = ParMat;
    Close(false);
}

// Copies the grid into NewParMat before the close request, so the caller can read it after
// ShowModal returns.
void SetPatMat::OnUseParamButtonClick(wxCommandEvent&)
{
    prevezmi_mrizku();
    Close(false);
}

void SetPatMat::OnLoadButtonClick(wxCommandEvent&)
{
    // If the user cancels the file dialog, nothing changes.
    if (FileDialog1->ShowModal() != wxID_OK)
        return;
    const wxString cesta = chosen_file(*FileDialog1);
    // Reads the chosen file; n.vysledek reports the outcome, and only Nacteno counts as success.
    NactenaMatice n = nacti_matici_preferenci(cesta);
    if (n.vysledek != VysledekNacteni::Nacteno) {
        // Neither the grid nor the matrix changes.
        tell::notice(zprava_nacteni(cesta, n));
        return;
    }
    // NewParMat is replaced at once, before "Použít nové nastavení"; "Cancel" would still reset it
    // to ParMat.
    NewParMat = std::move(n.matice);
    napln_mrizku(NewParMat);
}

void SetPatMat::OnSaveButtonClick(wxCommandEvent&)
{
    if (FileDialog2->ShowModal() != wxID_OK)
        return;
    const wxString cesta = chosen_file(*FileDialog2);
    // The grid is copied into NewParMat before writing, so the result holds the saved values even
    // if writing fails.
    prevezmi_mrizku();
    if (!save_table(NewParMat, cesta))
        tell::notice(zprava_ulozeni(cesta));
}
