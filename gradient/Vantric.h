// The gradient tool's main window: map canvas, profile graph panel, the limit
// choices and the info text.
#pragma once

#include "MyBufferedBitmap.h"
#include "store_loader.h"

#include <armadillo>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <vector>

class Vantric : public wxFrame
{
public:
    Vantric(wxWindow* parent, wxWindowID id = -1);
    ~Vantric() override;

    void init_func();

    wxChoice* Choice5;
    wxStaticText* StaticText2;
    wxMenuItem* MenuItem2;
    wxStaticText* StaticText6;
    wxMenuItem* MenuItem1;
    wxButton* zoomInButton;
    wxChoice* Min_spad;
    wxStaticText* StaticText1;
    wxStaticText* StaticText3;
    wxMenu* Menu1;
    wxButton* Button2;
    wxPanel* Panel_top_right;
    wxMenuItem* MenuItem3;
    wxStaticText* StaticText5;
    wxStatusBar* StatusBar1;
    wxDirDialog* DirDialog1;
    wxChoice* Choice4;
    wxTextCtrl* TextCtrl2;
    wxButton* zoomOutButton;
    wxTextCtrl* TextCtrl1;
    wxMenuBar* MenuBar1;
    wxMenu* Menu2;
    wxStaticText* StaticText4;
    wxChoice* Min_Qa;
    wxChoice* Min_HydroPotenc;
    wxChoice* Choice1;
    wxPanel* Panel_bottom;
    wxBoxSizer* sizer1;
    wxBoxSizer* sizer2;
    // The map as read from the data store: its first picture, the whole map coming to
    // the canvas from the store's loader when it is built.
    mapview::MapImage CR_Image;
    arma::mat Databaze;
    double Qa_zvoleny_tok = 0.0;

    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_CHOICE1;
    static const long ID_TEXTCTRL1;
    static const long ID_CHOICE2;
    static const long ID_CHOICE3;
    static const long ID_CHOICE4;
    static const long ID_CHOICE5;
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT5;
    static const long ID_TEXTCTRL2;
    static const long ID_CHOICE6;
    static const long ID_STATICTEXT6;
    static const long ID_BUTTON3;
    static const long ID_PANEL2;
    static const long ID_PANEL3;
    static const long ID_STATUSBAR1;
    static const long ID_MENUITEM1;
    static const long idMenuAbout;
    static const long idMenuO_projektu;

    wxString myDIRPath;
    wxString myMapPath;
    MyBufferedBitmap* bitmap;

    // The "Zobraz tok" road.
    void Info_o_HLGP_ID(wxString HLGP_ID);
    arma::mat nacti_linii(wxString path);
    arma::mat Transformace(arma::mat line);
    void Graf_vyska(arma::mat Linie_Sklonu);
    void Graf_Osy_XY(wxDC& dc, const arma::mat& Linie_Sklonu);
    void Hodnoceni_Useku(arma::mat line);
    void SeznamHLGP_ID_v_Umori();
    // Members that nothing calls.
    void Graf_poloha(arma::mat line);
    void Nactidata(wxString path);
    int Pocet_radku(wxString FilePath);

    // What the graph panel shows: the thinned line of the last request (empty before
    // the first and after a request that found no line) and its green segments, by end
    // point. The panel draws them at every repaint.
    arma::mat Graf_linie;
    std::vector<arma::uword> Graf_useky;

private:
    // Reads the data store's files in worker threads from the moment it is found.
    std::shared_ptr<mapview::StoreLoader> storeLoader;
    // Step 11's reading of the map image as a JPEG file; false when it failed.
    bool load_map();

    void OnUkaz_zmenuClick(wxCommandEvent& event);
    void OnSkupinaVTSelect(wxCommandEvent& event);
    void OnGrafPaint(wxPaintEvent& event);
    void Zobraz_tok();
    // Drops the graph (a request that has no line to show).
    void Graf_smaz();

    void OnAboutSelected(wxCommandEvent& event);
    void OnO_ProjektuSelected(wxCommandEvent& event);
    void O_Databazi(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
