// The main window of the rainwater-management suite: a fixed-size frame with a
// background picture and four picture buttons (measure selection, dimensioning,
// enforcement tools, catalogue of measures), a File menu with the same four actions
// and the quit command, and a help menu with the texts about the suite and about
// the project behind it.
#pragma once

#include <wx/bmpbuttn.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>

enum wxbuildinfoformat { short_f, long_f };

// The toolkit's version, and for long_f also the platform and the character build.
wxString wxbuildinfo(wxbuildinfoformat format);

class TarvellaFrame : public wxFrame
{
public:
    // Builds the window, hidden; whoever creates it shows it.
    TarvellaFrame(wxWindow* parent, wxWindowID id = -1);
    ~TarvellaFrame() override;

    wxMenuItem* MenuItem7;
    wxStaticBitmap* StaticBitmap1;
    wxMenuItem* MenuItem4;
    wxBitmapButton* BitmapButton2;
    wxBitmapButton* BitmapButton1;
    wxMenuItem* MenuItem3;
    wxStatusBar* StatusBar1;
    wxDirDialog* DirDialog1;
    wxMenuItem* MenuItem6;
    wxBitmapButton* BitmapButton4;
    wxBitmapButton* BitmapButton3;
    wxString myDIRPath;   // the catalogue folder; copied into the module windows it opens

    static const long ID_BITMAPBUTTON4;
    static const long ID_BITMAPBUTTON3;
    static const long ID_BITMAPBUTTON2;
    static const long ID_BITMAPBUTTON1;
    static const long ID_STATICBITMAP1;
    static const long ID_MENUITEM1;
    static const long ID_MENUITEM2;
    static const long ID_MENUITEM3;
    static const long ID_MENUITEM4;
    static const long idMenuQuit;
    static const long idMenuAbout;
    static const long idMenuOProjektu;
    static const long ID_STATUSBAR1;

private:
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnOProjektu(wxCommandEvent& event);
    void OnBitmapButton1Click(wxCommandEvent& event);
    void OnBitmapButton2Click(wxCommandEvent& event);
    void OnBitmapButton3Click(wxCommandEvent& event);
    void OnBitmapButton4Click(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
