// The enforcement tools window: four questions about a rainwater-management
// project, the ranked picture grid of the 18 enforcement instruments with their
// scores, the instrument documents and the help texts.
#pragma once

#include "nastroje.h"
#include "ranked_grid.h"

#include <armadillo>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

class prosazovani : public wxFrame
{
public:
    // The id, position and size are not used: the window takes any free id, the
    // default position and its own size.
    prosazovani(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    ~prosazovani() override;

    // Opens the document of the instrument shown in grid slot opatreni + 1 (named by
    // nazvy_opatreni_[opatreni]); nothing before the first answer.
    void zobraz_opatreni(int opatreni);

    // The catalogue index (instrument number - 1) of the instrument the grid shows in
    // slot k + 1 (catalogue order before the first answer), -1 for no such slot.
    int opatreni_ve_slotu(int k) const;

    wxStaticBox* StaticBox1;
    wxStaticBox* StaticBox2;
    wxStaticBox* StaticBox3;
    wxStaticText* StaticText1;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxStaticText* StaticText4;
    wxButton* Button1;
    wxButton* Button2;
    wxButton* Button3;
    wxButton* Button4;
    wxChoice* Choice1;
    wxChoice* Choice2;
    wxChoice* Choice3;
    wxChoice* Choice4;
    wxBitmapButton* BitmapButton1;
    wxBitmapButton* BitmapButton2;
    wxBitmapButton* BitmapButton3;
    wxBitmapButton* BitmapButton4;
    wxBitmapButton* BitmapButton5;
    wxBitmapButton* BitmapButton6;
    wxBitmapButton* BitmapButton7;
    wxBitmapButton* BitmapButton8;
    wxBitmapButton* BitmapButton9;
    wxBitmapButton* BitmapButton10;
    wxBitmapButton* BitmapButton11;
    wxBitmapButton* BitmapButton12;
    wxBitmapButton* BitmapButton13;
    wxBitmapButton* BitmapButton14;
    wxBitmapButton* BitmapButton15;
    wxBitmapButton* BitmapButton16;
    wxBitmapButton* BitmapButton17;
    wxBitmapButton* BitmapButton18;
    wxStaticText* text_procenta1;
    wxStaticText* text_procenta2;
    wxStaticText* text_procenta3;
    wxStaticText* text_procenta4;
    wxStaticText* text_procenta5;
    wxStaticText* text_procenta6;
    wxStaticText* text_procenta7;
    wxStaticText* text_procenta8;
    wxStaticText* text_procenta9;
    wxStaticText* text_procenta10;
    wxStaticText* text_procenta11;
    wxStaticText* text_procenta12;
    wxStaticText* text_procenta13;
    wxStaticText* text_procenta14;
    wxStaticText* text_procenta15;
    wxStaticText* text_procenta16;
    wxStaticText* text_procenta17;
    wxStaticText* text_procenta18;
    wxMenuBar* MenuBar1;
    wxMenu* Menu1;
    wxMenuItem* MenuItem1;
    wxStatusBar* StatusBar1;
    wxDirDialog* DirDialog1;

    // The relevance table, 18 instruments x 17 answer options.
    arma::mat ParamMat;
    // The instrument scores in percent, in ranked order after each answer: element k
    // is shown in slot k + 1.
    arma::rowvec SumVec;
    // Per instrument and question the relevance of the chosen option (-1 before
    // any scoring, 0 for an unanswered question after it).
    arma::mat EvaluMat;
    // Pictograms, names and instrument numbers in catalogue order (instrument k at
    // k - 1), and the same in ranked order (the members ending in "_"): element k
    // belongs to grid slot k + 1. The ranked copies hold the catalogue order until the
    // first answer and are rebuilt from the ranking at every answer.
    const char* const* arrayOfXpm[POCET_NASTROJU];
    const char* const* arrayOfXpm_[POCET_NASTROJU];
    wxString nazvy_opatreni[POCET_NASTROJU];
    wxString nazvy_opatreni_[POCET_NASTROJU];
    arma::vec poradi_opatreni;
    arma::vec poradi_opatreni_;
    // The catalogue folder (set by the creator) and the last requested document.
    wxString myDIRPath;
    wxString myFILE;
    wxString myPath;

protected:
    static const long ID_STATICBOX1;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX3;
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT4;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON3;
    static const long ID_BUTTON4;
    static const long ID_CHOICE1;
    static const long ID_CHOICE2;
    static const long ID_CHOICE3;
    static const long ID_CHOICE4;
    static const long ID_BITMAPBUTTON1;
    static const long ID_BITMAPBUTTON2;
    static const long ID_BITMAPBUTTON3;
    static const long ID_BITMAPBUTTON4;
    static const long ID_BITMAPBUTTON5;
    static const long ID_BITMAPBUTTON6;
    static const long ID_BITMAPBUTTON7;
    static const long ID_BITMAPBUTTON8;
    static const long ID_BITMAPBUTTON9;
    static const long ID_BITMAPBUTTON10;
    static const long ID_BITMAPBUTTON11;
    static const long ID_BITMAPBUTTON12;
    static const long ID_BITMAPBUTTON13;
    static const long ID_BITMAPBUTTON14;
    static const long ID_BITMAPBUTTON15;
    static const long ID_BITMAPBUTTON16;
    static const long ID_BITMAPBUTTON17;
    static const long ID_BITMAPBUTTON18;
    static const long ID_TEXTPROC1;
    static const long ID_TEXTPROC2;
    static const long ID_TEXTPROC3;
    static const long ID_TEXTPROC4;
    static const long ID_TEXTPROC5;
    static const long ID_TEXTPROC6;
    static const long ID_TEXTPROC7;
    static const long ID_TEXTPROC8;
    static const long ID_TEXTPROC9;
    static const long ID_TEXTPROC10;
    static const long ID_TEXTPROC11;
    static const long ID_TEXTPROC12;
    static const long ID_TEXTPROC13;
    static const long ID_TEXTPROC14;
    static const long ID_TEXTPROC15;
    static const long ID_TEXTPROC16;
    static const long ID_TEXTPROC17;
    static const long ID_TEXTPROC18;
    static const long ID_MENUITEM1;
    static const long ID_STATUSBAR1;

private:
    void OnButton1Click(wxCommandEvent& event);
    void OnButton2Click(wxCommandEvent& event);
    void OnButton3Click(wxCommandEvent& event);
    void OnButton4Click(wxCommandEvent& event);
    void OnChoiceSelect(wxCommandEvent& event);
    void OnBitmapButton1Click(wxCommandEvent& event);
    void OnBitmapButton2Click(wxCommandEvent& event);
    void OnBitmapButton3Click(wxCommandEvent& event);
    void OnBitmapButton4Click(wxCommandEvent& event);
    void OnBitmapButton5Click(wxCommandEvent& event);
    void OnBitmapButton6Click(wxCommandEvent& event);
    void OnBitmapButton7Click(wxCommandEvent& event);
    void OnBitmapButton8Click(wxCommandEvent& event);
    void OnBitmapButton9Click(wxCommandEvent& event);
    void OnBitmapButton10Click(wxCommandEvent& event);
    void OnBitmapButton11Click(wxCommandEvent& event);
    void OnBitmapButton12Click(wxCommandEvent& event);
    void OnBitmapButton13Click(wxCommandEvent& event);
    void OnBitmapButton14Click(wxCommandEvent& event);
    void OnBitmapButton15Click(wxCommandEvent& event);
    void OnBitmapButton16Click(wxCommandEvent& event);
    void OnBitmapButton17Click(wxCommandEvent& event);
    void OnBitmapButton18Click(wxCommandEvent& event);
    void On_O_modulu_Selected(wxCommandEvent& event);

    // Fills the ranked copies in the given order (order[k] is the catalogue index of
    // the instrument in slot k + 1).
    void serad_kopie(const std::vector<int>& order);

    RankedGrid grid;

    wxDECLARE_EVENT_TABLE();
};
