// The measure description browser: the description of one measure (green roofs) on
// one screen, with a choice of measure that changes nothing and three picture pages.
#pragma once

#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

// A frame laid out entirely in its constructor: every control is created there and nothing
// responds to events.
class Prohlizeni : public wxFrame
{
public:
    // id, pos and size are ignored. The frame takes any free id, its own size, and moves itself to
    // (40, 40).
    Prohlizeni(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize);
    // Deletes nothing; the child controls go with the frame.
    ~Prohlizeni() override;

    // Non-owning pointers to child windows. They are set in the constructor and are valid while
    // the frame exists.
    wxStaticBitmap* StaticBitmap2;
    wxTextCtrl* TextCtrl4;
    wxStaticBox* StaticBox8;
    wxStaticBox* StaticBox5;
    wxNotebook* Notebook1;
    wxStaticBitmap* StaticBitmap1;
    wxTextCtrl* TextCtrl6;
    wxPanel* Panel1;
    wxStaticBox* StaticBox6;
    wxStaticBox* StaticBox1;
    wxStaticBox* StaticBox2;
    wxTextCtrl* TextCtrl2;
    wxStaticBox* StaticBox3;
    wxTextCtrl* TextCtrl7;
    wxTextCtrl* TextCtrl1;
    wxPanel* Panel2;
    wxTextCtrl* TextCtrl5;
    wxTextCtrl* TextCtrl3;
    wxChoice* Choice1;
    wxStaticBitmap* StaticBitmap3;
    wxStaticBox* StaticBox4;

    // Assigned by wxNewId at start-up, so they differ from one run to the next.
    static const long ID_STATICBOX8;
    static const long ID_CHOICE1;
    static const long ID_TEXTCTRL7;
    static const long ID_TEXTCTRL6;
    static const long ID_TEXTCTRL5;
    static const long ID_TEXTCTRL4;
    static const long ID_TEXTCTRL3;
    static const long ID_TEXTCTRL2;
    static const long ID_TEXTCTRL1;
    static const long ID_STATICBOX3;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX6;
    static const long ID_STATICBOX4;
    static const long ID_STATICBOX5;
    static const long ID_STATICBOX1;
    static const long ID_STATICBITMAP1;
    static const long ID_STATICBITMAP2;
    static const long ID_PANEL1;
    static const long ID_STATICBITMAP3;
    static const long ID_PANEL2;
    static const long ID_NOTEBOOK1;

private:
    // The table is empty: the class has no handlers.
    wxDECLARE_EVENT_TABLE();
};
