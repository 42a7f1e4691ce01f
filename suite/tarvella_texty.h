// The texts of the suite's main window (UTF-8, before the translation lookup).
#pragma once

// "O Programu": the text about the suite and its caption.
extern const char* const O_PROGRAMU_TEXT;
extern const char* const O_PROGRAMU_TITULEK;
// "O Projektu": the text about the research project and its caption.
extern const char* const O_PROJEKTU_TEXT;
extern const char* const O_PROJEKTU_TITULEK;

// The catalogue document (looked for under this exact name, with its ø) and the
// message when it is not in the catalogue folder.
extern const char* const KATALOG_DOKUMENT;
extern const char* const KATALOG_NENALEZEN;
