// The help texts of the measure selection (UTF-8, before the translation lookup).
#pragma once

// The help of question k (1 to 11); nullptr for any other k.
const char* napoveda_otazky(int k);
// The caption of the question help and of the preference-matrix help.
extern const char* const NAPOVEDA_K_POLOZCE;
// The help on the preference matrix (menu "Preferenční matice").
extern const char* const NAPOVEDA_MATICE;
// The help on the module (menu "Nápověda") and its caption.
extern const char* const NAPOVEDA_MODULU;
extern const char* const NAPOVEDA_MODULU_TITULEK;

// Web addresses named in the question help.
extern const char* const ADRESA_LETECKE_SNIMKY;   // host name only
extern const char* const ADRESA_PUDNI_MAPA;
extern const char* const ADRESA_ANALYZA_VYSKOPISU;
extern const char* const ADRESA_EKOLOGICKE_ZATEZE;
