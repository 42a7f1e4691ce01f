// The help and about texts of the enforcement tools (UTF-8, before the translation
// lookup).
#pragma once

// The help of question k (1 to 4); nullptr for any other k.
const char* napoveda_otazky_nastroju(int k);
// The caption of the question help.
extern const char* const NAPOVEDA_NASTROJU_K_POLOZCE;
// The window title, the about text and its caption ("O modulu " and the title in
// straight double quotes).
extern const char* const TITULEK_PROSAZOVANI;
extern const char* const O_MODULU_PROSAZOVANI;
extern const char* const O_MODULU_PROSAZOVANI_TITULEK;
