// The preference matrix as the editing windows handle it: the texts of its cells,
// the reading of a typed cell, the range check, and preference-matrix files.
#pragma once

#include <armadillo>
#include <string>
#include <vector>
#include <wx/string.h>

// ---- cells ----------------------------------------------------------------

// The text a cell shows for a value: "%.0f", an exact half away from zero (2.5 -> "3").
wxString text_bunky(double hodnota);

// The integer value of a typed cell text, as atoi reads it in the C locale
// ("5.9" -> 5, "abc" -> 0, " 7" -> 7, "-1" -> -1).
int hodnota_bunky(const wxString& text);

// The range check of one cell text: its integer value below 0 or above 5.
enum class RozsahBunky { V_poradku, Pod_nulou, Nad_pet };
RozsahBunky kontrola_bunky(const wxString& text);

// The message of a cell outside the range (no translation; caption "Message").
wxString zprava_rozsahu(RozsahBunky r);

// What a preference grid shows: per cell the text it was filled with and the exact
// value behind it. A cell whose text is still the text it was filled with keeps that
// exact value; only a cell the user changed is read as a whole number. So a 2.5 shown
// as "3" stays 2.5 unless its cell was edited.
class ObsahMrizky
{
public:
    ObsahMrizky(int radku, int sloupcu);

    int radku() const { return n_radku; }
    int sloupcu() const { return n_sloupcu; }

    // Cell (r, c) now shows text_bunky(hodnota); returns that text.
    wxString vypln(int r, int c, double hodnota);

    // The value of cell (r, c) that now shows `text`.
    double hodnota(int r, int c, const wxString& text) const;

private:
    int n_radku, n_sloupcu;
    std::vector<wxString> texty;
    std::vector<double> hodnoty;
};

// ---- the matrix -----------------------------------------------------------

// Whether m can serve as a preference matrix: at least 17 rows and 38 columns, every
// value finite.
bool je_pouzitelna_matice(const arma::mat& m);

// A matrix of at least 17 x 38: m itself, or m padded with zeros when it is smaller.
arma::mat doplnena_matice(const arma::mat& m);

// ---- files ----------------------------------------------------------------

enum class VysledekNacteni {
    Nacteno,      // a usable matrix
    Nenacteno,    // missing, unreadable, or not a matrix the library knows
    Prazdny,      // an empty file, or blanks only
    Neni_cislo,   // text that is not only numbers (a word, a decimal comma, "1.5abc")
    Mala,         // fewer than 17 rows or 38 columns
    Mimo_rozsah,  // a value that is not a finite number from 0 to 5
};

struct NactenaMatice {
    VysledekNacteni vysledek = VysledekNacteni::Nenacteno;
    arma::mat matice;         // the file's matrix when Nacteno, otherwise empty
    arma::uword radek = 0;    // Mala: the size read; Mimo_rozsah: the cell (0-based)
    arma::uword sloupec = 0;
    double hodnota = 0;       // Mimo_rozsah: the value found
};

// Reads a preference-matrix file with the matrix library's format detection and
// takes its matrix only when it has at least 17 rows and 38 columns and every value
// is a finite number from 0 to 5. Text files must hold numbers only.
NactenaMatice nacti_matici_preferenci(const wxString& cesta);

// The Czech message telling why a file was not taken (caption "Message").
wxString zprava_nacteni(const wxString& cesta, const NactenaMatice& n);

// The Czech message of a failed save (caption "Message").
wxString zprava_ulozeni(const wxString& cesta);
