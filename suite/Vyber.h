// The measure selection window: eleven questions about a development area, the
// ranked picture grid of the 17 rainwater measures with their suitability scores,
// the measure documents and the help texts.
#pragma once

#include "measure_names.h"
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

// A wxFrame whose child controls are all held as public raw pointers, together with the matrices,
// the catalogue and ranked arrays, and the paths. The window is its own data model: ranking,
// display and the measure documents all work on these members.
class Vyber : public wxFrame
{
public:
    // The position and size default to wxDefaultPosition and wxDefaultSize, so wxWidgets picks
    // them unless the caller passes its own.
    Vyber(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize);
    // Overrides the virtual wxFrame destructor, so deleting the frame through a wxWindow or
    // wxFrame pointer runs this destructor too.
    ~Vyber() override;

    // Opens the document of the measure shown in grid slot k + 1 (named by
    // nazvy_opatreni_[k]); before the first answer the slots hold the measures in
    // catalogue order.
    void zobraz_opatreni(int k);

    // The catalogue index (measure number - 1) of the measure the grid shows in slot
    // k + 1, -1 for no such slot.
    int opatreni_ve_slotu(int k) const;

    // One drop-down per question, eleven in all, matching POCET_OTAZEK. OnChoiceSelect is the only
    // choice handler declared, so every answer passes through it.
    wxChoice* Choice1;
    wxChoice* Choice2;
    wxChoice* Choice3;
    wxChoice* Choice4;
    wxChoice* Choice5;
    wxChoice* Choice6;
    wxChoice* Choice7;
    wxChoice* Choice8;
    wxChoice* Choice9;
    wxChoice* Choice10;
    wxChoice* Choice11;
    // Eleven labels, one beside each choice.
    wxStaticText* StaticText1;
    wxStaticText* StaticText2;
    wxStaticText* StaticText3;
    wxStaticText* StaticText4;
    wxStaticText* StaticText5;
    wxStaticText* StaticText6;
    wxStaticText* StaticText7;
    wxStaticText* StaticText8;
    wxStaticText* StaticText9;
    wxStaticText* StaticText10;
    wxStaticText* StaticText11;
    // Twelve plain buttons. Button1 to Button11 have one handler each; Button12 has its own
    // handler, OnButton12Click, declared apart from the others.
    wxButton* Button1;
    wxButton* Button2;
    wxButton* Button3;
    wxButton* Button4;
    wxButton* Button5;
    wxButton* Button6;
    wxButton* Button7;
    wxButton* Button8;
    wxButton* Button9;
    wxButton* Button10;
    wxButton* Button11;
    wxButton* Button12;
    // Seven frames that group controls on the window; they have no handlers.
    wxStaticBox* StaticBox1;
    wxStaticBox* StaticBox2;
    wxStaticBox* StaticBox3;
    wxStaticBox* StaticBox4;
    wxStaticBox* StaticBox5;
    wxStaticBox* StaticBox6;
    wxStaticBox* StaticBox7;
    // Seventeen picture buttons, one per grid slot. The picture a slot shows comes from the ranked
    // arrays, so the button that shows a given measure changes after an answer.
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
    // The score texts under the seventeen slots, in the same ranked order as SumVec and the
    // picture buttons.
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
    // The menu bar with two menus. Info_Param, Zmen_Param and ID_MENUITEM1 are the command ids the
    // event table can route to OnMenuItem3Selected, Zmena_parametru and MenuOProgramu.
    wxMenuBar* MenuBar1;
    wxMenu* Menu1;
    wxMenu* Menu2;
    wxMenuItem* MenuItem3;
    wxMenuItem* MenuItem1;
    wxMenuItem* MenuItem2;
    wxStatusBar* StatusBar1;
    // A folder-choosing dialog kept for the frame's lifetime, so it can be shown again without
    // being rebuilt.
    wxDirDialog* DirDialog1;

    // The preference matrix used for scoring: one row per measure and one column per answer
    // option, as opatreni.h lays it out.
    arma::mat ParamMat;
    arma::mat Default_Mat;
    // The scores in ranked order after each answer: element k is shown in slot k + 1.
    arma::rowvec SumVec;
    arma::mat EvaluMat;
    // Pictograms, names and measure numbers in catalogue order (measure k at k - 1),
    // and the same in ranked order (the members ending in "_"): element k belongs to
    // grid slot k + 1. The ranked copies hold the catalogue order until the first
    // answer and are rebuilt from the ranking at every answer.
    const char* const* arrayOfXpm[kMeasureCount];
    const char* const* arrayOfXpm_[kMeasureCount];
    wxString nazvy_opatreni[kMeasureCount];
    wxString nazvy_opatreni_[kMeasureCount];
    // The measure numbers are stored as doubles in an arma::vec, so they must be converted to int
    // before they are used as an index or printed as a whole number.
    arma::vec poradi_opatreni;
    arma::vec poradi_opatreni_;
    wxString myDIRPath;
    wxString myFILE;
    wxString myPath;

    // Window ids, one per control. Each is a static const long declared without an initialiser, so
    // each needs exactly one definition in a source file. The event table matches events to
    // handlers by these values.
    static const long ID_CHOICE1;
    static const long ID_CHOICE2;
    static const long ID_CHOICE3;
    static const long ID_CHOICE4;
    static const long ID_CHOICE5;
    static const long ID_CHOICE6;
    static const long ID_CHOICE7;
    static const long ID_CHOICE8;
    static const long ID_CHOICE9;
    static const long ID_CHOICE10;
    static const long ID_CHOICE11;
    // The ids of the eleven question labels.
    static const long ID_STATICTEXT1;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT5;
    static const long ID_STATICTEXT6;
    static const long ID_STATICTEXT7;
    static const long ID_STATICTEXT8;
    static const long ID_STATICTEXT9;
    static const long ID_STATICTEXT10;
    static const long ID_STATICTEXT11;
    // The ids of the twelve plain buttons.
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON3;
    static const long ID_BUTTON4;
    static const long ID_BUTTON5;
    static const long ID_BUTTON6;
    static const long ID_BUTTON7;
    static const long ID_BUTTON8;
    static const long ID_BUTTON9;
    static const long ID_BUTTON10;
    static const long ID_BUTTON11;
    static const long ID_BUTTON12;
    // The ids of the seven frames.
    static const long ID_STATICBOX1;
    static const long ID_STATICBOX2;
    static const long ID_STATICBOX3;
    static const long ID_STATICBOX4;
    static const long ID_STATICBOX5;
    static const long ID_STATICBOX6;
    static const long ID_STATICBOX7;
    // The ids of the seventeen slot buttons.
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
    // The ids of the seventeen score texts.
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
    // The ids of the status bar and the menu items.
    static const long ID_STATUSBAR1;
    static const long Info_Param;
    static const long Zmen_Param;
    static const long ID_MENUITEM1;

private:
    // Declared private: wxWidgets reaches these handlers only through the event table, never
    // through direct calls from outside the class.
    void OnChoiceSelect(wxCommandEvent& event);
    void OnButton1Click(wxCommandEvent& event);
    void OnButton2Click(wxCommandEvent& event);
    void OnButton3Click(wxCommandEvent& event);
    void OnButton4Click(wxCommandEvent& event);
    void OnButton5Click(wxCommandEvent& event);
    void OnButton6Click(wxCommandEvent& event);
    void OnButton7Click(wxCommandEvent& event);
    void OnButton8Click(wxCommandEvent& event);
    void OnButton9Click(wxCommandEvent& event);
    void OnButton10Click(wxCommandEvent& event);
    void OnButton11Click(wxCommandEvent& event);
    // One click handler per slot button.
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
    // The handler of the twelfth button.
    void OnButton12Click(wxCommandEvent& event);
    void OnMenuItem3Selected(wxCommandEvent& event);
    // The handler of the parameter-change menu command.
    void Zmena_parametru(wxCommandEvent& event);
    void MenuOProgramu(wxCommandEvent& event);

    // Fills the ranked copies in the given order (order[k] is the catalogue index of
    // the measure in slot k + 1).
    void serad_kopie(const std::vector<int>& order);

    // Held by value, so it lives and dies with the frame.
    RankedGrid grid;

    // Declares the static event table that binds the ids above to the handlers. A matching
    // wxBEGIN_EVENT_TABLE and wxEND_EVENT_TABLE for Vyber must exist in one source file.
    wxDECLARE_EVENT_TABLE();
};
