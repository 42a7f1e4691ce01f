/*
 * Runs the measure-selection window: eleven questions, each with a label, an "i" help button and a
 * choice, above a grid that shows the measures ranked by score. Every choice change rereads all
 * eleven selections and passes them with ParamMat to rank_items. The result replaces EvaluMat and
 * SumVec, reorders the ranked copies arrayOfXpm_, nazvy_opatreni_ and poradi_opatreni_ through
 * serad_kopie, and is shown by grid. A picture click opens the document named by the ranked copy
 * at that slot, so the copies and the grid must always be reordered by the same order. The
 * constructor fills the catalogue-order arrays once and seeds the copies in catalogue order, so
 * clicks work before any answer. The menus show help or edit ParamMat, and Button12 passes two
 * answers on to a new Dimenz window.
 */
#include "Vyber.h"

#include "Dimenz.h"
#include "SetPatMat.h"
#include "documents.h"
#include "fit_text.h"
#include "kept_dialogs.h"
#include "matice_preferenci.h"
#include "opatreni.h"
#include "pictures.h"
#include "status_bar.h"
#include "tell.h"
#include "text.h"
#include "vyber_napoveda.h"

#include <wx/font.h>
#include <wx/settings.h>

// Each constant gets its own process-wide value at static initialisation; the constructor creates
// controls and binds handlers under them.
const long Vyber::ID_CHOICE1 = wxNewId();
const long Vyber::ID_CHOICE2 = wxNewId();
const long Vyber::ID_CHOICE3 = wxNewId();
const long Vyber::ID_CHOICE4 = wxNewId();
const long Vyber::ID_CHOICE5 = wxNewId();
const long Vyber::ID_CHOICE6 = wxNewId();
const long Vyber::ID_CHOICE7 = wxNewId();
const long Vyber::ID_CHOICE8 = wxNewId();
const long Vyber::ID_CHOICE9 = wxNewId();
const long Vyber::ID_CHOICE10 = wxNewId();
const long Vyber::ID_CHOICE11 = wxNewId();
const long Vyber::ID_STATICTEXT1 = wxNewId();
const long Vyber::ID_STATICTEXT2 = wxNewId();
const long Vyber::ID_STATICTEXT3 = wxNewId();
const long Vyber::ID_STATICTEXT4 = wxNewId();
const long Vyber::ID_STATICTEXT5 = wxNewId();
const long Vyber::ID_STATICTEXT6 = wxNewId();
const long Vyber::ID_STATICTEXT7 = wxNewId();
const long Vyber::ID_STATICTEXT8 = wxNewId();
const long Vyber::ID_STATICTEXT9 = wxNewId();
const long Vyber::ID_STATICTEXT10 = wxNewId();
const long Vyber::ID_STATICTEXT11 = wxNewId();
const long Vyber::ID_BUTTON1 = wxNewId();
const long Vyber::ID_BUTTON2 = wxNewId();
const long Vyber::ID_BUTTON3 = wxNewId();
const long Vyber::ID_BUTTON4 = wxNewId();
const long Vyber::ID_BUTTON5 = wxNewId();
const long Vyber::ID_BUTTON6 = wxNewId();
const long Vyber::ID_BUTTON7 = wxNewId();
const long Vyber::ID_BUTTON8 = wxNewId();
const long Vyber::ID_BUTTON9 = wxNewId();
const long Vyber::ID_BUTTON10 = wxNewId();
const long Vyber::ID_BUTTON11 = wxNewId();
const long Vyber::ID_BUTTON12 = wxNewId();
const long Vyber::ID_STATICBOX1 = wxNewId();
const long Vyber::ID_STATICBOX2 = wxNewId();
const long Vyber::ID_STATICBOX3 = wxNewId();
const long Vyber::ID_STATICBOX4 = wxNewId();
const long Vyber::ID_STATICBOX5 = wxNewId();
const long Vyber::ID_STATICBOX6 = wxNewId();
const long Vyber::ID_STATICBOX7 = wxNewId();
const long Vyber::ID_BITMAPBUTTON1 = wxNewId();
const long Vyber::ID_BITMAPBUTTON2 = wxNewId();
const long Vyber::ID_BITMAPBUTTON3 = wxNewId();
const long Vyber::ID_BITMAPBUTTON4 = wxNewId();
const long Vyber::ID_BITMAPBUTTON5 = wxNewId();
const long Vyber::ID_BITMAPBUTTON6 = wxNewId();
const long Vyber::ID_BITMAPBUTTON7 = wxNewId();
const long Vyber::ID_BITMAPBUTTON8 = wxNewId();
const long Vyber::ID_BITMAPBUTTON9 = wxNewId();
const long Vyber::ID_BITMAPBUTTON10 = wxNewId();
const long Vyber::ID_BITMAPBUTTON11 = wxNewId();
const long Vyber::ID_BITMAPBUTTON12 = wxNewId();
const long Vyber::ID_BITMAPBUTTON13 = wxNewId();
const long Vyber::ID_BITMAPBUTTON14 = wxNewId();
const long Vyber::ID_BITMAPBUTTON15 = wxNewId();
const long Vyber::ID_BITMAPBUTTON16 = wxNewId();
const long Vyber::ID_BITMAPBUTTON17 = wxNewId();
const long Vyber::ID_TEXTPROC1 = wxNewId();
const long Vyber::ID_TEXTPROC2 = wxNewId();
const long Vyber::ID_TEXTPROC3 = wxNewId();
const long Vyber::ID_TEXTPROC4 = wxNewId();
const long Vyber::ID_TEXTPROC5 = wxNewId();
const long Vyber::ID_TEXTPROC6 = wxNewId();
const long Vyber::ID_TEXTPROC7 = wxNewId();
const long Vyber::ID_TEXTPROC8 = wxNewId();
const long Vyber::ID_TEXTPROC9 = wxNewId();
const long Vyber::ID_TEXTPROC10 = wxNewId();
const long Vyber::ID_TEXTPROC11 = wxNewId();
const long Vyber::ID_TEXTPROC12 = wxNewId();
const long Vyber::ID_TEXTPROC13 = wxNewId();
const long Vyber::ID_TEXTPROC14 = wxNewId();
const long Vyber::ID_TEXTPROC15 = wxNewId();
const long Vyber::ID_TEXTPROC16 = wxNewId();
const long Vyber::ID_TEXTPROC17 = wxNewId();
const long Vyber::ID_STATUSBAR1 = wxNewId();
const long Vyber::Info_Param = wxNewId();
const long Vyber::Zmen_Param = wxNewId();
const long Vyber::ID_MENUITEM1 = wxNewId();

// The table stays empty; every handler is connected with Bind in the constructor.
wxBEGIN_EVENT_TABLE(Vyber, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// A 10-point bold sans-serif font; an empty face leaves the choice of typeface to the toolkit.
wxFont box_font(const wxString& face = wxEmptyString)
{
    return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, face);
}

// Builds window names that match the ID constants, e.g. ("ID_CHOICE", 3) gives "ID_CHOICE3".
wxString id_name(const char* prefix, int k) { return wxASCII_STR(prefix) + wxString::Format(wxASCII_STR("%d"), k); }

// One question: its label, its "i" button and its choice.
struct Otazka {
    const char* popis;
    int y_popisu, y_tlacitka, y_volby;
    std::vector<const char*> moznosti;
};

// Entry k-1 describes question k, and question k maps to Choicek, OnButtonkClick and
// napoveda_otazky(k). OnChoiceSelect reads the answers in Choice1..Choice11 order, so reordering
// entries changes what the scoring receives at each position.
const Otazka kOtazky[11] = {
    {"Preferované téma", 50, 40, 40,
     {"Přehřívání", "Sucho", "Záplavy", "Akumulace vody", "Přehřívání/sucho", "Přehřívání/akumulace",
      "Sucho/akumulace"}},
    {"Funkční typ rozvojové plochy", 75, 70, 70,
     {"Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost", "Rekreace a sport"}},
    {"Prostor pro realizaci HDV", 120, 110, 110,
     {"Liniový", "Bodový", "Plošný", "Liniový / bodový", "Liniový / plošný", "Bodový / plošný"}},
    {"Poměr nepropustných a vsakovacích ploch", 145, 140, 140, {"< 5 ", "5 - 15 ", "> 15 "}},
    {"Propustnost půd", 190, 180, 180, {"Nízká", "Střední", "Vysoká"}},
    {"Sklon terénu", 215, 210, 210, {"< 5 %", "> 5 %"}},
    {"Výška hladiny podzemní vody", 240, 240, 240, {"< 1 m", "1 - 2 m", "> 2 m"}},
    {"Ekologická zátěz", 285, 275, 275, {"Ano", "Ne"}},
    {"Přítomnost recipientu", 310, 305, 305, {"Ano", "Ne"}},
    {"Potřeba údržby", 355, 345, 345, {"Nízká", "Není relevantní"}},
    {"Cena opatření Kč/m2", 380, 375, 375, {"Nízká", "Střední", "Není relevantní"}},
};

// The text comes first and the title second here, while tell::help takes the title first.
void napoveda(const char* text, const char* titulek)
{
    tell::help(titulek, text);
}

} // namespace

// The id, position and size arguments are ignored: the frame is created with wxID_ANY and moved to
// the screen's top-left corner.
Vyber::Vyber(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // 1. The frame.
    Create(parent, wxID_ANY, tr("Výběr opatření HDV"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("wxID_ANY"));
    SetClientSize(wxSize(1380, 495));
    Move(wxPoint(0, 0));
    const wxColour pozadi = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
    SetBackgroundColour(pozadi);

    // These tables hold the addresses of the member pointers, so the lambdas below can set the
    // right member from a question number alone.
    wxChoice** volby[11] = {&Choice1, &Choice2, &Choice3, &Choice4, &Choice5, &Choice6,
                            &Choice7, &Choice8, &Choice9, &Choice10, &Choice11};
    wxStaticText** popisy[11] = {&StaticText1, &StaticText2, &StaticText3, &StaticText4, &StaticText5, &StaticText6,
                                 &StaticText7, &StaticText8, &StaticText9, &StaticText10, &StaticText11};
    wxButton** tlacitka[11] = {&Button1, &Button2, &Button3, &Button4, &Button5, &Button6,
                               &Button7, &Button8, &Button9, &Button10, &Button11};
    const long id_voleb[11] = {ID_CHOICE1, ID_CHOICE2, ID_CHOICE3, ID_CHOICE4, ID_CHOICE5, ID_CHOICE6,
                               ID_CHOICE7, ID_CHOICE8, ID_CHOICE9, ID_CHOICE10, ID_CHOICE11};
    const long id_popisu[11] = {ID_STATICTEXT1, ID_STATICTEXT2, ID_STATICTEXT3, ID_STATICTEXT4,
                                ID_STATICTEXT5, ID_STATICTEXT6, ID_STATICTEXT7, ID_STATICTEXT8,
                                ID_STATICTEXT9, ID_STATICTEXT10, ID_STATICTEXT11};
    const long id_tlacitek[11] = {ID_BUTTON1, ID_BUTTON2, ID_BUTTON3, ID_BUTTON4, ID_BUTTON5, ID_BUTTON6,
                                  ID_BUTTON7, ID_BUTTON8, ID_BUTTON9, ID_BUTTON10, ID_BUTTON11};

    // 2. The group boxes, beneath the controls they frame.
    auto box = [&](long id, int k, const char* title, wxPoint pos, wxSize size, const wxString& face, bool colour) {
        auto* b = new wxStaticBox(this, id, tr(title), pos, size, 0, id_name("ID_STATICBOX", k));
        if (colour)
            b->SetBackgroundColour(pozadi);
        b->SetFont(box_font(face));
        return b;
    };
    StaticBox7 = box(ID_STATICBOX7, 7, "Náklady", wxPoint(10, 335), wxSize(320, 70), wxEmptyString, true);
    StaticBox6 = box(ID_STATICBOX6, 6, "Lokální omezení", wxPoint(10, 265), wxSize(320, 70), wxEmptyString, true);
    StaticBox5 = box(ID_STATICBOX5, 5, "Přírodní podmínky", wxPoint(10, 170), wxSize(320, 95), wxEmptyString, false);
    StaticBox4 = box(ID_STATICBOX4, 4, "Využití prostoru", wxPoint(10, 100), wxSize(320, 70), wxEmptyString, false);
    StaticBox3 = box(ID_STATICBOX3, 3, "Tématické zaměření", wxPoint(10, 30), wxSize(320, 70), wxEmptyString, false);
    // StaticBox1 spans x 329..369 and frames the "i" buttons at x 336..361. StaticBox2 spans x
    // 368..538 and frames the choices, which start at x 373..533 before any widening.
    StaticBox1 = box(ID_STATICBOX1, 1, "", wxPoint(329, 30), wxSize(40, 375), wxASCII_STR("Arial"), true);
    StaticBox2 = box(ID_STATICBOX2, 2, "", wxPoint(368, 30), wxSize(170, 375), wxEmptyString, false);

    // 3. The questions: choices, labels and "i" buttons, each kind in its own order.
    auto volba = [&](int k) {
        const Otazka& o = kOtazky[k - 1];
        auto* c = new wxChoice(this, id_voleb[k - 1], wxPoint(373, o.y_volby), wxSize(160, 25), 0, nullptr, 0,
                               wxDefaultValidator, id_name("ID_CHOICE", k));
        for (const char* m : o.moznosti)
            c->Append(tr(m));
        widen_to_best({c});
        c->SetBackgroundColour(pozadi);
        *volby[k - 1] = c;
    };
    auto popis = [&](int k) {
        const Otazka& o = kOtazky[k - 1];
        *popisy[k - 1] = new wxStaticText(this, id_popisu[k - 1], tr(o.popis), wxPoint(30, o.y_popisu),
                                          wxDefaultSize, 0, id_name("ID_STATICTEXT", k));
    };
    auto tlacitko = [&](int k) {
        *tlacitka[k - 1] = new wxButton(this, id_tlacitek[k - 1], tr("i"), wxPoint(336, kOtazky[k - 1].y_tlacitka),
                                        wxSize(25, 25), wxBORDER_NONE, wxDefaultValidator, id_name("ID_BUTTON", k));
    };
    // These loops fix the creation order, and with it the stacking and tab order of each kind of
    // control. Across the two volba loops, and within each of the other loops, every question
    // 1..11 appears exactly once, so every member pointer is set.
    for (int k : {6, 7, 8, 5, 11, 10, 9})
        volba(k);
    for (int k : {2, 1, 3, 4, 5, 6, 8, 9, 7, 10, 11})
        popis(k);
    for (int k : {1, 2, 3, 4})
        volba(k);
    for (int k : {4, 5, 11, 10, 9, 8, 7, 6, 3, 2, 1})
        tlacitko(k);

    // 4. The ranked picture grid: the score labels, then the picture buttons.
    RankedGridLayout layout;
    layout.count = kMeasureCount;
    layout.picture = wxSize(100, 100);
    grid.create(this, layout,
                {ID_TEXTPROC1, ID_TEXTPROC2, ID_TEXTPROC3, ID_TEXTPROC4, ID_TEXTPROC5, ID_TEXTPROC6,
                 ID_TEXTPROC7, ID_TEXTPROC8, ID_TEXTPROC9, ID_TEXTPROC10, ID_TEXTPROC11, ID_TEXTPROC12,
                 ID_TEXTPROC13, ID_TEXTPROC14, ID_TEXTPROC15, ID_TEXTPROC16, ID_TEXTPROC17},
                {ID_BITMAPBUTTON1, ID_BITMAPBUTTON2, ID_BITMAPBUTTON3, ID_BITMAPBUTTON4, ID_BITMAPBUTTON5,
                 ID_BITMAPBUTTON6, ID_BITMAPBUTTON7, ID_BITMAPBUTTON8, ID_BITMAPBUTTON9, ID_BITMAPBUTTON10,
                 ID_BITMAPBUTTON11, ID_BITMAPBUTTON12, ID_BITMAPBUTTON13, ID_BITMAPBUTTON14, ID_BITMAPBUTTON15,
                 ID_BITMAPBUTTON16, ID_BITMAPBUTTON17});
    wxStaticText** procenta[kMeasureCount] = {&text_procenta1,  &text_procenta2,  &text_procenta3,  &text_procenta4,
                                              &text_procenta5,  &text_procenta6,  &text_procenta7,  &text_procenta8,
                                              &text_procenta9,  &text_procenta10, &text_procenta11, &text_procenta12,
                                              &text_procenta13, &text_procenta14, &text_procenta15, &text_procenta16,
                                              &text_procenta17};
    wxBitmapButton** obrazky[kMeasureCount] = {&BitmapButton1,  &BitmapButton2,  &BitmapButton3,  &BitmapButton4,
                                               &BitmapButton5,  &BitmapButton6,  &BitmapButton7,  &BitmapButton8,
                                               &BitmapButton9,  &BitmapButton10, &BitmapButton11, &BitmapButton12,
                                               &BitmapButton13, &BitmapButton14, &BitmapButton15, &BitmapButton16,
                                               &BitmapButton17};
    // The named members are aliases for the widgets the grid created, so both names refer to the
    // same controls.
    for (int k = 0; k < kMeasureCount; ++k) {
        *procenta[k] = grid.labels()[k];
        *obrazky[k] = grid.buttons()[k];
    }
    // The "\n" splits the label over two lines inside the 100 x 100 button.
    Button12 = new wxButton(this, ID_BUTTON12, tr("Přejít k \ndimenzování"), wxPoint(1250, 310), wxSize(100, 100), 0,
                            wxDefaultValidator, wxASCII_STR("ID_BUTTON12"));

    // 5. The status bar.
    StatusBar1 = status_bar(this, ID_STATUSBAR1);

    // 6. The menus.
    MenuBar1 = new wxMenuBar();
    Menu1 = new wxMenu();
    MenuItem3 = new wxMenuItem(Menu1, Info_Param, tr("O preferenční matici"), wxEmptyString, wxITEM_NORMAL);
    Menu1->Append(MenuItem3);
    MenuItem1 = new wxMenuItem(Menu1, Zmen_Param, tr("Změna parametrů"), wxEmptyString, wxITEM_NORMAL);
    Menu1->Append(MenuItem1);
    MenuBar1->Append(Menu1, tr("Preferenční matice"));
    Menu2 = new wxMenu();
    MenuItem2 = new wxMenuItem(Menu2, ID_MENUITEM1, tr("O modulu"), tr("Show info about this application"),
                               wxITEM_NORMAL);
    Menu2->Append(MenuItem2);
    MenuBar1->Append(Menu2, tr("Nápověda"));
    SetMenuBar(MenuBar1);

    // 7. The catalogue folder dialog, kept for the window's life (deleted with it).
    DirDialog1 = make_kept_dir_dialog(tr("Zvolte složku s katalogem opatření HDV"));

    // 8. Handlers.
    for (int k : {6, 7, 8, 5, 11, 10, 9, 1, 2, 3, 4})
        Bind(wxEVT_CHOICE, &Vyber::OnChoiceSelect, this, id_voleb[k - 1]);
    // Entry k-1 is the help handler for question k, matching the layout of the id_tlacitek table.
    void (Vyber::*napovedy[11])(wxCommandEvent&) = {
        &Vyber::OnButton1Click, &Vyber::OnButton2Click, &Vyber::OnButton3Click, &Vyber::OnButton4Click,
        &Vyber::OnButton5Click, &Vyber::OnButton6Click, &Vyber::OnButton7Click, &Vyber::OnButton8Click,
        &Vyber::OnButton9Click, &Vyber::OnButton10Click, &Vyber::OnButton11Click};
    for (int k : {4, 5, 11, 10, 9, 8, 7, 6, 3, 2, 1})
        Bind(wxEVT_BUTTON, napovedy[k - 1], this, id_tlacitek[k - 1]);
    void (Vyber::*dokumenty[kMeasureCount])(wxCommandEvent&) = {
        &Vyber::OnBitmapButton1Click,  &Vyber::OnBitmapButton2Click,  &Vyber::OnBitmapButton3Click,
        &Vyber::OnBitmapButton4Click,  &Vyber::OnBitmapButton5Click,  &Vyber::OnBitmapButton6Click,
        &Vyber::OnBitmapButton7Click,  &Vyber::OnBitmapButton8Click,  &Vyber::OnBitmapButton9Click,
        &Vyber::OnBitmapButton10Click, &Vyber::OnBitmapButton11Click, &Vyber::OnBitmapButton12Click,
        &Vyber::OnBitmapButton13Click, &Vyber::OnBitmapButton14Click, &Vyber::OnBitmapButton15Click,
        &Vyber::OnBitmapButton16Click, &Vyber::OnBitmapButton17Click};
    // Each handler is bound to the id of the button the grid holds in slot k, so handler k+1
    // always opens whatever measure slot k shows.
    for (int k = 0; k < kMeasureCount; ++k)
        Bind(wxEVT_BUTTON, dokumenty[k], this, grid.buttons()[k]->GetId());
    Bind(wxEVT_BUTTON, &Vyber::OnButton12Click, this, ID_BUTTON12);
    Bind(wxEVT_MENU, &Vyber::OnMenuItem3Selected, this, Info_Param);
    Bind(wxEVT_MENU, &Vyber::Zmena_parametru, this, Zmen_Param);
    Bind(wxEVT_MENU, &Vyber::MenuOProgramu, this, ID_MENUITEM1);

    // 9. The data: preference matrices, scores, pictograms, names and numbers in
    // catalogue order.
    ParamMat = vychozi_ParamMat();
    Default_Mat = ParamMat;
    // Until the first ranking replaces them, the scores are zero and every cell of EvaluMat is -1.
    SumVec.zeros(kMeasureCount);
    EvaluMat.set_size(kMeasureCount, POCET_OTAZEK);
    EvaluMat.fill(-1.0);
    poradi_opatreni.set_size(kMeasureCount);
    poradi_opatreni_.set_size(kMeasureCount);
    const char* const* const piktogramy[kMeasureCount] = {_01_xpm, _02_xpm, _03_xpm, _04_xpm, _05_xpm, _06_xpm,
                                                          _07_xpm, _08_xpm, _09_xpm, _10_xpm, _11_xpm, _12_xpm,
                                                          _13_xpm, _14_xpm, _15_xpm, _16_xpm, _17_xpm};
    for (int i = 0; i < kMeasureCount; ++i) {
        arrayOfXpm[i] = piktogramy[i];
        // Measure numbers are 1-based: catalogue index 0 gets number 1, index 16 gets 17.
        poradi_opatreni(i) = i + 1;
        nazvy_opatreni[i] = utf8(selection_measure_names()[i]);
    }

    // 10. The grid and the ranked copies hold the measures in catalogue order until
    // the first answer ranks them.
    serad_kopie(catalogue_order(kMeasureCount));
    grid.set_items(std::vector<const char* const*>(arrayOfXpm, arrayOfXpm + kMeasureCount),
                   std::vector<wxString>(nazvy_opatreni, nazvy_opatreni + kMeasureCount));
}

Vyber::~Vyber() { delete DirDialog1; }

// The answers are gathered in Choice1..Choice11 order. The same Ranking supplies the order for the
// copies and for the grid, which keeps each slot's picture, name and document in step.
void Vyber::OnChoiceSelect(wxCommandEvent&)
{
    wxChoice* const volby[POCET_OTAZEK] = {Choice1, Choice2, Choice3, Choice4, Choice5, Choice6,
                                           Choice7, Choice8, Choice9, Choice10, Choice11};
    std::vector<int> odpovedi;
    for (wxChoice* c : volby)
        odpovedi.push_back(c->GetSelection());

    const Ranking r = rank_items(ParamMat, pravidlo_opatreni(), odpovedi);
    EvaluMat = r.EvaluMat;
    SumVec = r.SumVec;
    serad_kopie(r.order);
    grid.show_ranking(r);
}

// The same order is applied to all three arrays, so index k in every copy refers to the same
// measure.
void Vyber::serad_kopie(const std::vector<int>& order)
{
    in_order(order, arrayOfXpm, arrayOfXpm_, kMeasureCount);
    in_order(order, nazvy_opatreni, nazvy_opatreni_, kMeasureCount);
    in_order(order, poradi_opatreni, poradi_opatreni_, kMeasureCount);
}

// Slot-to-measure lookup is left to the grid, which holds the current ranking.
int Vyber::opatreni_ve_slotu(int k) const { return grid.item_at(k); }

// k is a slot index; a value outside 0..kMeasureCount-1 does nothing. The document name is the
// ranked copy's name at that slot, and myFILE and myPath are members, so they outlive the call.
void Vyber::zobraz_opatreni(int k)
{
    if (k < 0 || k >= kMeasureCount)
        return;
    open_document(myDIRPath, myFILE, myPath, DirDialog1, nazvy_opatreni_[k],
                  utf8("Zvolené opatření HDV nebylo nalezeno."));
}

// Button N shows the help text for question N under the shared item-help title.
void Vyber::OnButton1Click(wxCommandEvent&) { napoveda(napoveda_otazky(1), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton2Click(wxCommandEvent&) { napoveda(napoveda_otazky(2), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton3Click(wxCommandEvent&) { napoveda(napoveda_otazky(3), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton4Click(wxCommandEvent&) { napoveda(napoveda_otazky(4), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton5Click(wxCommandEvent&) { napoveda(napoveda_otazky(5), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton6Click(wxCommandEvent&) { napoveda(napoveda_otazky(6), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton7Click(wxCommandEvent&) { napoveda(napoveda_otazky(7), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton8Click(wxCommandEvent&) { napoveda(napoveda_otazky(8), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton9Click(wxCommandEvent&) { napoveda(napoveda_otazky(9), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton10Click(wxCommandEvent&) { napoveda(napoveda_otazky(10), NAPOVEDA_K_POLOZCE); }
void Vyber::OnButton11Click(wxCommandEvent&) { napoveda(napoveda_otazky(11), NAPOVEDA_K_POLOZCE); }

// Picture button k+1 maps to slot k, which is a ranked position, not a catalogue index.
void Vyber::OnBitmapButton1Click(wxCommandEvent&) { zobraz_opatreni(0); }
void Vyber::OnBitmapButton2Click(wxCommandEvent&) { zobraz_opatreni(1); }
void Vyber::OnBitmapButton3Click(wxCommandEvent&) { zobraz_opatreni(2); }
void Vyber::OnBitmapButton4Click(wxCommandEvent&) { zobraz_opatreni(3); }
void Vyber::OnBitmapButton5Click(wxCommandEvent&) { zobraz_opatreni(4); }
void Vyber::OnBitmapButton6Click(wxCommandEvent&) { zobraz_opatreni(5); }
void Vyber::OnBitmapButton7Click(wxCommandEvent&) { zobraz_opatreni(6); }
void Vyber::OnBitmapButton8Click(wxCommandEvent&) { zobraz_opatreni(7); }
void Vyber::OnBitmapButton9Click(wxCommandEvent&) { zobraz_opatreni(8); }
void Vyber::OnBitmapButton10Click(wxCommandEvent&) { zobraz_opatreni(9); }
void Vyber::OnBitmapButton11Click(wxCommandEvent&) { zobraz_opatreni(10); }
void Vyber::OnBitmapButton12Click(wxCommandEvent&) { zobraz_opatreni(11); }
void Vyber::OnBitmapButton13Click(wxCommandEvent&) { zobraz_opatreni(12); }
void Vyber::OnBitmapButton14Click(wxCommandEvent&) { zobraz_opatreni(13); }
void Vyber::OnBitmapButton15Click(wxCommandEvent&) { zobraz_opatreni(14); }
void Vyber::OnBitmapButton16Click(wxCommandEvent&) { zobraz_opatreni(15); }
void Vyber::OnBitmapButton17Click(wxCommandEvent&) { zobraz_opatreni(16); }

// Help on the preference matrix, under the same title as the question help.
void Vyber::OnMenuItem3Selected(wxCommandEvent&) { napoveda(NAPOVEDA_MATICE, NAPOVEDA_K_POLOZCE); }

// Help on the module, under its own title.
void Vyber::MenuOProgramu(wxCommandEvent&) { napoveda(NAPOVEDA_MODULU, NAPOVEDA_MODULU_TITULEK); }

void Vyber::Zmena_parametru(wxCommandEvent&)
{
    // The editor lives on the stack, so it is destroyed when this handler returns, after its
    // NewParMat has been read.
    SetPatMat editor(ParamMat, Default_Mat, this, wxID_ANY, wxDefaultPosition, wxDefaultSize);
    editor.ShowModal();
    // Whichever way the editor closed, its result is the new matrix, provided it still
    // has 17 x 38 finite values for the scoring to read. The scores are not refreshed:
    // the next answer scores with the new matrix.
    if (je_pouzitelna_matice(editor.NewParMat))
        ParamMat = editor.NewParMat;
}

void Vyber::OnButton12Click(wxCommandEvent&)
{
    // The new window takes the type and slope answers itself.
    Dimenz* okno = new Dimenz(nullptr, 1);
    // Choice2 and Choice6 hold questions 2 and 6 of kOtazky. Either selection is wxNOT_FOUND if
    // that question is unanswered, and both are handed over before the window is shown.
    okno->prevezmi_z_vyberu(Choice2->GetSelection(), Choice6->GetSelection());
    okno->Show(true);
}
