/*
 * This is the gradient tool's main window. The constructor builds the controls, menus, graph panel
 * and map canvas, finds the data store (in the working directory or through a folder dialog),
 * starts or takes over its StoreLoader, and reads the map's first picture and the database table.
 * After construction, init_func must be called to hand the loader, the line files and the map to
 * the canvas. "Zobraz tok" takes the path the canvas selected, shows that watercourse's database
 * record, then loads, thins, judges and graphs its line. The graph panel repaints from Graf_linie
 * and Graf_useky, which only Graf_vyska, Hodnoceni_Useku and Graf_smaz change.
 */
#include "Vantric.h"

#include "datastore.h"
#include "evaluation.h"
#include "kept_dialogs.h"
#include "numparse.h"
#include "paths.h"
#include "profile_graph.h"
#include "status_bar.h"
#include "tell.h"
#include "text.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/settings.h>

// The ids are drawn from wxNewId during static initialisation, so their values are only known at
// run time; controls and Bind calls refer to them by name.
const long Vantric::ID_BUTTON1 = wxNewId();
const long Vantric::ID_BUTTON2 = wxNewId();
const long Vantric::ID_CHOICE1 = wxNewId();
const long Vantric::ID_TEXTCTRL1 = wxNewId();
const long Vantric::ID_CHOICE2 = wxNewId();
const long Vantric::ID_CHOICE3 = wxNewId();
const long Vantric::ID_CHOICE4 = wxNewId();
const long Vantric::ID_CHOICE5 = wxNewId();
const long Vantric::ID_STATICTEXT1 = wxNewId();
const long Vantric::ID_STATICTEXT2 = wxNewId();
const long Vantric::ID_STATICTEXT3 = wxNewId();
const long Vantric::ID_STATICTEXT4 = wxNewId();
const long Vantric::ID_STATICTEXT5 = wxNewId();
const long Vantric::ID_TEXTCTRL2 = wxNewId();
const long Vantric::ID_CHOICE6 = wxNewId();
const long Vantric::ID_STATICTEXT6 = wxNewId();
const long Vantric::ID_BUTTON3 = wxNewId();
const long Vantric::ID_PANEL2 = wxNewId();
const long Vantric::ID_PANEL3 = wxNewId();
const long Vantric::ID_STATUSBAR1 = wxNewId();
const long Vantric::ID_MENUITEM1 = wxNewId();
const long Vantric::idMenuAbout = wxNewId();
const long Vantric::idMenuO_projektu = wxNewId();

// The table is empty: every handler is attached with Bind in the constructor instead.
wxBEGIN_EVENT_TABLE(Vantric, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// Every choice is 140 by 25 pixels and each item passes through tr before it is appended. An empty
// list, as for Choice5, leaves the control empty until SeznamHLGP_ID_v_Umori fills it.
wxChoice* make_choice(wxWindow* parent, long id, const wxPoint& pos, const char* name,
                      std::initializer_list<const char*> items)
{
    auto* c = new wxChoice(parent, id, pos, wxSize(140, 25), 0, nullptr, 0, wxDefaultValidator, wxASCII_STR(name));
    for (const char* item : items)
        c->Append(tr(item));
    return c;
}

wxStaticText* make_label(wxWindow* parent, long id, const char* text, const wxPoint& pos, const char* name)
{
    return new wxStaticText(parent, id, tr(text), pos, wxDefaultSize, 0, wxASCII_STR(name));
}

// Buttons take the same 140 by 25 size as the choices, so they line up with them in the bottom
// panel.
wxButton* make_button(wxWindow* parent, long id, const char* text, const wxPoint& pos, const char* name)
{
    return new wxButton(parent, id, tr(text), pos, wxSize(140, 25), 0, wxDefaultValidator, wxASCII_STR(name));
}

} // namespace

namespace {

// A loader already begun at program start for the same UTF-8 store path is reused, so its work is
// not repeated. Otherwise a new loader is made from the store's file list, so the result is never
// null.
std::shared_ptr<mapview::StoreLoader> start_loader(const wxString& store)
{
    // Begun when the program started, or now.
    if (auto early = mapview::take_early_loader(to_utf8(store)))
        return early;
    return std::make_shared<mapview::StoreLoader>(mapview::StoreLoader::files_of(to_utf8(store)));
}

} // namespace

// The store loader is started before any control exists, so reading overlaps the window's
// construction. If no map can be read, the constructor returns early with an error, and
// storeLoader->database is not called, so Databaze stays unfilled.
Vantric::Vantric(wxWindow* parent, wxWindowID)
{
    // A data store in the working directory is read in worker threads from here on,
    // while the window is built; the steps below take what they need from the reading.
    const wxString storeInWorkingDir = join_path(wxGetCwd(), datastore::store_folder_name());
    if (wxDirExists(storeInWorkingDir))
        storeLoader = start_loader(storeInWorkingDir);

    // 1. The frame.
    Create(parent, wxID_ANY, tr("Vantric"), wxDefaultPosition, wxDefaultSize,
           wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, wxASCII_STR("wxID_ANY"));
    // This is only the starting size; SetSizerAndFit in step 9 then fits the frame to what the
    // sizers need.
    SetClientSize(wxSize(1000, 700));
    Move(wxPoint(0, 0));

    // 2. The bottom panel and its controls, in tab order.
    Panel_bottom = new wxPanel(this, ID_PANEL2, wxPoint(0, 0), wxSize(1000, 200),
                               wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, wxASCII_STR("ID_PANEL2"));
    Panel_bottom->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    // The zoom buttons, Choice4, Choice5, their labels and TextCtrl2 are created but hidden.
    // Zobraz_tok still sets Choice4 and Choice5 and reads them back.
    zoomOutButton = make_button(Panel_bottom, ID_BUTTON1, "Zoom Out", wxPoint(15, 160), "ID_BUTTON1");
    zoomOutButton->Hide();
    Button2 = make_button(Panel_bottom, ID_BUTTON2, "Zobraz tok", wxPoint(350, 160), "ID_BUTTON2");
    // Transformace passes Choice1's selection index, not its text, to evaluation::thin_line; index
    // 0 is "Original".
    Choice1 = make_choice(Panel_bottom, ID_CHOICE1, wxPoint(350, 120), "ID_CHOICE1",
                          {"Original", "50", "100", "250", "500"});
    Choice1->SetSelection(0);
    TextCtrl1 = new wxTextCtrl(Panel_bottom, ID_TEXTCTRL1, wxEmptyString, wxPoint(550, 15), wxSize(430, 170),
                               wxTE_MULTILINE, wxDefaultValidator, wxASCII_STR("ID_TEXTCTRL1"));
    // For each limit choice, index 0 is "---". Hodnoceni_Useku passes the text of all three
    // choices to read_limits, and the index only for the head and power choices.
    Min_Qa = make_choice(Panel_bottom, ID_CHOICE2, wxPoint(350, 50), "ID_CHOICE2",
                         {"---", "0.1", "0.2", "0.3", "0.4", "0.5"});
    Min_Qa->SetSelection(0);
    Min_spad = make_choice(Panel_bottom, ID_CHOICE3, wxPoint(350, 15), "ID_CHOICE3", {"---", "1", "2", "3", "4", "5"});
    Min_spad->SetSelection(0);
    // Zobraz_tok selects a code here from the parsed line name, and SeznamHLGP_ID_v_Umori maps the
    // selected code to its basin folder.
    Choice4 = make_choice(Panel_bottom, ID_CHOICE4, wxPoint(15, 40), "ID_CHOICE4",
                          {"101", "102", "103", "104", "105", "106", "107", "108", "109", "110", "111",
                           "112", "113", "114", "115", "201", "202", "203", "204", "401", "402", "403",
                           "404", "410", "411", "412", "413", "414", "415", "416", "421"});
    Choice4->Hide();
    Choice5 = make_choice(Panel_bottom, ID_CHOICE5, wxPoint(15, 100), "ID_CHOICE5", {});
    Choice5->Hide();
    StaticText1 = make_label(Panel_bottom, ID_STATICTEXT1, "Úmoří", wxPoint(15, 15), "ID_STATICTEXT1");
    StaticText1->Hide();
    StaticText2 = make_label(Panel_bottom, ID_STATICTEXT2, "HLGP_ID", wxPoint(15, 75), "ID_STATICTEXT2");
    StaticText2->Hide();
    StaticText3 = make_label(Panel_bottom, ID_STATICTEXT3, "Délka úseku", wxPoint(180, 125), "ID_STATICTEXT3");
    StaticText4 = make_label(Panel_bottom, ID_STATICTEXT4, "Min. Qa [m3/s]", wxPoint(180, 55), "ID_STATICTEXT4");
    StaticText5 = make_label(Panel_bottom, ID_STATICTEXT5, "Min. spád [m]", wxPoint(180, 20), "ID_STATICTEXT5");
    TextCtrl2 = new wxTextCtrl(Panel_bottom, ID_TEXTCTRL2, tr("0.15"), wxPoint(176, 160), wxDefaultSize, 0,
                               wxDefaultValidator, wxASCII_STR("ID_TEXTCTRL2"));
    TextCtrl2->Hide();
    Min_HydroPotenc = make_choice(Panel_bottom, ID_CHOICE6, wxPoint(350, 85), "ID_CHOICE6",
                                  {"---", "1", "2", "3", "4", "5"});
    Min_HydroPotenc->SetSelection(0);
    StaticText6 = make_label(Panel_bottom, ID_STATICTEXT6, "Min. energ. potenc. [kW]", wxPoint(180, 90),
                             "ID_STATICTEXT6");
    zoomInButton = make_button(Panel_bottom, ID_BUTTON3, "Zoom In", wxPoint(15, 130), "ID_BUTTON3");
    zoomInButton->Hide();

    // 3. The graph panel.
    Panel_top_right = new wxPanel(this, ID_PANEL3, wxPoint(500, 200), wxSize(500, 500),
                                  wxTAB_TRAVERSAL | wxFULL_REPAINT_ON_RESIZE, wxASCII_STR("ID_PANEL3"));
    Panel_top_right->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_MENU));
    // The graph is drawn by the panel itself at every repaint, so that it stays.
    Panel_top_right->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // OnGrafPaint is a member of the frame bound on the panel, so it paints Panel_top_right from
    // the frame's Graf_linie and Graf_useky.
    Panel_top_right->Bind(wxEVT_PAINT, &Vantric::OnGrafPaint, this);

    // 4. The status bar.
    StatusBar1 = status_bar(this, ID_STATUSBAR1);

    // 5. The menus.
    MenuBar1 = new wxMenuBar();
    Menu1 = new wxMenu();
    MenuItem3 = new wxMenuItem(Menu1, ID_MENUITEM1, tr("Databáze"), wxEmptyString, wxITEM_NORMAL);
    Menu1->Append(MenuItem3);
    MenuBar1->Append(Menu1, tr("Menu"));
    Menu2 = new wxMenu();
    MenuItem1 = new wxMenuItem(Menu2, idMenuAbout, tr("O programu"), wxEmptyString, wxITEM_NORMAL);
    Menu2->Append(MenuItem1);
    MenuItem2 = new wxMenuItem(Menu2, idMenuO_projektu, tr("O projektu"), wxEmptyString, wxITEM_NORMAL);
    Menu2->Append(MenuItem2);
    MenuBar1->Append(Menu2, tr("Nápověda"));
    SetMenuBar(MenuBar1);

    // 6. The folder dialog for the data store, kept for the window's life (deleted with it).
    DirDialog1 = make_kept_dir_dialog(tr("Zvolte složku, v níž je uméstěn datový sklad."));

    // 7. Handlers.
    Bind(wxEVT_BUTTON, &Vantric::OnUkaz_zmenuClick, this, ID_BUTTON2);
    // A programmatic SetStringSelection sends no wxEVT_CHOICE, so Zobraz_tok calls
    // SeznamHLGP_ID_v_Umori itself instead of relying on this handler.
    Bind(wxEVT_CHOICE, &Vantric::OnSkupinaVTSelect, this, ID_CHOICE4);
    Bind(wxEVT_MENU, &Vantric::O_Databazi, this, ID_MENUITEM1);
    Bind(wxEVT_MENU, &Vantric::OnAboutSelected, this, idMenuAbout);
    Bind(wxEVT_MENU, &Vantric::OnO_ProjektuSelected, this, idMenuO_projektu);

    // 8. The map canvas.
    bitmap = new MyBufferedBitmap(this, wxID_ANY, wxBitmap(1, 1), wxDefaultPosition, wxSize(500, 300),
                                  wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE);

    // 9. Sizers.
    sizer1 = new wxBoxSizer(wxVERTICAL);
    sizer2 = new wxBoxSizer(wxHORIZONTAL);
    // The canvas and the graph panel share the top row equally (proportion 1 each). The bottom
    // panel has proportion 0, so it keeps its height and only stretches sideways.
    sizer2->Add(bitmap, 1, wxALL | wxEXPAND, 5);
    sizer2->Add(Panel_top_right, 1, wxALL | wxEXPAND, 5);
    sizer1->Add(sizer2, 1, wxALL | wxEXPAND, 10);
    sizer1->Add(Panel_bottom, 0, wxLEFT | wxRIGHT | wxTOP | wxEXPAND, 10);
    SetSizerAndFit(sizer1);

    // 10. The data store: "ZNT_SKLAD" in the working directory, or the folder the user picks.
    myDIRPath = storeInWorkingDir;
    if (!wxDirExists(myDIRPath)) {
        DirDialog1->ShowModal();
        // If the dialog is cancelled, GetPath gives an empty path, which later steps read as "no
        // store".
        myDIRPath = DirDialog1->GetPath();
    }
    // A loader is started here only when the path differs from the working-directory store or none
    // was started at 667. For example, when the store is in the working directory, the loader from
    // 667 is kept. When the user picked another folder, a new loader starts, and an empty path
    // leaves storeLoader null.
    if (myDIRPath != storeInWorkingDir || !storeLoader)
        storeLoader = myDIRPath.empty() ? nullptr : start_loader(myDIRPath);

    // 11. The map image. With no folder chosen there is nothing to read.
    wxLogNull quiet; // the notices below are the only ones the user sees
    bool mapLoaded = false;
    if (!myDIRPath.empty()) {
        myMapPath = datastore::map_path(myDIRPath);
        // load_map runs only when the file exists. It needs storeLoader, which is non-null
        // whenever myDIRPath is non-empty, because 667 or 772 then set it.
        mapLoaded = wxFileExists(myMapPath) && load_map();
    }
    if (!mapLoaded) {
        CR_Image = mapview::MapImage();
        tell::error(utf8("Failed to load image"));
        return;
    }

    // 12. The database table.
    if (!storeLoader->database(Databaze))
        TextCtrl1->AppendText(utf8("Problem pri nacteni databaze /n"));
}

// This method depends on step 11 having set myMapPath and on storeLoader being non-null. An Ok
// status takes the loader's pyramid; Unsupported falls back to the toolkit's JPEG loader; any
// other status fails.
bool Vantric::load_map()
{
    // The map's first picture (reduced, for a large map) is all the window waits for;
    // the whole map comes to the canvas when it is built.
    const mapview::StoreLoader::FirstMap first = storeLoader->first_map();
    if (first.status == mapview::DecodeStatus::Ok) {
        CR_Image = mapview::MapImage(first.pyramid);
        return true;
    }
    if (first.status != mapview::DecodeStatus::Unsupported)
        return false;
    // A JPEG image that only the toolkit's loader reads (CMYK colours): read by it.
    wxImage image;
    if (!image.LoadFile(myMapPath, wxBITMAP_TYPE_JPEG))
        return false;
    CR_Image = mapview::MapImage(std::make_shared<mapview::MapPyramid>(mapview::MapPyramid::from_image(image)));
    return CR_Image.IsOk();
}

// Only the kept dialog is deleted here. The controls and the canvas are child windows, which wx
// destroys with the frame.
Vantric::~Vantric() { delete DirDialog1; }

// The order matters. use_loader must come first, so that CestyReky can take the lines the loader
// already listed and SetMap treats the map as the loader's, whose whole version later replaces the
// first picture. With a null storeLoader, the canvas reads the line files itself, and an empty
// myDIRPath makes CestyReky do nothing.
void Vantric::init_func()
{
    bitmap->use_loader(storeLoader);
    bitmap->CestyReky(myDIRPath);
    bitmap->SetMap(CR_Image); // shared with the canvas; an empty map when none was loaded
    Layout();
    tell::notice("Aktuálně používáte program ZNT ver. 1.0! \n\nTato verze obsahuje data pouze pro povodí řeky Otavy.");
}

void Vantric::O_Databazi(wxCommandEvent&)
{
    tell::help("O databázi...",
               "V současné době je databáze zpracována pouze pro povodí řeky Otavy. Z toho důvodu je možné "
               "analýzu sklonů provádět pouze pro vodní toky v tomto povodí. \n\nDatabáze pro celé území ČR "
               "bude doplněna v průběhu roku 2024.");
}

void Vantric::OnAboutSelected(wxCommandEvent&)
{
    tell::help("O programu...",
               "ZNT je koncipován jako podpůrný software, který má uživatelům pomáhat s vyhledáváním úseků na "
               "vodních tocích (VT) potenciálně vhodných k výstavbě pico – vodních elektráren (Pico-VE). "
               "Analýza je provedena na základě uživatelem definovaných ukazatelů (minimální spád, minimální "
               "roční průtok, minimální hydroenergetický potenciál).\n\nSoftware je samostatně spustitelnou "
               "aplikací využívající přiloženého datového skladu.\n\n Verze programu: 1.0 (leden 2024)");
}

void Vantric::OnO_ProjektuSelected(wxCommandEvent&)
{
    tell::help("O projektu...",
               "Projekt Velunor Program na podporu aplikovaného výzkumu, experimentálního vývoje a inovací "
               "Kalista XA40445566Se zaměřuje na využití tzv. „nejmenších“ vodních elektráren, s výkonem do "
               "5 kW (případně i vyšším) a stanovení jejich hydroenergetického potenciálu (HP) z pohledu "
               "efektu realizace a nákladů v současných a predikovaných podmínkách ČR za předpokladu "
               "enviromentální bonifikace. Projekt se soustředí na HP na stávajících a bývalých objektech "
               "vodních mlýnů, na nově vytipovaných nevyužívaných lokalitách a na vybudovaných stupních v "
               "extravilánu i intravilánu drobných vodních toků (DVT) a významných vodních toků (VT) dle "
               "vyhlášky č. 178/2012.");
}

// ---- "Zobraz tok" -----------------------------------------------------------

void Vantric::OnUkaz_zmenuClick(wxCommandEvent&)
{
    // Zobraz_tok runs under tell::guarded with this text as its failure message.
    tell::guarded([this] { Zobraz_tok(); }, utf8("Tok se nepodarilo zobrazit."));
}

// The canvas's SelectedRiverPath drives this method; it is "NA" until the first click on the map.
void Vantric::Zobraz_tok()
{
    const wxString path = bitmap->SelectedRiverPath;
    if (path == wxASCII_STR("NA")) {
        tell::notice("Neni vybran zadny tok.");
        return;
    }
    // After a click that found no watercourse the path holds a text, which goes the
    // same road: its HLGP_ID text has letters, so the record looked up is that of 0.
    const datastore::LineName name = datastore::parse_line_name(path);
    // The HLGP_ID list is rebuilt for the selected basin before the ID is selected in it, because
    // otherwise Choice5 would still hold the previous basin's IDs.
    Choice4->SetStringSelection(name.basin_code);
    SeznamHLGP_ID_v_Umori();
    Choice5->SetStringSelection(name.hlgp_text);

    // This must run before Hodnoceni_Useku, because it sets Qa_zvoleny_tok, or zeroes it when no
    // record is found.
    Info_o_HLGP_ID(name.hlgp_text);

    // That text names no line file: nothing is read, whatever file may bear the name.
    if (path == utf8("Nepodarilo se najit")) {
        TextCtrl1->AppendText(evaluation::line_notice());
        Graf_smaz();
        return;
    }
    // An empty matrix means load_line failed, and nacti_linii has already appended the notice, so
    // only the graph is cleared here.
    arma::mat line = nacti_linii(path);
    if (line.is_empty()) {
        Graf_smaz();
        return;
    }
    // Thinning by Choice1's step can leave no rows; that case gets the line notice and an empty
    // graph.
    line = Transformace(line);
    if (line.n_rows == 0) {
        TextCtrl1->AppendText(evaluation::line_notice());
        Graf_smaz();
        return;
    }
    // Graf_vyska clears the green stretches and Hodnoceni_Useku sets them, so swapping these two
    // calls would wipe the result. Update paints the queued refresh at once.
    Graf_vyska(line);
    Hodnoceni_Useku(line);
    Panel_top_right->Update();
}

void Vantric::Info_o_HLGP_ID(wxString HLGP_ID)
{
    // c_atoi turns the HLGP_ID text into the number looked up in Databaze, the table step 12 read.
    const evaluation::Record r = evaluation::find_record(Databaze, c_atoi(HLGP_ID));
    if (r.found) {
        // ChangeValue replaces the text without a text event; the notices and the judgement that
        // follow are appended after the record.
        TextCtrl1->ChangeValue(r.text);
        Qa_zvoleny_tok = r.qa;
    } else {
        // Neither the previous stretch's record nor its Qa belongs to this one.
        TextCtrl1->ChangeValue(evaluation::no_record_notice(HLGP_ID));
        Qa_zvoleny_tok = 0;
    }
}

arma::mat Vantric::nacti_linii(wxString path)
{
    arma::mat line;
    if (!evaluation::load_line(path, line))
        TextCtrl1->AppendText(evaluation::line_notice());
    return line;
}

// Choice1's selected index, where 0 is "Original", chooses how the line is thinned.
arma::mat Vantric::Transformace(arma::mat line) { return evaluation::thin_line(std::move(line), Choice1->GetSelection()); }

// Only the line is stored and the old green stretches are dropped; Refresh just queues the panel's
// repaint.
void Vantric::Graf_vyska(arma::mat Linie_Sklonu)
{
    Graf_linie = std::move(Linie_Sklonu);
    Graf_useky.clear();
    Panel_top_right->Refresh();
}

void Vantric::Graf_Osy_XY(wxDC& dc, const arma::mat& Linie_Sklonu)
{
    profile::draw_axes(dc, Linie_Sklonu, Panel_top_right->GetSize());
}

// The line is a copy: head_and_power works on it with the selected watercourse's Qa, and
// Graf_linie, stored earlier, is not changed. judge returns text for TextCtrl1 and the green
// stretches for the graph.
void Vantric::Hodnoceni_Useku(arma::mat line)
{
    evaluation::head_and_power(line, Qa_zvoleny_tok);
    const evaluation::Limits limits =
        evaluation::read_limits(Min_Qa->GetStringSelection(), Min_spad->GetStringSelection(), Min_spad->GetSelection(),
                                Min_HydroPotenc->GetStringSelection(), Min_HydroPotenc->GetSelection());
    const evaluation::Judgement j = evaluation::judge(line, Qa_zvoleny_tok, limits);
    if (!j.text.empty())
        TextCtrl1->AppendText(j.text);
    Graf_useky = j.green;
    Panel_top_right->Refresh();
}

void Vantric::Graf_smaz()
{
    // Emptying Graf_linie makes profile::drawable fail, so the next paint shows only the
    // background.
    Graf_linie.reset();
    Graf_useky.clear();
    Panel_top_right->Refresh();
}

void Vantric::OnGrafPaint(wxPaintEvent&)
{
    // The buffered DC paints the whole panel at once, which the panel's wxBG_STYLE_PAINT requires.
    wxAutoBufferedPaintDC dc(Panel_top_right);
    // Silent: a paint shows what it could draw; the request that made the graph said
    // what failed.
    tell::quietly([&] {
        const wxSize size = Panel_top_right->GetSize();
        // The panel is cleared first, so a panel without a drawable line shows just its
        // background. The axes, the profile and then the green stretches are drawn over it, in
        // that order.
        profile::clear(dc, Panel_top_right->GetBackgroundColour());
        if (!profile::drawable(Graf_linie))
            return;
        Graf_Osy_XY(dc, Graf_linie);
        profile::draw_profile(dc, Graf_linie, size);
        profile::draw_segments(dc, Graf_linie, Graf_useky, size);
    });
}

// The files are listed in the folder of the basin code selected in Choice4, or in the store folder
// itself when no code is selected. Each file name yields one HLGP_ID text.
void Vantric::SeznamHLGP_ID_v_Umori()
{
    wxArrayString ids;
    if (!myDIRPath.empty()) {
        const int sel = Choice4->GetSelection();
        const wxString code = sel == wxNOT_FOUND ? wxString() : Choice4->GetString(static_cast<unsigned>(sel));
        const wxString folder = code.empty() ? myDIRPath : datastore::basin_folder(myDIRPath, code);
        for (const wxString& f : list_files(folder))
            ids.Add(datastore::parse_line_name(f).hlgp_text);
    }
    // Choice5 is cleared in every case, so an empty path or folder leaves it empty and without a
    // selection. Otherwise its first ID is selected.
    Choice5->Clear();
    if (!ids.empty()) {
        Choice5->Append(ids);
        Choice5->SetSelection(0);
    }
}

void Vantric::OnSkupinaVTSelect(wxCommandEvent&)
{
    // This is the same rebuild as in Zobraz_tok, under tell::guarded with its own failure message.
    tell::guarded([this] { SeznamHLGP_ID_v_Umori(); }, utf8("Seznam toku se nepodarilo nacist."));
}

void Vantric::Graf_poloha(arma::mat)
{
    // This draws through a wxClientDC straight onto the canvas, outside the canvas's paint
    // handler. The line is 5 pixels wide, green, from (0,0) to (300,300) in client coordinates.
    wxClientDC dc(bitmap);
    dc.SetPen(wxPen(wxColour(0, 255, 0), 5, wxPENSTYLE_SOLID));
    dc.DrawLine(0, 0, 300, 300);
}

void Vantric::Nactidata(wxString) {}

int Vantric::Pocet_radku(wxString FilePath) { return evaluation::count_text_lines(FilePath); }
