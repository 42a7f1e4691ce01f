/*
 * Builds the suite's main frame and sends each of its actions to the right window. The constructor
 * lays out a fixed-size frame with a background picture, four picture buttons, menus, a status bar
 * and a kept folder dialog, then binds every handler and finally sets myDIRPath. Buttons 1 to 4
 * and File items ID_MENUITEM1 to ID_MENUITEM4 share the same four handlers. Three handlers open
 * Vyber, Dimenz or prosazovani as new top-level windows, and the Vyber and prosazovani windows get
 * myDIRPath before they are shown. The fourth handler opens the catalogue document with
 * open_document, and the destructor deletes the frame's DirDialog1.
 */
#include "TarvellaMain.h"

#include "Dimenz.h"
#include "Vyber.h"
#include "documents.h"
#include "kept_dialogs.h"
#include "paths.h"
#include "pictures.h"
#include "prosazovani.h"
#include "tarvella_texty.h"
#include "status_bar.h"
#include "tell.h"
#include "text.h"

#include <wx/image.h>

// For short_f only the toolkit version string is returned; long_f on Windows gives that string
// followed by "-Windows-Unicode build".
wxString wxbuildinfo(wxbuildinfoformat format)
{
    wxString wxbuild(wxVERSION_STRING);
    // On a platform that is neither MSW nor UNIX, long_f appends only "-Unicode build".
    if (format == long_f) {
#if defined(__WXMSW__)
        wxbuild << wxASCII_STR("-Windows");
#elif defined(__UNIX__)
        wxbuild << wxASCII_STR("-Linux");
#endif
        wxbuild << wxASCII_STR("-Unicode build");
    }
    return wxbuild;
}

// wxNewId runs during static initialisation and gives each constant its own value; the constructor
// uses them to create controls and to Bind handlers.
const long TarvellaFrame::ID_BITMAPBUTTON4 = wxNewId();
const long TarvellaFrame::ID_BITMAPBUTTON3 = wxNewId();
const long TarvellaFrame::ID_BITMAPBUTTON2 = wxNewId();
const long TarvellaFrame::ID_BITMAPBUTTON1 = wxNewId();
const long TarvellaFrame::ID_STATICBITMAP1 = wxNewId();
const long TarvellaFrame::ID_MENUITEM1 = wxNewId();
const long TarvellaFrame::ID_MENUITEM2 = wxNewId();
const long TarvellaFrame::ID_MENUITEM3 = wxNewId();
const long TarvellaFrame::ID_MENUITEM4 = wxNewId();
const long TarvellaFrame::idMenuQuit = wxNewId();
const long TarvellaFrame::idMenuAbout = wxNewId();
const long TarvellaFrame::idMenuOProjektu = wxNewId();
const long TarvellaFrame::ID_STATUSBAR1 = wxNewId();

// The table is empty because every handler is connected with Bind in the constructor.
wxBEGIN_EVENT_TABLE(TarvellaFrame, wxFrame)
wxEND_EVENT_TABLE()

namespace {

// Turns compiled-in XPM data into a bitmap through wxImage; the background and both states of
// every button use it.
wxBitmap obrazek(const char* const* xpm) { return wxBitmap(wxImage(xpm)); }

} // namespace

TarvellaFrame::TarvellaFrame(wxWindow* parent, wxWindowID id)
{
    // 1. The frame.
    Create(parent, id, tr("Kelvora (QVN)"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("id"));

    // 2. A fixed size: the frame that holds a client area of 925 x 710; the menu bar
    // and the status bar then take their room inside it.
    SetClientSize(wxSize(925, 710));
    // After SetClientSize, GetSize is the whole outer frame with its decorations, so pinning the
    // minimum and maximum to it stops the user from resizing.
    const wxSize pevna = GetSize();
    SetMinSize(pevna);
    SetMaxSize(pevna);

    // 3.-4. The background and the four picture buttons over it. A sibling made later
    // is drawn above one made earlier, so the background comes first.
    StaticBitmap1 = new wxStaticBitmap(this, ID_STATICBITMAP1, wxNullBitmap, wxPoint(0, 0), wxSize(925, 660),
                                       wxBORDER_SIMPLE, wxASCII_STR("ID_STATICBITMAP1"));
    StaticBitmap1->SetBitmap(obrazek(pozadi_xpm));

    // Each button is 200 x 275 at y = 192; with x at 62, 262, 462 and 662 they sit side by side
    // without overlapping, because each one ends where the next begins.
    auto tlacitko = [&](long bid, const char* name, int x, const char* const* normal, const char* const* stisknute) {
        auto* b = new wxBitmapButton(this, bid, wxNullBitmap, wxPoint(x, 192), wxSize(200, 275),
                                     wxBU_AUTODRAW | wxTRANSPARENT_WINDOW, wxDefaultValidator, wxASCII_STR(name));
        b->SetBitmapLabel(obrazek(normal));
        b->SetBitmapPosition(wxLEFT);
        // The pressed bitmap is what the button shows while it is held down; the label bitmap
        // shows otherwise.
        b->SetBitmapPressed(obrazek(stisknute));
        return b;
    };
    // The buttons are made from 4 down to 1, and this creation order is also the order of sibling
    // stacking and keyboard traversal.
    BitmapButton4 = tlacitko(ID_BITMAPBUTTON4, "ID_BITMAPBUTTON4", 662, tlac_4a_xpm, tlac_4b_xpm);
    BitmapButton3 = tlacitko(ID_BITMAPBUTTON3, "ID_BITMAPBUTTON3", 462, tlac_3a_xpm, tlac_3b_xpm);
    BitmapButton2 = tlacitko(ID_BITMAPBUTTON2, "ID_BITMAPBUTTON2", 262, tlac_2a_xpm, tlac_2b_xpm);
    BitmapButton1 = tlacitko(ID_BITMAPBUTTON1, "ID_BITMAPBUTTON1", 62, tlac_1a_xpm, tlac_1b_xpm);

    // 5. The menus.
    wxMenuBar* MenuBar1 = new wxMenuBar();
    wxMenu* Menu1 = new wxMenu();
    MenuItem6 = new wxMenuItem(Menu1, ID_MENUITEM1, tr("Výběr opatření"), tr("Access to measure selection"),
                               wxITEM_NORMAL);
    Menu1->Append(MenuItem6);
    MenuItem3 = new wxMenuItem(Menu1, ID_MENUITEM2, tr("Dimenzování opatření"), tr("Access to dimensioning"),
                               wxITEM_NORMAL);
    Menu1->Append(MenuItem3);
    MenuItem4 = new wxMenuItem(Menu1, ID_MENUITEM3, tr("Katalog prosazování"),
                               tr("Access to the enforcement selection"), wxITEM_NORMAL);
    Menu1->Append(MenuItem4);
    MenuItem7 = new wxMenuItem(Menu1, ID_MENUITEM4, tr("Katalog opatření"), tr("catalog of measures"),
                               wxITEM_NORMAL);
    Menu1->Append(MenuItem7);
    // The text after the tab is shown as the item's accelerator.
    wxMenuItem* MenuItem5 = new wxMenuItem(Menu1, idMenuQuit, tr("Ukončit\tAlt-F4"), tr("Quit the application"),
                                           wxITEM_NORMAL);
    Menu1->Append(MenuItem5);
    MenuBar1->Append(Menu1, tr("&File"));
    wxMenu* Menu2 = new wxMenu();
    wxMenuItem* MenuItem2 = new wxMenuItem(Menu2, idMenuAbout, tr("O Programu\tF1"),
                                           tr("Show info about this application"), wxITEM_NORMAL);
    Menu2->Append(MenuItem2);
    wxMenuItem* MenuItem1 = new wxMenuItem(Menu2, idMenuOProjektu, tr("O Projektu"),
                                           tr("Show info about the project"), wxITEM_NORMAL);
    Menu2->Append(MenuItem1);
    MenuBar1->Append(Menu2, tr("Nápověda"));
    SetMenuBar(MenuBar1);

    // 6. The status bar: one field, no size grip.
    StatusBar1 = status_bar(this, ID_STATUSBAR1);

    // 7. The catalogue folder dialog, kept for the window's life (deleted with it).
    DirDialog1 = make_kept_dir_dialog(tr("Zvolte složku v níž se nachází katalogem opatření HDV"));

    // 8. Handlers.
    Bind(wxEVT_BUTTON, &TarvellaFrame::OnBitmapButton4Click, this, ID_BITMAPBUTTON4);
    Bind(wxEVT_BUTTON, &TarvellaFrame::OnBitmapButton3Click, this, ID_BITMAPBUTTON3);
    Bind(wxEVT_BUTTON, &TarvellaFrame::OnBitmapButton2Click, this, ID_BITMAPBUTTON2);
    Bind(wxEVT_BUTTON, &TarvellaFrame::OnBitmapButton1Click, this, ID_BITMAPBUTTON1);
    // The File items reach the same handlers as the picture buttons with the same number, so both
    // entry points behave identically.
    Bind(wxEVT_MENU, &TarvellaFrame::OnBitmapButton1Click, this, ID_MENUITEM1);
    Bind(wxEVT_MENU, &TarvellaFrame::OnBitmapButton2Click, this, ID_MENUITEM2);
    Bind(wxEVT_MENU, &TarvellaFrame::OnBitmapButton3Click, this, ID_MENUITEM3);
    Bind(wxEVT_MENU, &TarvellaFrame::OnBitmapButton4Click, this, ID_MENUITEM4);
    Bind(wxEVT_MENU, &TarvellaFrame::OnQuit, this, idMenuQuit);
    Bind(wxEVT_MENU, &TarvellaFrame::OnAbout, this, idMenuAbout);
    Bind(wxEVT_MENU, &TarvellaFrame::OnOProjektu, this, idMenuOProjektu);

    // 9. The catalogue folder: "HDV" in the working directory.
    myDIRPath = join_path(wxGetCwd(), wxASCII_STR("HDV"));
}

// DirDialog1 comes from make_kept_dir_dialog and is deleted only here.
TarvellaFrame::~TarvellaFrame() { delete DirDialog1; }

// Close(false) sends a close event that a handler may veto, rather than forcing the frame shut.
void TarvellaFrame::OnQuit(wxCommandEvent&) { Close(false); }

void TarvellaFrame::OnAbout(wxCommandEvent&)
{
    tell::help(O_PROGRAMU_TITULEK, O_PROGRAMU_TEXT);
}

void TarvellaFrame::OnOProjektu(wxCommandEvent&)
{
    tell::help(O_PROJEKTU_TITULEK, O_PROJEKTU_TEXT);
}

void TarvellaFrame::OnBitmapButton1Click(wxCommandEvent&)
{
    // With a null parent the new window is top-level and is not tracked by this frame, so each
    // click opens another one; the path is copied in before Show.
    Vyber* okno = new Vyber(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    okno->myDIRPath = myDIRPath;
    okno->Show(true);
}

void TarvellaFrame::OnBitmapButton2Click(wxCommandEvent&)
{
    // Dimenz receives no catalogue folder from this frame.
    Dimenz* okno = new Dimenz(nullptr, 1);
    okno->Show(true);
}

void TarvellaFrame::OnBitmapButton3Click(wxCommandEvent&)
{
    prosazovani* okno = new prosazovani(nullptr, 1, wxDefaultPosition, wxDefaultSize);
    okno->myDIRPath = myDIRPath;
    okno->Show(true);
}

void TarvellaFrame::OnBitmapButton4Click(wxCommandEvent&)
{
    // Both strings are locals, so whatever open_document leaves in them is dropped when the
    // handler returns.
    wxString myFILE, myPath;
    open_document(myDIRPath, myFILE, myPath, DirDialog1, utf8(KATALOG_DOKUMENT), utf8(KATALOG_NENALEZEN));
}
