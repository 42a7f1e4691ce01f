// The modal preference-matrix editor of the measure selection: a yes/no question,
// then the 17 x 38 grid of preference values with "Load", "Save",
// "Defaultní nastavení", "Cancel" and "Použít nové nastavení". The caller reads the
// result NewParMat after ShowModal has returned.
#pragma once

#include "matice_preferenci.h"
#include "measure_names.h"

#include <armadillo>
#include <vector>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>

class SetPatMat : public wxDialog
{
public:
    // param: the matrix to edit (also the result of "Cancel" and "NE");
    // default_Param: the matrix "Defaultní nastavení" shows. id, pos and size are not
    // used: the dialog takes any free id, the default position and its own size.
    SetPatMat(arma::mat param, arma::mat default_Param, wxWindow* parent, wxWindowID id = wxID_ANY,
              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);
    ~SetPatMat() override;

    arma::mat ParMat;     // the matrix the editor was opened with; never changes
    arma::mat NewParMat;  // the result
    wxString nazvy_opatreni[kMeasureCount];
    wxString nazvy_sloupcu[38];
    arma::mat default_Param;

    wxGrid* Grid1;
    wxButton* Button1;
    wxButton* Button2;
    wxButton* Button3;
    wxButton* Button4;
    wxButton* Button5;
    wxButton* Button6;
    wxButton* Button7;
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
    wxStaticText* StaticText12;
    wxStaticLine* StaticLine1;
    wxStaticLine* StaticLine2;
    wxStaticLine* StaticLine3;
    wxStaticLine* StaticLine4;
    wxStaticLine* StaticLine5;
    wxStaticLine* StaticLine6;
    wxStaticLine* StaticLine7;
    wxStaticLine* StaticLine8;
    wxStaticLine* StaticLine9;
    wxStaticLine* StaticLine10;
    wxStaticLine* StaticLine11;
    wxStaticLine* StaticLine12;
    wxStaticLine* StaticLine13;
    wxStaticLine* StaticLine14;
    wxFileDialog* FileDialog1;
    wxFileDialog* FileDialog2;

    static const long ID_GRID1;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON3;
    static const long ID_BUTTON4;
    static const long ID_BUTTON5;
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
    static const long ID_STATICTEXT12;
    static const long ID_STATICLINE1;
    static const long ID_STATICLINE2;
    static const long ID_STATICLINE3;
    static const long ID_STATICLINE4;
    static const long ID_STATICLINE5;
    static const long ID_STATICLINE6;
    static const long ID_STATICLINE7;
    static const long ID_STATICLINE8;
    static const long ID_STATICLINE9;
    static const long ID_STATICLINE10;
    static const long ID_STATICLINE11;
    static const long ID_STATICLINE12;
    static const long ID_STATICLINE13;
    static const long ID_STATICLINE14;
    static const long ID_BUTTON6;
    static const long ID_BUTTON7;

private:
    void OnInit(wxInitDialogEvent& event);
    void OnGrid1CellChange(wxGridEvent& event);
    void OnDefaultButtonClick(wxCommandEvent& event);
    void OnCancelButtonClick(wxCommandEvent& event);
    void OnUseParamButtonClick(wxCommandEvent& event);
    void OnButton4Click(wxCommandEvent& event);
    void OnLoadButtonClick(wxCommandEvent& event);
    void OnSaveButtonClick(wxCommandEvent& event);

    // The 31 controls of editing, hidden until "ANO".
    std::vector<wxWindow*> editace() const;
    // Shows m's first 17 x 38 values in the grid.
    void napln_mrizku(const arma::mat& m);
    // NewParMat's first 17 x 38 elements from the grid: a cell the user changed as its
    // whole number, any other cell with the exact value it was filled with.
    void prevezmi_mrizku();

    ObsahMrizky zobrazeno;

    wxDECLARE_EVENT_TABLE();
};
