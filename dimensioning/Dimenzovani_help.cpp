// Help texts of the grid-based dimensioning window: one per "i" button and per entry of
// the help menu. Each shows one box and changes nothing else.
#include "Dimenzovani.h"

#include "dim_window.h"
#include "tell.h"

namespace {

// Pairs a help box's title with its body. Both point at string literals with static storage, so
// they stay valid for the whole run and nothing owns or frees them.
struct Help {
    const char* title;
    // The body uses embedded newlines to form paragraphs and bulleted lines. Trailing blanks and
    // newlines in some texts are passed on unchanged.
    const char* text;
};

// Each constant is named after the handler that shows it, so a text and its button or menu entry
// can be matched by name.
const Help k_On_O_modulu_Selected = {
    "Nápověda k modulu \"Dimenzování\"",
    "Tento modul pomáhá uživateli s jednoduchým posouzením vlivu zvoleného HDV na hydrologickou situaci v jeho zájmovém "
    "ůzemí. Uživatel zadává zjednodušenou charakteristiku území a může přidávat i různá opatření HDV. Po stisknutí "
    "tlačítka \"Výpočet\" dojde k určení vybraných charakteristik a indexů.\n\nModul se skládá z několika částí - panelů:\n "
    "- Panely 1 a 2 slouží k zjednodušenému popisu zájmového území.\n - Panel 3 slouží k aplikaci vybraných opatření "
    "HDV.\n - Panely 4 a 5 jsou uvedeny výsledky.\n\n"};

const Help k_On_Light_Gray_Selected = {
    "Nápověda k Panelu 1",
    "Pokud je zvolena některá z možností, dojde k předvyplnění kategorií ploch v \"Panelu 1\". Po zadání \"Plochy řešeného "
    "území v Panelu 2\" dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k procentuálnímu rozdělení je "
    "uveden v \"Manuálu k software\". \n\nPokud do okna \"Dimenzování\" přecházíte skrze okno \"Výběr opatření\" je "
    "\"Typ rozvojové plochy\" předvyplněn automaticky."};

const Help k_On_Gray_MenuItem3Selected = {
    "Nápověda k Panelu 2",
    "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere příslušnou kategorii využití území, vyplní plochu "
    "[ m2 ] a zvolí kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií ploch, které spolu tvoří zájmové "
    "území.\n\nDále je nutné vyplnit informace i propustnosi (vsakovací schopnosti) území a předpokládané srážkové "
    "poměry. Pro obě tyto možnosti je možné zvolit přednastavené hodnoty, nebo zvolit místně platné údaje (zadává uživatel)."};

const Help k_On_White_Selected = {
    "Nápověda k Panelu 3",
    " Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na definované území (viz. \"Panel 2\") a uveďte jejich "
    "plochu [ m2 ] nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které plochy budou opatření HDV nahrazovat.\nSystém "
    "automaticky hlídá množství dotupné náhradní plochy.\nPokud chcete aplikovat \"Zelené střechy\", není nutné zaškrtávat "
    "žádnou \"Náhradní plochu\". Dostupná plocha je automaticky kontrolována proti celkovým plochám střech zadaným "
    "v \"Panelu 2\"."};

const Help k_On_Blue_Selected = {
    "Nápověda k Panelu 4",
    "V modrém panelu jsou uvedeny výsledky, které odpovídají charakteristice území definovaného uživatelem (viz. \"Panel "
    "2\"). "};

const Help k_On_Green_Selected = {
    "Nápověda k Panelu 5",
    "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po započtení zvolených opatření HDV ( viz. \"Panel "
    "3\" ) na území definovaném uživatelem ( viz. \"Panel 2\"). "};

const Help k_OnButton1Click1 = {
    "Nápověda k položce - Plocha řešeného území",
    "Zadejte celkovou plochu řešeného území [m2]. Tato hodnota bude použita jako referenční pro plochu jednotlyvých "
    "typů odvodňovaných ploch."};

const Help k_OnButton2Click = {
    "Nápověda k položkám - Dílčí plochy, kategorie a sklony území",
    "Uveďte plochu dílčí části zájmového území v m2. K této ploše dále vyberte typ ( kategorii ) území dle nabídky. "
    "Jako poslední vyberte sklon území.Všechny tyto informace by jste měli dohledat v územě plánovací dokumentaci nebo "
    "prováděcím projektu.Pokud je zájmové území tvořeno více dílčími plochymi, je nutné vyplnit údaje pro každou dílčí "
    "plochu území zvlášť. Pokud se v území nacházíjeden typ plochy ale s různými sklony, je možné vložit je do zadání "
    "jako samostatné dílčí plochy. Bude tedy 2x vložena položka stejného typu ale jiného sklonu a rozlohy. Celkově "
    "je možné vyplnit až 15 dílčích ploch.   "};

const Help k_OnButton12Click = {
    "Nápověda k položce - Nejbližší srážkoměrná stanice",
    "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se Vaše lokalita nachází v nadmořské výšce nad "
    "650 m n.m., zvolte možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, zvolte možnost 'Místní údaje' "
    "a vyplňte je do tabulky 'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 9010."};

// The 15 per cent this text gives matches the default that On_KlimaZmena_Check writes into the
// surcharge field, and that On_Klimazmena_TextEnter restores after an out-of-range entry. A change
// to one should be carried to the others.
const Help k_On_KlimaZmena_Click = {
    "Nápověda k položce \"Klimatická změna\"",
    "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je nutné tuto možnost zaškrtnout.\n\nDostupné studie "
    "(Cite 1, Cite 2, .. ) naznačují, že v budoucnu by měla vzrůst intenzita srážek v průměru o zhruba 15 % oproti "
    "současnosti (rozsah odhadu je 10 - 20 %).\nUživateli je ptoto dána možnost tuto skutečnost zohlednit ve výpočtech.\n\nStudie "
    "1, ksdfbhskdfjskdfbksdfbskdfb\n\nStudie 2, ksdfbhskdfjskdfbksdfbskdfb\n\n"};

const Help k_On_i_max_odtok_Click = {
    "Nápověda k položce \"Maximální odtok\"",
    "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z řešeného území po/ behem srázkové události. "
    "Výpočer je realizován dle normy ČSN 75 6101 odst. 5.3.4.7. "};

const Help k_On_i_spec_odtok_Click = {
    "Nápověda k položce \"Specifický odtok\"",
    "Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku času z jednotky plochy povodí (zájmového území)."};

const Help k_On_i_objem_Click = {
    "Nápověda k položce \"Objem\"",
    "Jedná se o objem vody [ m3 ], který odtéká z řešeného uzemí po/během srážkové události. Výpočet je realizován "
    "dle normy ČSN 75 9010 odst 6.2.5."};

const Help k_On_i_KMZI_Click = {
    "Nápověda k položce \"KMZI\"",
    "Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku ploch v území z hlediska ekosystémových funkcí "
    "zeleně(např. mikroklima, biodiverzita, pobytové prostředí) a funkcí přirozeného oběhu vody (retence, vsakování, "
    "výpar a čištění vody).KMZI zohledňuje i přidané prvky HDV, které pomáhají zlepšit úroveň modro-zelené infrastruktury. "
    "Tabelární hodnoty indikovaných úrovníKMZI (nedostatečná, základní, velmi dobrá, výborná) závisí na zvoleném funkčním "
    "typu území a jsou uvedeny v manuálu.\n\n"};

const Help k_On_i_cena_Click = {
    "Nápověda k položce \"Cena\"",
    "Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se počítá jako jednotková cena (Kč) za 1 m2 "
    "(případně 1 m3) realizace daného opatření HDV násobena daným počtem jednotek. V případě volby více opatření se "
    "pak jedná o součet cen za realizaci jednotlivých opatření."};

// Both pointers go to tell::help unchanged. The box shows only what the constant holds, and no
// window state is read.
void show(const Help& h) { tell::help(h.title, h.text); }

} // namespace

// Each handler ignores its event and passes only the constant of the same name to show. Handlers
// differ in nothing else, so adding a help entry means adding one constant and one such handler.
void Dimenzovani::On_O_modulu_Selected(wxCommandEvent&) { show(k_On_O_modulu_Selected); }
void Dimenzovani::On_Light_Gray_Selected(wxCommandEvent&) { show(k_On_Light_Gray_Selected); }
void Dimenzovani::On_Gray_MenuItem3Selected(wxCommandEvent&) { show(k_On_Gray_MenuItem3Selected); }
void Dimenzovani::On_White_Selected(wxCommandEvent&) { show(k_On_White_Selected); }
void Dimenzovani::On_Blue_Selected(wxCommandEvent&) { show(k_On_Blue_Selected); }
void Dimenzovani::On_Green_Selected(wxCommandEvent&) { show(k_On_Green_Selected); }
void Dimenzovani::OnButton1Click1(wxCommandEvent&) { show(k_OnButton1Click1); }
void Dimenzovani::OnButton2Click(wxCommandEvent&) { show(k_OnButton2Click); }
void Dimenzovani::OnButton12Click(wxCommandEvent&) { show(k_OnButton12Click); }
void Dimenzovani::On_KlimaZmena_Click(wxCommandEvent&) { show(k_On_KlimaZmena_Click); }
void Dimenzovani::On_i_max_odtok_Click(wxCommandEvent&) { show(k_On_i_max_odtok_Click); }
void Dimenzovani::On_i_spec_odtok_Click(wxCommandEvent&) { show(k_On_i_spec_odtok_Click); }
void Dimenzovani::On_i_objem_Click(wxCommandEvent&) { show(k_On_i_objem_Click); }
void Dimenzovani::On_i_KMZI_Click(wxCommandEvent&) { show(k_On_i_KMZI_Click); }
void Dimenzovani::On_i_cena_Click(wxCommandEvent&) { show(k_On_i_cena_Click); }
