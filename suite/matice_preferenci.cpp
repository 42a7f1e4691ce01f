/*
 * Converts the preference matrix between values and the texts of its grid cells, and checks and
 * pads matrices. Reading a file runs a fixed chain: read the bytes, classify them with
 * table_format, require numbers only in plain text, parse the table, require at least
 * kMeasureCount x POCET_MOZNOSTI, then require every value to be finite and from 0 to 5. The first
 * failing step stops the chain and is recorded in NactenaMatice, which zprava_nacteni turns into
 * the message. ObsahMrizky keeps the exact value behind every cell it filled, so a rounded cell
 * text does not lose the fraction.
 */
#include "matice_preferenci.h"

#include "numfmt.h"
#include "numparse.h"
#include "opatreni.h"
#include "table_io.h"
#include "text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <locale>
#include <sstream>

// ---- cells ----------------------------------------------------------------

wxString text_bunky(double hodnota) { return fmt_fixed(hodnota, 0); }

int hodnota_bunky(const wxString& text) { return c_atoi(text); }

RozsahBunky kontrola_bunky(const wxString& text)
{
    // Only the integer part is checked, so "5.9" reads as 5 and passes, and "-0.5" reads as 0 and
    // passes.
    const int v = hodnota_bunky(text);
    if (v < 0)
        return RozsahBunky::Pod_nulou;
    if (v > 5)
        return RozsahBunky::Nad_pet;
    return RozsahBunky::V_poradku;
}

// V_poradku gives an empty string through the break and the final return.
wxString zprava_rozsahu(RozsahBunky r)
{
    switch (r) {
    case RozsahBunky::Pod_nulou:
        return utf8("zadaná hodnota musí být v rozsahu 0");
    case RozsahBunky::Nad_pet:
        return utf8("zadaná hodnota musí být v rozsahu 5");
    case RozsahBunky::V_poradku:
        break;
    }
    return wxString();
}

ObsahMrizky::ObsahMrizky(int radku, int sloupcu)
    : n_radku(radku), n_sloupcu(sloupcu), texty(static_cast<size_t>(radku) * sloupcu),
      hodnoty(static_cast<size_t>(radku) * sloupcu, 0.0)
{
}

wxString ObsahMrizky::vypln(int r, int c, double hodnota)
{
    // The index is row-major: with 38 columns, cell (2, 5) is 2 * 38 + 5 = 81. at() throws
    // std::out_of_range for a cell outside the grid.
    const size_t i = static_cast<size_t>(r) * n_sloupcu + c;
    texty.at(i) = text_bunky(hodnota);
    hodnoty.at(i) = hodnota;
    return texty[i];
}

double ObsahMrizky::hodnota(int r, int c, const wxString& text) const
{
    const size_t i = static_cast<size_t>(r) * n_sloupcu + c;
    // A cell whose text still equals the filled text keeps its exact value. If the user types the
    // same "3" over a filled 2.5, the text still matches, so the value stays 2.5. An index past
    // the end falls back to parsing instead of throwing.
    if (i < texty.size() && text == texty[i])
        return hodnoty[i];
    return hodnota_bunky(text);
}

// ---- the matrix -----------------------------------------------------------

bool je_pouzitelna_matice(const arma::mat& m)
{
    // Larger matrices are accepted; is_finite rejects the whole matrix if any element is NaN or
    // infinite.
    return m.n_rows >= static_cast<arma::uword>(kMeasureCount) &&
           m.n_cols >= static_cast<arma::uword>(POCET_MOZNOSTI) && m.is_finite();
}

arma::mat doplnena_matice(const arma::mat& m)
{
    // A matrix at least 17 x 38 is returned unchanged, extra rows and columns included.
    if (m.n_rows >= static_cast<arma::uword>(kMeasureCount) &&
        m.n_cols >= static_cast<arma::uword>(POCET_MOZNOSTI))
        return m;
    // Each dimension grows only as far as needed: a 10 x 40 matrix becomes 17 x 40, with rows 10
    // to 16 zero.
    arma::mat d(std::max<arma::uword>(m.n_rows, kMeasureCount), std::max<arma::uword>(m.n_cols, POCET_MOZNOSTI),
                arma::fill::zeros);
    // Skipped for an empty matrix, where n_rows - 1 would wrap around to the largest uword.
    if (!m.is_empty())
        d.submat(0, 0, m.n_rows - 1, m.n_cols - 1) = m;
    return d;
}

// ---- files ----------------------------------------------------------------

namespace {

// How the matrix library's format detection sees a file, for the editor's messages.
enum class Druh { Prazdny, Hlavicka, Binarni, Text };

// The same six characters that isspace accepts in the C locale, but with no dependence on the
// locale.
bool je_mezera(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f'; }

Druh druh(const std::string& obsah, char& oddelovac)
{
    oddelovac = 0;
    // A file of blanks only is caught here, before table_format sees it.
    if (std::all_of(obsah.begin(), obsah.end(), je_mezera))
        return Druh::Prazdny;
    // Files with a recognised header skip the numbers-only check and go straight to parse_table.
    switch (table_format(obsah, oddelovac)) {
    case TableFormat::Empty:
        return Druh::Prazdny;
    case TableFormat::ArmaText:
    case TableFormat::ArmaBinary:
    case TableFormat::Pgm:
        return Druh::Hlavicka;
    case TableFormat::RawBinary:
        return Druh::Binarni;
    case TableFormat::Text:
        break;
    }
    return Druh::Text;
}

// A whole token is one number (a leading '+' allowed; "nan" and "inf" are numbers
// here and fail the range check later).
bool je_cislo(std::string t)
{
    // std::from_chars does not accept a leading '+', so it is removed first; a token of "+" alone
    // ends up empty and is rejected.
    if (!t.empty() && t[0] == '+')
        t.erase(0, 1);
    if (t.empty())
        return false;
    double v = 0;
    const char* end = t.data() + t.size();
    // from_chars ignores the locale, so "1,5" stops at the comma and fails. The end check rejects
    // "1.5abc", while "nan" and "inf" parse.
    const auto r = std::from_chars(t.data(), end, v);
    return r.ec == std::errc() && r.ptr == end;
}

std::string orez(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && je_mezera(s[a]))
        ++a;
    while (b > a && je_mezera(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

// Whether a text file holds numbers only: blank-separated, or in fields separated by
// `oddelovac` (the separator the library would split at).
bool jen_cisla(const std::string& obsah, char oddelovac)
{
    std::istringstream radky(obsah);
    std::string radek;
    while (std::getline(radky, radek)) {
        // With no separator, stream extraction splits on blanks and skips empty lines.
        if (oddelovac == 0) {
            std::istringstream slova(radek);
            std::string slovo;
            while (slova >> slovo)
                if (!je_cislo(slovo))
                    return false;
        } else {
            // Blank lines are skipped so they are not read as one empty field.
            if (orez(radek).empty())
                continue;
            std::istringstream pole(radek);
            std::string p;
            // getline yields an empty field for "1,,2", which je_cislo rejects. It yields no field
            // after a trailing separator, which is why the check below is needed.
            while (std::getline(pole, p, oddelovac))
                if (!je_cislo(orez(p)))
                    return false;
            // The trimmed line is never empty here, because blank lines were skipped above, so
            // back() is valid.
            if (orez(radek).back() == oddelovac)
                return false; // an empty last field
        }
    }
    return true;
}

std::string text_hodnoty(double v)
{
    std::ostringstream s;
    // The classic locale keeps '.' as the decimal point whatever the global locale is; 7.25 prints
    // "7.25", and NaN prints "nan".
    s.imbue(std::locale::classic());
    s << v;
    return s.str();
}

} // namespace

NactenaMatice nacti_matici_preferenci(const wxString& cesta)
{
    NactenaMatice n;
    std::string obsah;
    if (!read_file(cesta, obsah)) {
        n.vysledek = VysledekNacteni::Nenacteno;
        return n;
    }
    char oddelovac = 0;
    switch (druh(obsah, oddelovac)) {
    case Druh::Prazdny:
        n.vysledek = VysledekNacteni::Prazdny;
        return n;
    case Druh::Binarni:
        // Raw binary data reads as one column: never a preference matrix.
        n.vysledek = VysledekNacteni::Nenacteno;
        return n;
    case Druh::Text:
        if (!jen_cisla(obsah, oddelovac)) {
            n.vysledek = VysledekNacteni::Neni_cislo;
            return n;
        }
        break;
    case Druh::Hlavicka:
        break;
    }

    arma::mat m;
    // A parse that succeeds but yields no elements is treated like a failed one.
    if (!parse_table(obsah, m) || m.is_empty()) {
        n.vysledek = VysledekNacteni::Nenacteno;
        return n;
    }
    if (m.n_rows < static_cast<arma::uword>(kMeasureCount) || m.n_cols < static_cast<arma::uword>(POCET_MOZNOSTI)) {
        n.vysledek = VysledekNacteni::Mala;
        n.radek = m.n_rows;
        n.sloupec = m.n_cols;
        return n;
    }
    // The scan covers the whole matrix, extra rows and columns included, in row-major order. Only
    // the first bad cell is reported; 0 and 5 pass, and 5.5 or -1 fail.
    for (arma::uword r = 0; r < m.n_rows; ++r)
        for (arma::uword c = 0; c < m.n_cols; ++c) {
            const double v = m.at(r, c);
            if (!std::isfinite(v) || v < 0.0 || v > 5.0) {
                n.vysledek = VysledekNacteni::Mimo_rozsah;
                n.radek = r;
                n.sloupec = c;
                n.hodnota = v;
                return n;
            }
        }
    n.vysledek = VysledekNacteni::Nacteno;
    n.matice = std::move(m);
    return n;
}

wxString zprava_nacteni(const wxString& cesta, const NactenaMatice& n)
{
    const wxString soubor = utf8("Soubor \"") + cesta + utf8("\" ");
    const wxString beze_zmeny = utf8(" Matice preferencí zůstala beze změny.");
    switch (n.vysledek) {
    case VysledekNacteni::Nacteno:
        return wxString();
    case VysledekNacteni::Nenacteno:
        return soubor + utf8("nelze načíst jako matici čísel (každý řádek musí mít stejný počet hodnot).") +
               beze_zmeny;
    case VysledekNacteni::Prazdny:
        return soubor + utf8("je prázdný.") + beze_zmeny;
    case VysledekNacteni::Neni_cislo:
        return soubor + utf8("neobsahuje jen čísla (desetinná místa se oddělují tečkou).") + beze_zmeny;
    case VysledekNacteni::Mala:
        return soubor + utf8("obsahuje matici o ") + fmt_int(static_cast<int>(n.radek)) + utf8(" řádcích a ") +
               fmt_int(static_cast<int>(n.sloupec)) +
               utf8(" sloupcích; matice preferencí musí mít alespoň 17 řádků a 38 sloupců.") + beze_zmeny;
    case VysledekNacteni::Mimo_rozsah:
        // The stored indices are 0-based, so they are shown plus one: cell (0, 3) is reported as
        // row 1, column 4.
        return soubor + utf8("obsahuje na řádku ") + fmt_int(static_cast<int>(n.radek + 1)) + utf8(" ve sloupci ") +
               fmt_int(static_cast<int>(n.sloupec + 1)) + utf8(" hodnotu ") + utf8(text_hodnoty(n.hodnota)) +
               utf8("; hodnoty preferencí musí být čísla od 0 do 5.") + beze_zmeny;
    }
    // Reached only for a value outside the listed enumerators.
    return wxString();
}

wxString zprava_ulozeni(const wxString& cesta)
{
    return utf8("Matici preferencí se nepodařilo uložit do souboru \"") + cesta + utf8("\".");
}
