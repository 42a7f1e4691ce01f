/*
 * Holds the Czech help texts of the enforcement tools as constants, plus the help for each
 * question, picked by a 1-based number.
 */
#include "prosazovani_napoveda.h"

// This is a macro so that literal concatenation can splice the title into the about caption as
// well as store it alone.
#define TITULEK "Nástroje prosazování"

const char* const NAPOVEDA_NASTROJU_K_POLOZCE = "Nápověda k položce";
const char* const TITULEK_PROSAZOVANI = TITULEK;
const char* const O_MODULU_PROSAZOVANI =
    "Modul slouží k výběru vhodných nástrojů, kterými je doporučeno prosazovat efektivní opatření HDV.";
const char* const O_MODULU_PROSAZOVANI_TITULEK = "O modulu \"" TITULEK "\"";

const char* napoveda_otazky_nastroju(int k)
{
    static const char* const texty[4] = {
        "Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte vhodné nástroje prosazování.",

        "Zvolte subjekt, na který mají být prioritní zacílené nástroje prosazování.",

        "Vyberte fázi zavádění systému HDV, při které se mají nástroje především uplatňovat.",

        "Vyberte převládající kategorii funkčního typu rozvojové plochy, např. určenou územním plánem.\n\n"
        "V obecné terminologii je občanská vybavenost (plochy občanského vybavení) poměrně širokou kategorií. "
        "V rámci QVN je uvažována pouze „Občanská vybavenost – komerční“.",
    };
    // The number k is 1-based: 1 gives texty[0] and 4 gives texty[3]; 0, 5 or a negative k gives
    // nullptr.
    return k >= 1 && k <= 4 ? texty[k - 1] : nullptr;
}
