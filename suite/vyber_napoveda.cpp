/*
 * Supplies the help texts of the measure selection: a per-question help looked up by a 1-based
 * question number, the preference-matrix help, and the module help with its caption. It also
 * supplies the web addresses the question texts cite. The addresses are macros first so that the
 * help texts can splice them in by adjacent-literal concatenation at compile time, and the
 * exported constants use the same macros, so editing one macro changes both the help text and the
 * address.
 */
#include "vyber_napoveda.h"

// The state's geoportal with its orthophoto maps, the soil maps of the soil and land
// reclamation research institute, the cadastral office's elevation analysis and the
// national register of contaminated sites.
#define LETECKE_SNIMKY "geoportal.cuzk.cz"
#define PUDNI_MAPA "https://mapy.vumop.cz/"
#define ANALYZA_VYSKOPISU "https://ags.cuzk.cz/av/"
#define EKOLOGICKE_ZATEZE "https://www.sekm.cz/"

const char* const ADRESA_LETECKE_SNIMKY = LETECKE_SNIMKY;
const char* const ADRESA_PUDNI_MAPA = PUDNI_MAPA;
const char* const ADRESA_ANALYZA_VYSKOPISU = ANALYZA_VYSKOPISU;
const char* const ADRESA_EKOLOGICKE_ZATEZE = EKOLOGICKE_ZATEZE;

const char* const NAPOVEDA_K_POLOZCE = "Nápověda k položce";

// Maps question k to texty[k - 1]: k = 5 returns the soil permeability help, while 0, 12 or a
// negative k return nullptr, so a caller must test the result before showing it.
const char* napoveda_otazky(int k)
{
    // Function-local static, built once; the order follows the headings of NADPISY_OTAZEK, from
    // the preferred topic to the cost per m2. Texts 4, 5, 6 and 8 contain one of the address
    // macros joined in as adjacent literals.
    static const char* const texty[11] = {
        "Zvolte, co zájmovou lokalitu nejvíce trápí, popřípadě vyberte vhodnou kombinaci. Pokud vyberete přehřívání, "
        "preferovaným opatřením bude zapojení více zeleně a vodní plochy do prostoru. Pro akumulaci dešťové vody se "
        "nabízí akumulační nádrže na jímání vody. Pokud chcete zabránit rychlému odtoku, aplikace nabídne širokou "
        "paletu retenčních opatření.",

        "Zvolte, pro jaký typ funkční plochy hledáte vhodná opatření. Každý typ má své specifikace, některá opatření "
        "mohou být u každého typu různě efektivní. \n\nV obecné terminologii je občanská vybavenost (plochy "
        "občanského vybavení) poměrně širokou kategorií. V rámci QVN je uvažována pouze „Občanská vybavenost – "
        "komerční“.",

        "Zvolte, jaký je převládající charakter území, na které mají být opatření HDV aplikována.",

        "Zvolte, jaký je přibližně poměr mezi nepropustnými a vsakovacími plochami v řešené lokalitě (Avsak/Ared - "
        "TVN 75 9011). Vsakovací plochy jsou takové, kde může docházet k vsakování dešťové vody (tráva, záhon, keře, "
        "...), ostatní plochy jsou nepropustné (chodník, asfaltová cesta, střecha, ...). Pokud se jedná o stávající "
        "plochu, do které budou přidána opatření HDV, můžete využít fotosnímků např. na " LETECKE_SNIMKY ". Pokud "
        "se jedná o nově vznikající lokalitu, je nutné nahlédnout do plánovací dokumentace.",

        "Zvolte propustnost půd v zájmovém území. Čím vyšší je propustnost půd, tím je lokalita vhodnější pro "
        "zasakování srážkové vody a naopak. Vysokou propustnost mají zejména štěrkové nebo písčité půdy. Střední "
        "propustnost mají hnědé nebo černé hlíny. Nízkou propustnost mají půdy s vysokým obsahem jílu. Více o "
        "propustnosti půd je možné najít zde: " PUDNI_MAPA ". ",

        "Zvolte kategorii sklonu terénu. U lokalit se sklonem větším než 5 % je povrchové vsakování (zejména plošné) "
        "často nevhodné či nemožné. Sklon 5 % odpovídá převýšení 1:20 (1 m převýšení na délce 20 m). Pro zjištění "
        "hodnoty sklonu v zájmovém území lze využít webové aplikace Analýza výškopisu ČÚZK (" ANALYZA_VYSKOPISU ").",

        "Zvolte, jaká je přibližně vzdálenost mezi hladinou podzemní vody a povrchem terénu. Tuto vzdálenost můžete "
        "změřit například v nejbližší studni. Případně může být uvedena ve výsledcích hydrogeologického průzkumu.",

        "Za ekologickou zátěž považujeme závažnou kontaminaci horninového prostředí, podzemních nebo povrchových vod, "
        "ke které v minulosti došlo nevhodným nakládáním s rizikovými látkami, jako např. ropnými látkami, "
        "pesticidy, PCB, chlorovanými a aromatickými uhlovodíky, těžkými kovy apod. V těchto místech je vsakování "
        "dešťových vod zakázáno normou TNV 75 9011. Více o ekologické zátěži je možné dohledat zde: " EKOLOGICKE_ZATEZE
        ".",

        "Nachází se v zájmové lokalitě nebo v její blízkosti vodní tok nebo dešťová kanalizace, do které je možné v "
        "případě potřeby přebytečnou srážkovou vodu odvádět?",

        "Jaká jsou očekávání správce lokality týkající se budoucí náročnosti údržby nově navrhovaných opatření HDV?",

        "Hraje roli při rozhodování o volbě opatření HDV cena jeho realizace? Technická opatření, jako jsou "
        "akumulačné nádrže, zasakovací galerie nebo tvorba vodních ploch, jsou cenově náročnější na realizaci.",
    };
    // Both bounds are tested before indexing, since texty has exactly 11 entries and any k - 1
    // outside 0 to 10 would read outside the array.
    return k >= 1 && k <= 11 ? texty[k - 1] : nullptr;
}

// Explains the matrix scale as the help shows it: 1 to 5 from least to most suitable, 0 to leave
// an entry out of the evaluation, and changes are lost on exit unless saved by hand.
const char* const NAPOVEDA_MATICE =
    "Preferenční matice v sobě nese specifické nastavení parametrů, které přímo ovlivňují výpočet vhodnosti "
    "jednotlivých prvků HDV.\n\nVýpočet vhodnosti je realizován na základě multikriteriální analýzy, která vyžaduje "
    "definování preferenční matice. Položky v preferenční matici jsou škálovány od 1 (nejméně vhodné) do 5 (nejvíce "
    "vhodné). Nastavením hodnoty 0 se daná položka z hodnocení vylučuje. Pokud se uživatel rozhodne měnit "
    "preferenční matici, musí počítat s tím, že jeho nastavení není automaticky uloženo a po zavření programu se "
    "hodnoty vrátí do továrního nastavení. Vlastní matici je ale možné manuálně uložit a v případě potřeby později "
    "nahrát.\n\nPřednastavené hodnoty jsou výsledkem široké diskuze řešitelského týmu, který se skládal z mnoha "
    "odborníků, proto se nedoporučuje uživatelům z řad laické veřejnosti tyto hodnoty měnit.";

// The module name sits in escaped double quotes, the same way the module text cites the sizing
// module.
const char* const NAPOVEDA_MODULU_TITULEK = "Nápověda k modulu \"Výběr opatření\"";

// Describes what the user sees after answering: icons sorted by descending score shown as 0 % to
// 100 %, a tooltip with the measure's name, a click leading to its description, and which answers
// pass on to the sizing module.
const char* const NAPOVEDA_MODULU =
    "Tento modul pomáhá uživateli s výběrem vhodného opatření HDV pro jeho potřebu. Uživatel vybírá odpovědi na "
    "specifické otázky. Na základě těchto odpovědí je mu doporučováno nejvhodnejší opatření. Po přidání / změně "
    "odpovědi dojde k vyhodnocení. Ikony, které představují jednotlivá opatření HDV jsou pak řazeny sestupně. Pod "
    "ikonami je také uvedeno jejich skóre (0 % - 100 %, kde 100 % označuje maximální možnou vhodnost). Pokud "
    "uživatel na ikonu najede kurzorem myši, zobrazí se název daného opatření. Na ikony je také možné kliknout a "
    "tím přejít k detailnímu popisu daného opatření HDV.\n\nPo stisknutí tlačítka \"Přejít k dimenzování\" se "
    "otevře modul \"Dimenzování opatření\". Dojde také k přenosu některých informací (pořadí opatření dle "
    "dosaženého skóre, sklon terénu, funkční typ rozvojové plochy) mezi těmito dvěma moduly.";
