/*
 * Defines the main window's fixed texts: the about-box texts for the suite and for the project
 * with their captions, and the catalogue document's name together with the message shown when that
 * document cannot be found.
 */
#include "tarvella_texty.h"

// These texts keep the letters ø, ì, è and ù where the menus use ř, ě, č and ů.
const char* const O_PROGRAMU_TEXT =
    "Kelvora (QVN) slouží jako podpora pøi rozhodování o volbì konkrétního opatøení pro hospodaøení se srážkovou "
    "vodou (opatøení HDV).\n"
    "Software se skládá ze ètyø základních modulù:\n"
    "\n"
    "\"Výbìr opatøení\"\n"
    "Modul pomáhá uživateli s volbou vhodného opatøení HDV\n"
    "\n"
    "\"Dimenzování opatøení\"\n"
    "Modul pomáhá uživateli s orientaèním dimenzováním konkrétního opatøení HDV a hodnocením jeho efektivity\n"
    "\n"
    "\"Nástroje prosazování\"\n"
    "Modul pomáhá uživateli s volbou vhodného legislativního postupu, jak je možné realizaci opatøení HDV prosadit\n"
    "\n"
    "\"Katalog opatøení\"\n"
    "Odkaz do katalog opatøení HDV. V tomto katalogu jsou detailnì popsána jednotlivá opatøení HDV a další užiteèné "
    "informace\n"
    "\n";

const char* const O_PROGRAMU_TITULEK = "O programu...";

const char* const O_PROJEKTU_TEXT =
    "Projekt Velunor Lomitra XA40112233 – se zabývá problematikou hospodaøení se srážkovou vodou v novì "
    "vznikajících lokalitách. Pøedstavuje paletu možných opatøení pro hospodaøení se stážkovou vodou (opatøení "
    "HDV), podmínky jejich aplikace/realizace a jejich legislativní ukotvení. \n"
    "\n"
    "Jedním z výstupù projektu je také software \"Kelvora (QVN)\".";

const char* const O_PROJEKTU_TITULEK = "O projektu...";

// Carries no file extension, and because it keeps the substitute ø, the file on disk must be named
// with that same letter for the lookup to match.
const char* const KATALOG_DOKUMENT = "00_Katalog_opatøení";
const char* const KATALOG_NENALEZEN = "Katalog opatøení nebyl v pøiložené složce (HDV) nalezen.";
