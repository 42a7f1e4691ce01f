// The computation ("Výpočet") and the planned-measures panel of the dimensioning window.
// Not in this build yet: the button and the measure list are bound, and their handlers
// do nothing, so the window can already be used for its inputs.
#include "Dimenz.h"

void Dimenz::Vypocet_Click(wxCommandEvent&) {}

void Dimenz::OnCheckListBox1Toggled(wxCommandEvent&) {}
