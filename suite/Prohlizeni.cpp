/*
 * Builds a fixed, read-only description frame at 1400 x 900, placed at (40, 40). It holds a choice
 * of nine measure entries, seven borderless multiline texts from prohlizeni_texty inside titled
 * boxes, and a notebook of three picture pages. The event table is empty and nothing is bound, so
 * picking an entry in the choice changes no text. Every bitmap starts as wxNullBitmap.
 */
#include "Prohlizeni.h"

#include "prohlizeni_texty.h"
#include "text.h"

#include <wx/font.h>
#include <wx/settings.h>

#include <string>

// Ids are drawn from wxNewId at start-up. Only the constructor uses them, to create the controls.
const long Prohlizeni::ID_STATICBOX8 = wxNewId();
const long Prohlizeni::ID_CHOICE1 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL7 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL6 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL5 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL4 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL3 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL2 = wxNewId();
const long Prohlizeni::ID_TEXTCTRL1 = wxNewId();
const long Prohlizeni::ID_STATICBOX3 = wxNewId();
const long Prohlizeni::ID_STATICBOX2 = wxNewId();
const long Prohlizeni::ID_STATICBOX6 = wxNewId();
const long Prohlizeni::ID_STATICBOX4 = wxNewId();
const long Prohlizeni::ID_STATICBOX5 = wxNewId();
const long Prohlizeni::ID_STATICBOX1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP2 = wxNewId();
const long Prohlizeni::ID_PANEL1 = wxNewId();
const long Prohlizeni::ID_STATICBITMAP3 = wxNewId();
const long Prohlizeni::ID_PANEL2 = wxNewId();
const long Prohlizeni::ID_NOTEBOOK1 = wxNewId();

// No handler is attached anywhere, so the window reacts only through the default behaviour of its
// controls.
wxBEGIN_EVENT_TABLE(Prohlizeni, wxFrame)
wxEND_EVENT_TABLE()

Prohlizeni::Prohlizeni(wxWindow* parent, wxWindowID, const wxPoint&, const wxSize&)
{
    // 1. The frame.
    Create(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           wxASCII_STR("wxID_ANY"));
    SetClientSize(wxSize(1400, 900));
    Move(wxPoint(40, 40));
    // One colour serves the frame, every text control and the notebook, so the borderless texts
    // blend into the window.
    const wxColour pozadi = wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVECAPTION);
    SetBackgroundColour(pozadi);

    // Only the boxes get this bold 10-point font; the texts keep their default font.
    const wxFont pismo(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, wxEmptyString);
    // Creates a titled box, translates its label and applies the shared bold font.
    auto box = [&](long id, const char* name, const char* label, wxPoint pos, wxSize size) {
        auto* b = new wxStaticBox(this, id, tr(label), pos, size, 0, wxASCII_STR(name));
        b->SetFont(pismo);
        return b;
    };
    // The texts are read-only, word-wrapped and borderless. Each value passes through tr just as a
    // label would.
    auto text = [&](long id, const char* name, const char* value, wxPoint pos, wxSize size) {
        auto* t = new wxTextCtrl(this, id, tr(value), pos, size,
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_WORDWRAP | wxBORDER_NONE, wxDefaultValidator,
                                 wxASCII_STR(name));
        t->SetBackgroundColour(pozadi);
        return t;
    };

    // 2. The controls; each text lies inside its box.
    StaticBox8 = box(ID_STATICBOX8, "ID_STATICBOX8", "Technický popis", wxPoint(30, 495), wxSize(300, 400));
    // Created with no items; the nine entries are appended below.
    Choice1 = new wxChoice(this, ID_CHOICE1, wxPoint(30, 30), wxSize(272, 24), 0, nullptr, 0, wxDefaultValidator,
                           wxASCII_STR("ID_CHOICE1"));
    // Builds the entries "Opatření 1" to "Opatření 9" as std::string, then translates each one.
    for (int k = 1; k <= 9; ++k)
        Choice1->Append(tr((std::string("Opatření ") + std::to_string(k)).c_str()));
    // Selects the first entry, so the choice never shows up empty.
    Choice1->SetSelection(0);
    // Each text sits 1 pixel right of its box's left edge and 25 below its top. For example,
    // TextCtrl1 at (31, 105) with height 370 ends at 475, inside box 3, which runs from y 80 to
    // 480.
    TextCtrl7 = text(ID_TEXTCTRL7, "ID_TEXTCTRL7", PROVOZNI_NAKLADY, wxPoint(709, 820), wxSize(343, 70));
    TextCtrl6 = text(ID_TEXTCTRL6, "ID_TEXTCTRL6", INVESTICNI_NAKLADY, wxPoint(346, 820), wxSize(343, 70));
    TextCtrl5 = text(ID_TEXTCTRL5, "ID_TEXTCTRL5", UDRZBA, wxPoint(1071, 635), wxSize(298, 253));
    TextCtrl4 = text(ID_TEXTCTRL4, "ID_TEXTCTRL4", LIMITY, wxPoint(1071, 420), wxSize(298, 172));
    TextCtrl3 = text(ID_TEXTCTRL3, "ID_TEXTCTRL3", PRINOSY, wxPoint(1071, 105), wxSize(298, 271));
    TextCtrl2 = text(ID_TEXTCTRL2, "ID_TEXTCTRL2", TECHNICKY_POPIS, wxPoint(31, 515), wxSize(298, 370));
    TextCtrl1 = text(ID_TEXTCTRL1, "ID_TEXTCTRL1", ZAKLADNI_POPIS, wxPoint(31, 105), wxSize(298, 370));
    // The boxes are created after the texts they frame, except box 8, which was made first.
    StaticBox3 = box(ID_STATICBOX3, "ID_STATICBOX3", "Základní popis", wxPoint(30, 80), wxSize(300, 400));
    StaticBox2 = box(ID_STATICBOX2, "ID_STATICBOX2", "Přínosy", wxPoint(1070, 80), wxSize(300, 300));
    StaticBox6 = box(ID_STATICBOX6, "ID_STATICBOX6", "Údržba", wxPoint(1070, 610), wxSize(300, 285));
    StaticBox4 = box(ID_STATICBOX4, "ID_STATICBOX4", "Investiční náklady", wxPoint(345, 795), wxSize(345, 100));
    StaticBox5 = box(ID_STATICBOX5, "ID_STATICBOX5", "Provozní náklady", wxPoint(708, 795), wxSize(345, 100));
    StaticBox1 = box(ID_STATICBOX1, "ID_STATICBOX1", "Limity", wxPoint(1070, 395), wxSize(300, 200));

    // 3. The notebook of picture pages (no pictures yet).
    Notebook1 = new wxNotebook(this, ID_NOTEBOOK1, wxPoint(345, 80), wxSize(710, 700), 0,
                               wxASCII_STR("ID_NOTEBOOK1"));
    // The notebook takes the same colour, so the area around the pages matches the frame.
    Notebook1->SetBackgroundColour(pozadi);
    // This bitmap is itself the first page, so the notebook sets its size, not the position and
    // default size given here.
    StaticBitmap1 = new wxStaticBitmap(Notebook1, ID_STATICBITMAP1, wxNullBitmap, wxPoint(313, 334), wxDefaultSize,
                                       wxBORDER_SIMPLE, wxASCII_STR("ID_STATICBITMAP1"));
    // Pages two and three are panels, each holding a 702 x 670 bitmap in its top-left corner. The
    // notebook is 710 x 700.
    Panel1 = new wxPanel(Notebook1, ID_PANEL1, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL1"));
    StaticBitmap2 = new wxStaticBitmap(Panel1, ID_STATICBITMAP2, wxNullBitmap, wxPoint(0, 0), wxSize(702, 670),
                                       wxBORDER_SIMPLE, wxASCII_STR("ID_STATICBITMAP2"));
    Panel2 = new wxPanel(Notebook1, ID_PANEL2, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                         wxASCII_STR("ID_PANEL2"));
    StaticBitmap3 = new wxStaticBitmap(Panel2, ID_STATICBITMAP3, wxNullBitmap, wxPoint(0, 0), wxSize(702, 670),
                                       wxBORDER_SIMPLE, wxASCII_STR("ID_STATICBITMAP3"));
    // All three pages are added with select set to false.
    Notebook1->AddPage(StaticBitmap1, tr("Schéma opatření"), false);
    Notebook1->AddPage(Panel1, tr("Příklad opatření 1"), false);
    Notebook1->AddPage(Panel2, tr("Příklad opatření 2"), false);
}

// The controls are child windows, so wx destroys them with the frame.
Prohlizeni::~Prohlizeni() {}
