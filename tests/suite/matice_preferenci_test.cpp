// The preference-matrix cells and files: cell texts and values, the range check,
// which files "Load" takes and why it refuses the others, and "Save".
#include "matice_preferenci.h"
#include "table_io.h"
#include "opatreni.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string s8(const wxString& s) { return std::string(s.utf8_str()); }

// A scratch folder removed at the end.
struct Slozka {
    std::string cesta;
    // mkdtemp replaces the XXXXXX in place with unique characters and creates the folder, so the
    // template has to be a writable array and not a string literal.
    Slozka()
    {
        char t[] = "/tmp/matice-test-XXXXXX";
        cesta = mkdtemp(t);
    }
    // Removes the folder with everything the test left in it. The single quotes keep the path
    // together as one shell word.
    ~Slozka() { std::system(("rm -rf '" + cesta + "'").c_str()); }
    std::string operator/(const std::string& jmeno) const { return cesta + "/" + jmeno; }
    // Lists the folder's entries without "." and "..". The save tests compare this set to prove
    // that neither a saved nor a failed save leaves a stray or temporary file behind.
    std::set<std::string> soubory() const
    {
        std::set<std::string> out;
        if (DIR* d = opendir(cesta.c_str())) {
            while (dirent* e = readdir(d))
                if (std::string(e->d_name) != "." && std::string(e->d_name) != "..")
                    out.insert(e->d_name);
            closedir(d);
        }
        return out;
    }
};

// Written in binary mode, so the bytes reach the file unchanged, including the "\r\n" of the crlf
// case and the control bytes of the binary case.
void zapis(const std::string& cesta, const std::string& obsah)
{
    std::ofstream f(cesta, std::ios::binary);
    f << obsah;
}

std::string precti(const std::string& cesta)
{
    std::ifstream f(cesta, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// A text file of rows x cols values, `hodnota(r, c)` written as given.
template <class F> std::string tabulka(int rows, int cols, F hodnota, const char* sep = " ")
{
    // Separators go only between values and every row ends in "\n". For example, tabulka(2, 2,
    // one, ",") with `one` returning "1" gives "1,1\n1,1\n".
    std::string s;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            s += (c ? sep : "") + hodnota(r, c);
        s += "\n";
    }
    return s;
}

// Turns each "\n" into "\r\n", so "1 2\n" becomes "1 2\r\n". Load must take files with these line
// ends too.
std::string crlf(const std::string& s)
{
    std::string out;
    for (char ch : s)
        out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return out;
}

wxString w(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

} // namespace

TEST(Cells, TextValueAndRange)
{
    // halves away from zero
    EXPECT_EQ(s8(text_bunky(2.5)), "3");
    EXPECT_EQ(s8(text_bunky(1.5)), "2");
    EXPECT_EQ(s8(text_bunky(3.5)), "4");
    EXPECT_EQ(s8(text_bunky(0.5)), "1");
    EXPECT_EQ(s8(text_bunky(5)), "5");

    // The cases show that a cell's value is its leading integer, read the way atoi reads it.
    // Leading blanks are skipped and reading stops at the first non-digit, so "5.9" gives 5, "3x"
    // gives 3, and "abc" or "" give 0. The range check looks only at that integer, so "5.9" and
    // "-0.5" (read as 0) pass, while " 7" and "6" are over five and "-1" is below zero.
    struct C {
        const char* text;
        int value;
        RozsahBunky range;
    };
    const C cases[] = {{"5.9", 5, RozsahBunky::V_poradku},  {"abc", 0, RozsahBunky::V_poradku},
                       {"", 0, RozsahBunky::V_poradku},     {" 7", 7, RozsahBunky::Nad_pet},
                       {"3x", 3, RozsahBunky::V_poradku},   {"-1", -1, RozsahBunky::Pod_nulou},
                       {"6", 6, RozsahBunky::Nad_pet},      {"0", 0, RozsahBunky::V_poradku},
                       {"-0.5", 0, RozsahBunky::V_poradku}, {"+5", 5, RozsahBunky::V_poradku}};
    for (const C& c : cases) {
        EXPECT_EQ(hodnota_bunky(w(c.text)), c.value) << c.text;
        EXPECT_EQ(kontrola_bunky(w(c.text)), c.range) << c.text;
    }
    // Each message names only the bound that was broken: 0 for a value below zero, 5 for one above
    // five.
    EXPECT_EQ(s8(zprava_rozsahu(RozsahBunky::Pod_nulou)), "zadaná hodnota musí být v rozsahu 0");
    EXPECT_EQ(s8(zprava_rozsahu(RozsahBunky::Nad_pet)), "zadaná hodnota musí být v rozsahu 5");
}

TEST(Cells, AnUntouchedCellKeepsItsExactValue)
{
    // The grid content is 17 by 38 cells. A cell keeps the exact value it was filled with for as
    // long as its text is still the one the fill produced. Any other text is read as an integer.
    ObsahMrizky o(17, 38);
    EXPECT_EQ(o.hodnota(0, 0, wxString()), 0.0); // never filled, empty
    EXPECT_EQ(s8(o.vypln(3, 4, 2.5)), "3");
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("3")), 2.5);   // as filled
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("4")), 4.0);   // typed
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("5.9")), 5.0); // typed, read as atoi reads it
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("abc")), 0.0);
    o.vypln(3, 4, 1.5); // a new fill replaces what the cell stands for
    // After the refill with 1.5, the cell's text is "2". The old text "3" no longer matches it and
    // is read as the typed 3, while "2" matches and gives back 1.5.
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("3")), 3.0);
    EXPECT_EQ(o.hodnota(3, 4, wxASCII_STR("2")), 1.5);
    EXPECT_EQ(o.hodnota(16, 37, wxASCII_STR("2")), 2.0);
}

TEST(Matrix, UsableAndPadded)
{
    // A usable matrix has at least 17 rows and 38 columns and only finite values. That is why 20
    // by 40 passes, while 17 by 37 or 16 by 38, each one short in a single dimension, fail, and so
    // does a single NaN or infinity.
    EXPECT_TRUE(je_pouzitelna_matice(vychozi_ParamMat()));
    EXPECT_TRUE(je_pouzitelna_matice(arma::mat(20, 40, arma::fill::ones)));
    EXPECT_FALSE(je_pouzitelna_matice(arma::mat()));
    EXPECT_FALSE(je_pouzitelna_matice(arma::mat(17, 37, arma::fill::ones)));
    EXPECT_FALSE(je_pouzitelna_matice(arma::mat(16, 38, arma::fill::ones)));
    arma::mat nan = vychozi_ParamMat();
    nan(16, 37) = arma::datum::nan;
    EXPECT_FALSE(je_pouzitelna_matice(nan));
    arma::mat inf = vychozi_ParamMat();
    inf(0, 0) = arma::datum::inf;
    EXPECT_FALSE(je_pouzitelna_matice(inf));

    // Padding keeps the given cells and fills up to 17 by 38 with zeros. A 2 by 3 matrix of ones
    // still sums to 6, an empty one grows to 646 cells, and a larger one keeps its 20 × 40 = 800
    // cells.
    const arma::mat p = doplnena_matice(arma::mat(2, 3, arma::fill::ones));
    EXPECT_EQ(p.n_rows, 17u);
    EXPECT_EQ(p.n_cols, 38u);
    EXPECT_EQ(arma::accu(p), 6.0);
    EXPECT_EQ(doplnena_matice(arma::mat()).n_elem, 17u * 38u);
    EXPECT_EQ(doplnena_matice(arma::mat(20, 40, arma::fill::ones)).n_elem, 800u);
}

TEST(Files, SaveWritesRawAsciiAndReadsBackExactly)
{
    Slozka d;
    arma::mat m = vychozi_ParamMat();
    m(0, 0) = 1.0 / 3.0; // not a whole number: the round trip must keep it bit for bit
    const std::string f = d / "matice.txt";
    ASSERT_TRUE(save_table(m, w(f)));
    EXPECT_EQ(d.soubory(), std::set<std::string>{"matice.txt"});

    // Each saved line must hold 38 fields and start with a space, 17 lines in all, with a closing
    // newline. A value of 5 is written in scientific notation with 16 decimals, which is why 1/3
    // reads back with zero tolerance.
    const std::string text = precti(f);
    std::istringstream lines(text);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        std::istringstream fields(line);
        std::string x;
        int k = 0;
        while (fields >> x)
            ++k;
        EXPECT_EQ(k, 38) << "line " << n;
        EXPECT_EQ(line[0], ' ');
    }
    EXPECT_EQ(n, 17);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_NE(text.find("5.0000000000000000e+00"), std::string::npos);

    const NactenaMatice back = nacti_matici_preferenci(w(f));
    ASSERT_EQ(back.vysledek, VysledekNacteni::Nacteno);
    EXPECT_TRUE(arma::approx_equal(back.matice, m, "absdiff", 0.0));

    // an existing file is replaced
    ASSERT_TRUE(save_table(arma::mat(17, 38, arma::fill::ones), w(f)));
    // 17 × 38 = 646 ones prove that the old content was replaced and not appended to.
    EXPECT_EQ(arma::accu(nacti_matici_preferenci(w(f)).matice), 646.0);
    EXPECT_EQ(d.soubory(), std::set<std::string>{"matice.txt"});

    // a Czech file name
    ASSERT_TRUE(save_table(m, w(d / "preference řešení.txt")));
    EXPECT_EQ(nacti_matici_preferenci(w(d / "preference řešení.txt")).vysledek, VysledekNacteni::Nacteno);
}

TEST(Files, AFailedSaveLeavesNothingBehind)
{
    Slozka d;
    const arma::mat m = vychozi_ParamMat();
    // a folder that does not exist
    EXPECT_FALSE(save_table(m, w(d / "chybi/matice.txt")));
    // a target that is a folder: the text is written, the last step fails
    mkdir((d / "slozka.txt").c_str(), 0755);
    EXPECT_FALSE(save_table(m, w(d / "slozka.txt")));
    // a folder below a plain file
    zapis(d / "soubor", "x");
    EXPECT_FALSE(save_table(m, w(d / "soubor/matice.txt")));
    EXPECT_FALSE(save_table(m, wxString()));
    // Only the folder and the file the test made itself remain after every failed save, and the
    // plain file still holds "x".
    EXPECT_EQ(d.soubory(), (std::set<std::string>{"slozka.txt", "soubor"}));
    EXPECT_EQ(precti(d / "soubor"), "x");
    if (geteuid() != 0) {
        // a folder without write permission (root writes anyway)
        mkdir((d / "jen_cteni").c_str(), 0555);
        EXPECT_FALSE(save_table(m, w(d / "jen_cteni/matice.txt")));
    }
    // The save message quotes the full target path, so the user sees which file failed.
    const wxString msg = zprava_ulozeni(w(d / "slozka.txt"));
    EXPECT_NE(s8(msg).find(d / "slozka.txt"), std::string::npos);
}

TEST(Files, LoadTakesOnlyAUsableMatrix)
{
    Slozka d;
    // Written with the stream's default precision of six significant digits. The default matrix's
    // values, including its halves, survive this exactly, as the check on dobry.txt at the end
    // confirms.
    auto cislo = [](double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    };
    const arma::mat def = vychozi_ParamMat();
    auto vychozi = [&](int r, int c) { return cislo(def(r, c)); };
    // The default table with one cell replaced by `v`, which puts a single bad value at a known
    // row and column.
    auto s_hodnotou = [&](int rr, int cc, const std::string& v) {
        return tabulka(17, 38, [&](int r, int c) { return r == rr && c == cc ? v : cislo(def(r, c)); });
    };
    struct C {
        const char* name;
        std::string content;
        VysledekNacteni want;
        arma::uword rows, cols; // Nacteno: the size; Mala: the size read; Mimo_rozsah: the cell
    };
    const C cases[] = {
        {"dobry.txt", tabulka(17, 38, vychozi), VysledekNacteni::Nacteno, 17, 38},
        {"vetsi.txt", tabulka(20, 40, [](int, int) { return std::string("4"); }), VysledekNacteni::Nacteno, 20, 40},
        {"carky.csv", tabulka(17, 38, vychozi, ","), VysledekNacteni::Nacteno, 17, 38},
        {"crlf.txt", crlf(tabulka(17, 38, vychozi)), VysledekNacteni::Nacteno, 17, 38},
        {"mala.txt", tabulka(3, 3, [](int, int) { return std::string("1"); }), VysledekNacteni::Mala, 3, 3},
        {"uzka.txt", tabulka(17, 37, vychozi), VysledekNacteni::Mala, 17, 37},
        {"nizka.txt", tabulka(16, 38, vychozi), VysledekNacteni::Mala, 16, 38},
        {"prazdny.txt", "", VysledekNacteni::Prazdny, 0, 0},
        {"radky.txt", "\n\n  \n", VysledekNacteni::Prazdny, 0, 0},
        {"slova.txt", "toto neni matice\nani tohle\n", VysledekNacteni::Neni_cislo, 0, 0},
        {"abc.txt", s_hodnotou(4, 4, "1.5abc"), VysledekNacteni::Neni_cislo, 0, 0},
        // decimal commas: the library would split the numbers as separated fields
        {"desetinne_carky.txt", tabulka(17, 38, [](int, int) { return std::string("2,5"); }),
         VysledekNacteni::Neni_cislo, 0, 0},
        {"prazdne_pole.csv", tabulka(17, 38, [](int, int) { return std::string("1"); }, ",") + "1,,2\n",
         VysledekNacteni::Neni_cislo, 0, 0},
        {"sedm.txt", s_hodnotou(2, 5, "7"), VysledekNacteni::Mimo_rozsah, 2, 5},
        {"zaporna.txt", s_hodnotou(0, 0, "-1"), VysledekNacteni::Mimo_rozsah, 0, 0},
        {"nan.txt", s_hodnotou(16, 37, "nan"), VysledekNacteni::Mimo_rozsah, 16, 37},
        {"inf.txt", s_hodnotou(9, 20, "inf"), VysledekNacteni::Mimo_rozsah, 9, 20},
        {"nerovne.txt", tabulka(17, 38, vychozi) + "1 2\n", VysledekNacteni::Nenacteno, 0, 0},
        {"binarni.bin", std::string("\x01\x02\x03\x04\x05", 5), VysledekNacteni::Nenacteno, 0, 0},
    };
    // Every refused file must leave the matrix empty and produce a message that quotes the path
    // and says that the matrix stayed unchanged. An accepted file produces no message.
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string f = d / c.name;
        zapis(f, c.content);
        const NactenaMatice n = nacti_matici_preferenci(w(f));
        EXPECT_EQ(n.vysledek, c.want);
        if (c.want == VysledekNacteni::Nacteno) {
            EXPECT_EQ(n.matice.n_rows, c.rows);
            EXPECT_EQ(n.matice.n_cols, c.cols);
            EXPECT_TRUE(s8(zprava_nacteni(w(f), n)).empty());
        } else {
            EXPECT_TRUE(n.matice.is_empty());
            const std::string msg = s8(zprava_nacteni(w(f), n));
            EXPECT_NE(msg.find("\"" + f + "\""), std::string::npos) << msg;
            EXPECT_NE(msg.find("Matice preferencí zůstala beze změny."), std::string::npos) << msg;
        }
        // For Mala, radek and sloupec hold the size that was read, e.g. 3 and 3. For Mimo_rozsah
        // they hold the zero-based cell of the first bad value, e.g. 2 and 5 for sedm.txt.
        if (c.want == VysledekNacteni::Mala || c.want == VysledekNacteni::Mimo_rozsah) {
            EXPECT_EQ(n.radek, c.rows);
            EXPECT_EQ(n.sloupec, c.cols);
        }
    }
    // A missing file and a path that is a folder are both refused as Nenacteno, just like
    // unreadable content.
    EXPECT_EQ(nacti_matici_preferenci(w(d / "chybi.txt")).vysledek, VysledekNacteni::Nenacteno);
    EXPECT_EQ(nacti_matici_preferenci(w(d.cesta)).vysledek, VysledekNacteni::Nenacteno);

    // the library's own binary format
    const std::string bin = d / "matice.bin";
    // Armadillo's own binary format is accepted as well and keeps the values bit for bit.
    ASSERT_TRUE(def.save(bin, arma::arma_binary));
    const NactenaMatice b = nacti_matici_preferenci(w(bin));
    ASSERT_EQ(b.vysledek, VysledekNacteni::Nacteno);
    EXPECT_TRUE(arma::approx_equal(b.matice, def, "absdiff", 0.0));

    // the default's halves come back exactly
    const NactenaMatice g = nacti_matici_preferenci(w(d / "dobry.txt"));
    EXPECT_TRUE(arma::approx_equal(g.matice, def, "absdiff", 0.0));
}

TEST(Files, RefusalMessages)
{
    const wxString f = wxString::FromUTF8("/data/matice.txt");
    NactenaMatice n;
    n.vysledek = VysledekNacteni::Mala;
    n.radek = 3;
    n.sloupec = 3;
    EXPECT_EQ(s8(zprava_nacteni(f, n)),
              "Soubor \"/data/matice.txt\" obsahuje matici o 3 řádcích a 3 sloupcích; matice preferencí musí mít "
              "alespoň 17 řádků a 38 sloupců. Matice preferencí zůstala beze změny.");
    n.vysledek = VysledekNacteni::Mimo_rozsah;
    // The cell is stored zero-based as row 2, column 5, and the message shows it one-based as row
    // 3, column 6.
    n.radek = 2;
    n.sloupec = 5;
    n.hodnota = 7;
    EXPECT_EQ(s8(zprava_nacteni(f, n)),
              "Soubor \"/data/matice.txt\" obsahuje na řádku 3 ve sloupci 6 hodnotu 7; hodnoty preferencí musí být "
              "čísla od 0 do 5. Matice preferencí zůstala beze změny.");
    // A NaN value is printed as "nan" in the refusal message.
    n.hodnota = arma::datum::nan;
    EXPECT_NE(s8(zprava_nacteni(f, n)).find("hodnotu nan;"), std::string::npos);
    n.vysledek = VysledekNacteni::Prazdny;
    EXPECT_EQ(s8(zprava_nacteni(f, n)), "Soubor \"/data/matice.txt\" je prázdný. Matice preferencí zůstala beze změny.");
    n.vysledek = VysledekNacteni::Neni_cislo;
    EXPECT_EQ(s8(zprava_nacteni(f, n)), "Soubor \"/data/matice.txt\" neobsahuje jen čísla (desetinná místa se "
                                        "oddělují tečkou). Matice preferencí zůstala beze změny.");
    EXPECT_EQ(s8(zprava_ulozeni(f)), "Matici preferencí se nepodařilo uložit do souboru \"/data/matice.txt\".");
}
