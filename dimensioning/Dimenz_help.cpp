// Help texts of the dimensioning window: one per "i" button and per entry of the help menu.
#include "Dimenz.h"

#include "dim_window.h"
#include "tell.h"

namespace {

// Pairs the caption of a help dialog with its body text; both point at string literals with static
// storage, so every Help constant below stays valid for the whole run and owns nothing.
struct Help {
    // Caption of the dialog, handed unchanged to tell::help as its first argument.
    const char* title;
    // Body of the dialog; embedded \n characters give the paragraph breaks, and trailing spaces or
    // blank lines inside the literals are shown as written.
    const char* text;
};

// Help for the whole module, opened from the help menu rather than an "i" button; it describes the
// five panels, so its panel numbering must stay in step with the Panel 1–5 texts below.
const Help k_O_modulu = {
    "Nápověda k modulu \"Dimenzování\"",
    "Modul \"Dimenzování\" pomáhá uživateli QVN software s jednoduchým posouzením vlivu zvoleného HDV na "
    "hydrologickou situaci v jeho zájmovém území. Uživatel zadává zjednodušenou charakteristiku území a může "
    "přidávat i různá opatření HDV. Po stisknutí tlačítka \"Výpočet\" dojde k určení vybraných charakteristik a "
    "indexů.\n\nModul se skládá z několika částí - panelů:\n - Panely 1 a 2 slouží k zjednodušenému popisu "
    "zájmového území.\n - Panel 3 slouží k aplikaci vybraných opatření HDV.\n - Panely 4 a 5 uvádí vypočtené "
    "výsledky.\n\n"};

// Says the categories of Panel 1 are split once the total area is entered in Panel 2, which is the
// same behaviour described in k_i_plocha_reseneho_uzemi_Click; the two texts should be changed
// together.
const Help k_i_Panel_1 = {
    "Nápověda k Panelu 1",
    "Pokud je zvolena některá z možností, dojde k předvyplnění kategorií ploch v \"Panelu 1\". Po zadání \"Plochy "
    "řešeného území v Panelu 2\" dojde k rozdělení této plochy mezi jednotlivé kategorie. Klíč k procentuálnímu "
    "rozdělení je uveden v \"Manuálu k software\". \n\nPokud do okna \"Dimenzování\" přecházíte skrze okno \"Výběr "
    "opatření\", je \"Typ rozvojové plochy\" předvyplněn automaticky."};

// States an upper limit of 15 sub-areas; k_i_vypln_plochy_kategorie_sklony_Click repeats the same
// number, so both strings need editing if that limit changes.
const Help k_i_Panel_2 = {
    "Nápověda k Panelu 2",
    "Zde uživatel zadává zjednodušený popis zájmové lokality. Vybere příslušnou kategorii využití území, vyplní "
    "plochu [ m2 ] a zvolí kategorii sklonu. Celkem je možné zadat až 15 dílčích kategorií ploch, které spolu "
    "tvoří zájmové území.\n\nDále je nutné vyplnit informaci o předpokládaných srážkových poměrech. Je možné "
    "zvolit přednastavené hodnoty nebo zvolit místně platné údaje (zadává uživatel)."};

// Explains the replacement-area check for measures and the special case of green roofs, whose area
// is compared with the roof areas from Panel 2 instead of ticked replacement areas.
const Help k_i_Panel_3 = {
    "Nápověda k Panelu 3",
    "Ze seznamu opatření HDV zvolte ta, která chcete aplikovat na definované území (viz. \"Panel 2\") a uveďte "
    "jejich plochu [ m2 ] nebo objem [ m3 ]. V kolonce \"Náhrada plochy\" zaškrtněte, které plochy budou opatření "
    "HDV nahrazovat.\nSystém automaticky hlídá množství dostupné náhradní plochy.\nPokud chcete aplikovat \"Zelené "
    "střechy\", není nutné zaškrtávat žádnou \"Náhradní plochu\". Dostupná plocha je automaticky kontrolována "
    "proti celkovým plochám střech zadaným v \"Panelu 2\"."};

// Refers to the results panel as blue, matching kPanel4Colour in Dimenz_colours.h; a colour change
// there would make this wording wrong.
const Help k_i_Panel_4 = {
    "Nápověda k Panelu 4",
    "V modrém panelu jsou uvedeny výsledky, které odpovídají charakteristice území definovaného uživatelem (viz. "
    "\"Panel 2\"). \nVýsledky se vztahují na celé zájmové území (všechny odtokové linie v zájmovém území)."};

// Refers to the results panel as green, matching kPanel5Colour in Dimenz_colours.h, and points
// back to Panels 2 and 3 as its inputs.
const Help k_i_Panel_5 = {
    "Nápověda k Panelu 5",
    "V zeleném panelu jsou uvedeny výsledky, kterých bylo dosaženo po započtení zvolených opatření HDV ( viz. "
    "\"Panel 3\" ) na území definovaném uživatelem ( viz. \"Panel 2\"). \nVýsledky se vztahují na celé zájmové "
    "území (všechny odtokové linie v zájmovém území)."};

// Help for the development-area type choice; the text links that choice both to the KMZI level
// evaluation and to the automatic prefill of land use.
const Help k_i_typ_rozvoj_ploch = {
    "Nápověda k položce \"Typ rozvojové plochy\"",
    "Volbu typu rozvojové plochy doporučujeme, protože lze potom využít výpočet koeficientu modrozelené "
    "infrastruktury ke stanovení úrovně opatření. Volba typu rozvojové plochy také umožní v dalším kroku případně "
    "využít předvyplnění využití území automaticky podle obvyklé (průměrné) struktury zástavby daného typu (je "
    "vhodné využít, pokud ještě neznáme plán budoucí zástavby).\n\nV obecné terminologii je občanská vybavenost "
    "(plochy občanského vybavení) poměrně širokou kategorií. V rámci QVN je uvažována pouze „Občanská vybavenost – "
    "komerční“."};

// Describes two directions of filling: the total area drives the prefill of categories, while
// editing individual categories recomputes the total.
const Help k_i_plocha_reseneho_uzemi_Click = {
    "Nápověda k položce - Plocha řešeného území",
    "Po zadání celkové plochy řešeného území se vyplní předpokládané využití území automaticky podle obvyklé "
    "(průměrné) struktury zástavby daného typu (je vhodné využít, pokud ještě neznáme plán budoucí zástavby). "
    "Pokud naopak doplníte rozlohu jednotlivých vybraných kategorií ploch v režimu editace, plocha řešeného území "
    "se dopočítá automaticky."};

// Repeats the limit of 15 sub-areas and notes that one surface type with two slopes is entered as
// two separate rows.
const Help k_i_vypln_plochy_kategorie_sklony_Click = {
    "Nápověda k položkám - Dílčí plochy, kategorie a sklony území",
    "Uveďte plochu dílčí části zájmového území v m2. K této ploše dále vyberte typ ( kategorii ) povrchu dle "
    "nabídky. Jako poslední vyberte sklon území. Všechny tyto informace jsou uvedeny v územně plánovací "
    "dokumentaci nebo prováděcím projektu. Pokud je zájmové území tvořeno více dílčími plochami, je nutné vyplnit "
    "údaje pro každou dílčí plochu území zvlášť. Pokud se v území nachází jeden typ plochy, ale s různými sklony, "
    "je možné vložit je do zadání jako samostatné dílčí plochy. Bude tedy 2x vložena položka stejného typu, ale "
    "jiného sklonu a rozlohy. Celkově je možné vyplnit až 15 dílčích ploch.   "};

// Names two special station choices by their quoted labels; those labels should match the entries
// of the station list so the user can find them.
const Help k_i_srazkomerna_stanice_Click = {
    "Nápověda k položce - Nejbližší srážkoměrná stanice",
    "Ze seznamu vyberte nejbližší srážkoměrnou stanici. V případě, že se Vaše lokalita nachází v nadmořské výšce "
    "nad 650 m n.m., zvolte možnost 'Horské lokality'.\n \nPokud máte údaje pro Vaši lokalitu, zvolte možnost "
    "'Místní údaje' a vyplňte je do tabulky 'Návrhové úhrny srážek'.\n\nVíce informací naleznete v ČSN 75 9010."};

// Gives the expected rise in rainfall intensity with its range as plain text; the number used in
// the calculation itself is not taken from this string.
const Help k_i_klimazmena_Click = {
    "Nápověda k položce \"Klimatická změna\"",
    "Pokud chce uživatel do výpočtu zahrnout vliv klimatické změny je nutné tuto možnost zaškrtnout.\n\nDostupné "
    "studie naznačují, že v budoucnu by měla vzrůst intenzita srážek v průměru o zhruba 15 % oproti současnosti "
    "(rozsah odhadu je 10 - 20 %).\nUživateli je proto dána možnost tuto skutečnost zohlednit ve výpočtech.\n\n"};

// Help for the maximum runoff result, given in m3/s.
const Help k_i_max_odtok_Click = {
    "Nápověda k položce \"Maximální odtok\"",
    "Jedná se o maximální odtok (průtok) vody [ m3/s ], který odtéká z řešeného území po/ během srážkové události. "
    "Výpočet je realizován dle normy ČSN 75 6101 odst. 5.3.4.7. "};

// Help for the specific runoff result, defined per unit of time and per unit of catchment area.
const Help k_i_spec_odtok_Click = {
    "Nápověda k položce \"Specifický odtok\"",
    "Specifický odtok vyjadřuje, jaké množství vody odtéká za jednotku času z jednotky plochy povodí (zájmového "
    "území)."};

// States a rainfall event lasting 15 min and the rational method as the basis of the volume
// figure.
const Help k_i_objem_Click = {
    "Nápověda k položce \"Objem\"",
    "Jedná se o objem vody [ m3 ], který odteče z řešeného území po/během srážkové události s dobou trvání 15 min. "
    "Pro výpočet je použita racionální metoda."};

// Help for KMZI; the level thresholds are described as depending on the functional area type and
// are not listed in this text.
const Help k_i_KMZI_Click = {
    "Nápověda k položce \"KMZI\"",
    "Koeficient modro-zelené infrastruktury (KMZI) hodnotí statistiku ploch v území z hlediska ekosystémových "
    "funkcí zeleně (např. mikroklima, biodiverzita, pobytové prostředí) a funkcí přirozeného oběhu vody (retence, "
    "vsakování, výpar a čištění vody). KMZI zohledňuje i přidané prvky HDV, které pomáhají zlepšit úroveň "
    "modro-zelené infrastruktury. Tabelární hodnoty indikovaných úrovní KMZI (nedostatečná, základní, velmi dobrá, "
    "výborná) závisí na zvoleném funkčním typu území, a jsou uvedeny v manuálu.\n\n"};

// Describes the price as unit price times the number of units, summed over all chosen measures;
// the text also names the year the prices apply to, which must be kept up to date with the price
// data.
const Help k_i_odhad_cena_Click = {
    "Nápověda k položce \"Cena\"",
    "Jedná se o orientační cenu za realizaci daných opatření HDV. Cena se počítá jako jednotková cena (Kč) za 1 m2 "
    "(případně 1 m3) realizace daného opatření HDV,\nnásobena daným počtem jednotek. V případě volby více opatření "
    "se pak jedná o součet cen za realizaci jednotlivých opatření.\nPoužité cenové údaje jsou platné pro rok 2023."};

// The single point through which every handler in this file reaches tell::help; being in the
// anonymous namespace, it and the Help constants are visible only inside this translation unit.
void show(const Help& h) { tell::help(h.title, h.text); }

} // namespace

// Every handler below ignores its event and shows one fixed Help constant; a new "i" button needs
// its own constant above and a matching member of Dimenz.
void Dimenz::O_modulu(wxCommandEvent&) { show(k_O_modulu); }
void Dimenz::i_Panel_1(wxCommandEvent&) { show(k_i_Panel_1); }
void Dimenz::i_Panel_2(wxCommandEvent&) { show(k_i_Panel_2); }
void Dimenz::i_Panel_3(wxCommandEvent&) { show(k_i_Panel_3); }
void Dimenz::i_Panel_4(wxCommandEvent&) { show(k_i_Panel_4); }
void Dimenz::i_Panel_5(wxCommandEvent&) { show(k_i_Panel_5); }
// The development-area type help belongs to Panel 1 but has its own button apart from i_Panel_1.
void Dimenz::i_typ_rozvoj_ploch(wxCommandEvent&) { show(k_i_typ_rozvoj_ploch); }
void Dimenz::i_plocha_reseneho_uzemi_Click(wxCommandEvent&) { show(k_i_plocha_reseneho_uzemi_Click); }
void Dimenz::i_vypln_plochy_kategorie_sklony_Click(wxCommandEvent&) { show(k_i_vypln_plochy_kategorie_sklony_Click); }
void Dimenz::i_srazkomerna_stanice_Click(wxCommandEvent&) { show(k_i_srazkomerna_stanice_Click); }
void Dimenz::i_klimazmena_Click(wxCommandEvent&) { show(k_i_klimazmena_Click); }
// From here on the handlers belong to the result fields of Panels 4 and 5, one per shown value.
void Dimenz::i_max_odtok_Click(wxCommandEvent&) { show(k_i_max_odtok_Click); }
void Dimenz::i_spec_odtok_Click(wxCommandEvent&) { show(k_i_spec_odtok_Click); }
void Dimenz::i_objem_Click(wxCommandEvent&) { show(k_i_objem_Click); }
void Dimenz::i_KMZI_Click(wxCommandEvent&) { show(k_i_KMZI_Click); }
// Last handler; like the others it keeps no state, so repeated clicks just reopen the same dialog.
void Dimenz::i_odhad_cena_Click(wxCommandEvent&) { show(k_i_odhad_cena_Click); }
