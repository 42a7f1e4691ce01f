/*
 * Builds and runs the enforcement-tools window: four question choices with their help buttons, a
 * ranked picture grid of the 18 instruments, a help menu and a folder dialog kept for the window's
 * life. Every choice change reads all four answers and ranks the instruments with rank_items
 * against the relevance table and the instrument rule. It then stores the per-question relevances
 * and scores, rebuilds the ranked copies of pictograms, names and numbers, and has the grid show
 * the ranking. A grid button passes its slot index. Once the grid is ranked, the button opens the
 * document named by that slot's ranked name, found through the catalogue folder members. Until the
 * first answer, the grid and the ranked copies stay in catalogue order.
 */
#include "prosazovani.h"

#include "documents.h"
#include "fit_text.h"
#include "kept_dialogs.h"
#include "nastroje.h"
#include "pictures.h"
#include "prosazovani_napoveda.h"
#include "status_bar.h"
#include "tell.h"
#include "text.h"

#include <wx/settings.h>

// Each id is taken once, at static initialisation, before any window is built. The constructor
// creates the controls and binds the handlers by these ids.
const long prosazovani::ID_STATICBOX1 = wxNewId();
const long prosazovani::ID_STATICBOX2 = wxNewId();
const long prosazovani::ID_STATICBOX3 = wxNewId();
const long prosazovani::ID_STATICTEXT1 = wxNewId();
const long prosazovani::ID_STATICTEXT2 = wxNewId();
const long prosazovani::ID_STATICTEXT3 = wxNewId();
const long prosazovani::ID_STATICTEXT4 = wxNewId();
const long prosazovani::ID_BUTTON1 = wxNewId();
const long prosazovani::ID_BUTTON2 = wxNewId();
const long prosazovani::ID_BUTTON3 = wxNewId();
const long prosazovani::ID_BUTTON4 = wxNewId();
const long prosazovani::ID_CHOICE1 = wxNewId();
const long prosazovani::ID_CHOICE2 = wxNewId();
const long prosazovani::ID_CHOICE3 = wxNewId();
const long prosazovani::ID_CHOICE4 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON1 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON2 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON3 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON4 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON5 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON6 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON7 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON8 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON9 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON10 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON11 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON12 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON13 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON14 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON15 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON16 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON17 = wxNewId();
const long prosazovani::ID_BITMAPBUTTON18 = wxNewId();
const long prosazovani::ID_TEXTPROC1 = wxNewId();
const long prosazovani::ID_TEXTPROC2 = wxNewId();
const long prosazovani::ID_TEXTPROC3 = wxNewId();
const long prosazovani::ID_TEXTPROC4 = wxNewId();
const long prosazovani::ID_TEXTPROC5 = wxNewId();
const long prosazovani::ID_TEXTPROC6 = wxNewId();
const long prosazovani::ID_TEXTPROC7 = wxNewId();
const long prosazovani::ID_TEXTPROC8 = wxNewId();
const long prosazovani::ID_TEXTPROC9 = wxNewId();
const long prosazovani::ID_TEXTPROC10 = wxNewId();
const long prosazovani::ID_TEXTPROC11 = wxNewId();
const long prosazovani::ID_TEXTPROC12 = wxNewId();
const long prosazovani::ID_TEXTPROC13 = wxNewId();
const long prosazovani::ID_TEXTPROC14 = wxNewId();
const long prosazovani::ID_TEXTPROC15 = wxNewId();
const long prosazovani::ID_TEXTPROC16 = wxNewId();
const long prosazovani::ID_TEXTPROC17 = wxNewId();
const long prosazovani::ID_TEXTPROC18 = wxNewId();
const long prosazovani::ID_MENUITEM1 = wxNewId();
const long prosazovani::ID_STATUSBAR1 = wxNewId();

// The table stays empty because every handler is bound with Bind in the constructor.
wxBEGIN_EVENT_TABLE(prosazovani, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// Builds a control name from a prefix and a 1-based number, e.g. ("ID_BUTTON", 3) gives
// "ID_BUTTON3".
wxString id_name(const char* prefix, int k) { return wxASCII_STR(prefix) + wxString::Format(wxASCII_STR("%d"), k); }

// A help or about box: modal, OK, centred, no parent; both texts through the
// translation lookup.
void napoveda(const char* text, const char* titulek)
{
    // tell::help takes the title first, the reverse of this function's parameter order.
    tell::help(titulek, text);
}

// The four help handlers pass k = 1..4, one number per question.
void napoveda_otazky(int k) { napoveda(napoveda_otazky_nastroju(k), NAPOVEDA_NASTROJU_K_POLOZCE); }

} // namespace

// The steps depend on their order. Step 7 binds the grid slots by the ids grid.buttons() reports,
// so the grid must exist first. Step 9 copies the arrays that step 8 fills.
prosazovani::prosazovani(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // 1. The frame.
    Create(parent, wxID_ANY, tr(TITULEK_PROSAZOVANI), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("wxID_ANY"));
    SetClientSize(wxSize(1380, 495));
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION));

    // 2. The question block: three frames, the labels, the "i" buttons and the
    // choices, which start unanswered.
    const long id_ramecku[3] = {ID_STATICBOX1, ID_STATICBOX2, ID_STATICBOX3};
    wxStaticBox** ramecky[3] = {&StaticBox1, &StaticBox2, &StaticBox3};
    // Frame 1 spans x 10-330 around the labels, frame 2 spans x 329-369 around the buttons at x
    // 336, and frame 3 spans x 368-538 around the choices at x 373.
    const wxPoint pozice_ramecku[3] = {wxPoint(10, 30), wxPoint(329, 30), wxPoint(368, 30)};
    const wxSize velikosti_ramecku[3] = {wxSize(320, 130), wxSize(40, 130), wxSize(170, 130)};
    for (int k = 0; k < 3; ++k)
        *ramecky[k] = new wxStaticBox(this, id_ramecku[k], wxEmptyString, pozice_ramecku[k], velikosti_ramecku[k],
                                      0, id_name("ID_STATICBOX", k + 1));

    const std::vector<OtazkaNastroju>& otazky = otazky_nastroju();
    const long id_popisu[4] = {ID_STATICTEXT1, ID_STATICTEXT2, ID_STATICTEXT3, ID_STATICTEXT4};
    wxStaticText** popisy[4] = {&StaticText1, &StaticText2, &StaticText3, &StaticText4};
    // Rows are 30 px apart, with labels at y 45 + 30k and buttons and choices at y 40 + 30k. This
    // puts question k's label, "i" button and choice on one line, with k indexing
    // otazky_nastroju() in question order.
    for (int k = 0; k < 4; ++k)
        *popisy[k] = new wxStaticText(this, id_popisu[k], tr(otazky[k].popis), wxPoint(30, 45 + 30 * k),
                                      wxDefaultSize, 0, id_name("ID_STATICTEXT", k + 1));

    // GTK's button padding leaves a 25 x 25 framed button no room for its "i": the
    // buttons are drawn without a frame, as in the measure selection.
    const long id_tlacitek[4] = {ID_BUTTON1, ID_BUTTON2, ID_BUTTON3, ID_BUTTON4};
    wxButton** tlacitka[4] = {&Button1, &Button2, &Button3, &Button4};
    for (int k = 0; k < 4; ++k)
        *tlacitka[k] = new wxButton(this, id_tlacitek[k], tr("i"), wxPoint(336, 40 + 30 * k), wxSize(25, 25),
                                    wxBORDER_NONE, wxDefaultValidator, id_name("ID_BUTTON", k + 1));

    const long id_voleb[4] = {ID_CHOICE1, ID_CHOICE2, ID_CHOICE3, ID_CHOICE4};
    wxChoice** volby[4] = {&Choice1, &Choice2, &Choice3, &Choice4};
    // No selection is set, so each choice starts at wxNOT_FOUND. Options are appended in question
    // order, so selection i of question k is option i, which takes relevance column ofset + i.
    for (int k = 0; k < 4; ++k) {
        auto* c = new wxChoice(this, id_voleb[k], wxPoint(373, 40 + 30 * k), wxSize(160, 25), 0, nullptr, 0,
                               wxDefaultValidator, id_name("ID_CHOICE", k + 1));
        for (const char* m : otazky[k].moznosti)
            c->Append(tr(m));
        widen_to_best({c});
        *volby[k] = c;
    }

    // 3. The ranked picture grid: 18 slots, six to a row, the pictures shown as
    // they are, the buttons disabled until the first answer.
    RankedGridLayout layout;
    // Only the count and button style are set; every other layout value keeps its default.
    layout.count = POCET_NASTROJU;
    layout.button_style = wxBU_AUTODRAW;
    // The 18 label ids and the 18 button ids are passed in slot order. The loop below points
    // text_procentaK and BitmapButtonK at slot K's label and button.
    grid.create(this, layout,
                {ID_TEXTPROC1, ID_TEXTPROC2, ID_TEXTPROC3, ID_TEXTPROC4, ID_TEXTPROC5, ID_TEXTPROC6,
                 ID_TEXTPROC7, ID_TEXTPROC8, ID_TEXTPROC9, ID_TEXTPROC10, ID_TEXTPROC11, ID_TEXTPROC12,
                 ID_TEXTPROC13, ID_TEXTPROC14, ID_TEXTPROC15, ID_TEXTPROC16, ID_TEXTPROC17, ID_TEXTPROC18},
                {ID_BITMAPBUTTON1, ID_BITMAPBUTTON2, ID_BITMAPBUTTON3, ID_BITMAPBUTTON4, ID_BITMAPBUTTON5,
                 ID_BITMAPBUTTON6, ID_BITMAPBUTTON7, ID_BITMAPBUTTON8, ID_BITMAPBUTTON9, ID_BITMAPBUTTON10,
                 ID_BITMAPBUTTON11, ID_BITMAPBUTTON12, ID_BITMAPBUTTON13, ID_BITMAPBUTTON14, ID_BITMAPBUTTON15,
                 ID_BITMAPBUTTON16, ID_BITMAPBUTTON17, ID_BITMAPBUTTON18});
    wxStaticText** procenta[POCET_NASTROJU] = {
        &text_procenta1, &text_procenta2, &text_procenta3, &text_procenta4, &text_procenta5, &text_procenta6,
        &text_procenta7, &text_procenta8, &text_procenta9, &text_procenta10, &text_procenta11, &text_procenta12,
        &text_procenta13, &text_procenta14, &text_procenta15, &text_procenta16, &text_procenta17, &text_procenta18};
    wxBitmapButton** obrazky[POCET_NASTROJU] = {
        &BitmapButton1, &BitmapButton2, &BitmapButton3, &BitmapButton4, &BitmapButton5, &BitmapButton6,
        &BitmapButton7, &BitmapButton8, &BitmapButton9, &BitmapButton10, &BitmapButton11, &BitmapButton12,
        &BitmapButton13, &BitmapButton14, &BitmapButton15, &BitmapButton16, &BitmapButton17, &BitmapButton18};
    for (int k = 0; k < POCET_NASTROJU; ++k) {
        *procenta[k] = grid.labels()[k];
        *obrazky[k] = grid.buttons()[k];
    }

    // 4. The help menu.
    MenuBar1 = new wxMenuBar();
    Menu1 = new wxMenu();
    MenuItem1 = new wxMenuItem(Menu1, ID_MENUITEM1, tr("O modulu"), wxEmptyString, wxITEM_NORMAL);
    Menu1->Append(MenuItem1);
    MenuBar1->Append(Menu1, tr("Nápověda"));
    SetMenuBar(MenuBar1);

    // 5. The status bar: one field, never written.
    StatusBar1 = status_bar(this, ID_STATUSBAR1);

    // 6. The catalogue folder dialog, kept for the window's life (deleted with it).
    DirDialog1 = make_kept_dir_dialog(tr("Zvolte složku s katalogem opatření HDV"));

    // 7. Handlers: the help buttons, the choices, the grid slots, the menu item.
    void (prosazovani::*napovedy[4])(wxCommandEvent&) = {
        &prosazovani::OnButton1Click, &prosazovani::OnButton2Click, &prosazovani::OnButton3Click,
        &prosazovani::OnButton4Click};
    for (int k = 0; k < 4; ++k)
        Bind(wxEVT_BUTTON, napovedy[k], this, id_tlacitek[k]);
    for (int k = 0; k < 4; ++k)
        Bind(wxEVT_CHOICE, &prosazovani::OnChoiceSelect, this, id_voleb[k]);
    void (prosazovani::*dokumenty[POCET_NASTROJU])(wxCommandEvent&) = {
        &prosazovani::OnBitmapButton1Click, &prosazovani::OnBitmapButton2Click, &prosazovani::OnBitmapButton3Click,
        &prosazovani::OnBitmapButton4Click, &prosazovani::OnBitmapButton5Click, &prosazovani::OnBitmapButton6Click,
        &prosazovani::OnBitmapButton7Click, &prosazovani::OnBitmapButton8Click, &prosazovani::OnBitmapButton9Click,
        &prosazovani::OnBitmapButton10Click, &prosazovani::OnBitmapButton11Click, &prosazovani::OnBitmapButton12Click,
        &prosazovani::OnBitmapButton13Click, &prosazovani::OnBitmapButton14Click, &prosazovani::OnBitmapButton15Click,
        &prosazovani::OnBitmapButton16Click, &prosazovani::OnBitmapButton17Click, &prosazovani::OnBitmapButton18Click};
    // Each slot button is bound by the id the grid gave it. Handler k therefore runs for slot k +
    // 1, whichever instrument that slot currently shows.
    for (int k = 0; k < POCET_NASTROJU; ++k)
        Bind(wxEVT_BUTTON, dokumenty[k], this, grid.buttons()[k]->GetId());
    Bind(wxEVT_MENU, &prosazovani::On_O_modulu_Selected, this, ID_MENUITEM1);

    // 8. The data: scores, the relevance table, pictograms, names and numbers in
    // catalogue order.
    SumVec.zeros(POCET_NASTROJU);
    // The -1 fill marks that no scoring has happened yet; the first choice event replaces it with
    // the ranking's values.
    EvaluMat.set_size(POCET_NASTROJU, POCET_OTAZEK_NASTROJU);
    EvaluMat.fill(-1.0);
    poradi_opatreni.set_size(POCET_NASTROJU);
    poradi_opatreni_.set_size(POCET_NASTROJU);
    ParamMat = relevance_nastroju();
    const char* const* const piktogramy[POCET_NASTROJU] = {
        NP_01_xpm, NP_02_xpm, NP_03_xpm, NP_04_xpm, NP_05_xpm, NP_06_xpm,
        NP_07_xpm, NP_08_xpm, NP_09_xpm, NP_10_xpm, NP_11_xpm, NP_12_xpm,
        NP_13_xpm, NP_14_xpm, NP_15_xpm, NP_16_xpm, NP_17_xpm, NP_18_xpm};
    for (int i = 0; i < POCET_NASTROJU; ++i) {
        arrayOfXpm[i] = piktogramy[i];
        // Instrument numbers are 1-based: catalogue index i holds number i + 1.
        poradi_opatreni(i) = i + 1;
        // These names also name the instrument documents, so they must keep the catalogue
        // spelling.
        nazvy_opatreni[i] = utf8(nazvy_nastroju()[i]);
    }

    // 9. The grid and the ranked copies hold the instruments in catalogue order until
    // the first answer ranks them.
    serad_kopie(catalogue_order(POCET_NASTROJU));
    // The grid receives the catalogue-order arrays; it reorders them itself when show_ranking is
    // called.
    grid.set_items(std::vector<const char* const*>(arrayOfXpm, arrayOfXpm + POCET_NASTROJU),
                   std::vector<wxString>(nazvy_opatreni, nazvy_opatreni + POCET_NASTROJU));
}

prosazovani::~prosazovani()
{
    // The kept folder dialog is freed here, so it lives exactly as long as the window.
    delete DirDialog1;
}

void prosazovani::OnChoiceSelect(wxCommandEvent&)
{
    // Whichever question changed, all four current answers are scored afresh.
    wxChoice* const volby[POCET_OTAZEK_NASTROJU] = {Choice1, Choice2, Choice3, Choice4};
    std::vector<int> odpovedi;
    for (wxChoice* c : volby)
        odpovedi.push_back(c->GetSelection());

    const Ranking r = rank_items(ParamMat, pravidlo_nastroju(), odpovedi);
    // EvaluMat and SumVec take the ranking's values, so after the first call they no longer hold
    // the -1 fill or the zeros.
    EvaluMat = r.EvaluMat;
    SumVec = r.SumVec;
    // Rebuilding the ranked copies from r.order keeps nazvy_opatreni_[k] naming the instrument in
    // slot k + 1 when zobraz_opatreni opens a document.
    serad_kopie(r.order);
    grid.show_ranking(r);
}

void prosazovani::serad_kopie(const std::vector<int>& order)
{
    // Each ranked copy takes the catalogue element order[k] at position k. For example, an order
    // starting {2, 0, 1} puts instrument 3 in slot 1, instrument 1 in slot 2 and instrument 2 in
    // slot 3.
    in_order(order, arrayOfXpm, arrayOfXpm_, POCET_NASTROJU);
    in_order(order, nazvy_opatreni, nazvy_opatreni_, POCET_NASTROJU);
    in_order(order, poradi_opatreni, poradi_opatreni_, POCET_NASTROJU);
}

int prosazovani::opatreni_ve_slotu(int k) const { return grid.item_at(k); }

void prosazovani::zobraz_opatreni(int opatreni)
{
    // Only a ranked slot opens a document (the buttons are disabled before the first
    // answer).
    if (opatreni < 0 || opatreni >= POCET_NASTROJU || !grid.ranked())
        return;
    // The ranked name picks the document, so the slot position, not the catalogue index, decides
    // which instrument opens. The last text is the message shown when that document is not found.
    open_document(myDIRPath, myFILE, myPath, DirDialog1, nazvy_opatreni_[opatreni],
                  utf8("Zvolené opatření HDV nebylo nalezeno."));
}

// Each help button passes its 1-based question number.
void prosazovani::OnButton1Click(wxCommandEvent&) { napoveda_otazky(1); }
void prosazovani::OnButton2Click(wxCommandEvent&) { napoveda_otazky(2); }
void prosazovani::OnButton3Click(wxCommandEvent&) { napoveda_otazky(3); }
void prosazovani::OnButton4Click(wxCommandEvent&) { napoveda_otazky(4); }

// Each slot handler passes its 0-based slot index, so BitmapButtonK opens the instrument shown in
// slot K.
void prosazovani::OnBitmapButton1Click(wxCommandEvent&) { zobraz_opatreni(0); }
void prosazovani::OnBitmapButton2Click(wxCommandEvent&) { zobraz_opatreni(1); }
void prosazovani::OnBitmapButton3Click(wxCommandEvent&) { zobraz_opatreni(2); }
void prosazovani::OnBitmapButton4Click(wxCommandEvent&) { zobraz_opatreni(3); }
void prosazovani::OnBitmapButton5Click(wxCommandEvent&) { zobraz_opatreni(4); }
void prosazovani::OnBitmapButton6Click(wxCommandEvent&) { zobraz_opatreni(5); }
void prosazovani::OnBitmapButton7Click(wxCommandEvent&) { zobraz_opatreni(6); }
void prosazovani::OnBitmapButton8Click(wxCommandEvent&) { zobraz_opatreni(7); }
void prosazovani::OnBitmapButton9Click(wxCommandEvent&) { zobraz_opatreni(8); }
void prosazovani::OnBitmapButton10Click(wxCommandEvent&) { zobraz_opatreni(9); }
void prosazovani::OnBitmapButton11Click(wxCommandEvent&) { zobraz_opatreni(10); }
void prosazovani::OnBitmapButton12Click(wxCommandEvent&) { zobraz_opatreni(11); }
void prosazovani::OnBitmapButton13Click(wxCommandEvent&) { zobraz_opatreni(12); }
void prosazovani::OnBitmapButton14Click(wxCommandEvent&) { zobraz_opatreni(13); }
void prosazovani::OnBitmapButton15Click(wxCommandEvent&) { zobraz_opatreni(14); }
void prosazovani::OnBitmapButton16Click(wxCommandEvent&) { zobraz_opatreni(15); }
void prosazovani::OnBitmapButton17Click(wxCommandEvent&) { zobraz_opatreni(16); }
void prosazovani::OnBitmapButton18Click(wxCommandEvent&) { zobraz_opatreni(17); }

void prosazovani::On_O_modulu_Selected(wxCommandEvent&)
{
    // The about box reuses the same help-box path as the question help.
    napoveda(O_MODULU_PROSAZOVANI, O_MODULU_PROSAZOVANI_TITULEK);
}
