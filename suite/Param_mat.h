// A simple window with the 17 x 38 grid of preference values and the buttons
// "Defaultní nastavení", "Cancel" and "Použít nové nastavení". It receives no matrix:
// its grid starts empty and its reference matrix ParMat holds zeros.
#pragma once

#include "matice_preferenci.h"
#include "measure_names.h"

#include <armadillo>
#include <wx/button.h>
#include <wx/frame.h>
#include <wx/grid.h>
#include <wx/statline.h>
#include <wx/stattext.h>

class Param_mat : public wxFrame
{
public:
    // id, pos and size are not used: the frame takes any free id, the default
    // position and its own size. The window is not shown.
    Param_mat(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);
    ~Param_mat() override;

    arma::mat ParMat;     // reference values for "Defaultní nastavení", the reverts and "Cancel"; zeros
    arma::mat NewParMat;  // the window's result
    wxString nazvy_opatreni[kMeasureCount];
    wxString nazvy_sloupcu[38];

    wxStaticText* StaticText10;
    wxStaticText* StaticText9;
    wxStaticLine* StaticLine8;
    wxStaticLine* StaticLine10;
    wxStaticText* StaticText2;
    wxStaticLine* StaticLine6;
    wxButton* Button1;
    wxStaticText* StaticText6;
    wxStaticLine* StaticLine9;
    wxStaticText* StaticText8;
    wxStaticText* StaticText11;
    wxStaticLine* StaticLine14;
    wxStaticText* StaticText1;
    wxStaticText* StaticText3;
    wxStaticLine* StaticLine7;
    wxGrid* Grid1;
    wxButton* Button2;
    wxStaticLine* StaticLine4;
    wxStaticLine* StaticLine2;
    wxStaticLine* StaticLine12;
    wxButton* Button3;
    wxStaticLine* StaticLine13;
    wxStaticText* StaticText5;
    wxStaticText* StaticText7;
    wxStaticLine* StaticLine3;
    wxStaticLine* StaticLine1;
    wxStaticLine* StaticLine11;
    wxStaticText* StaticText4;
    wxStaticLine* StaticLine5;

protected:
    static const long ID_GRID1;
    static const long ID_BUTTON1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON3;
    static const long ID_STATICTEXT1;
    static const long ID_STATICLINE1;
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
    static const long ID_STATICLINE14;
    static const long ID_STATICLINE13;

private:
    void OnGrid1CellChange(wxGridEvent& event);
    void OnButtonDefaultClick(wxCommandEvent& event);
    void OnButtonCancelClick(wxCommandEvent& event);
    void OnButtonUseParamClick(wxCommandEvent& event);

    wxDECLARE_EVENT_TABLE();
};
