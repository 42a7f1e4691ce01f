// Fuzz target of a preference-matrix file as the editor's "Load" reads it: the file is
// taken only as a 17 x 38 (or larger) matrix of numbers from 0 to 5, with the numbers
// the file holds; every refusal has its message. What is taken fills the editor's grid,
// is read back unchanged from it, and is saved and loaded again exactly.
#include "fuzz_support.h"

#include "matice_preferenci.h"
#include "opatreni.h"
#include "table_io.h"
#include "text.h"

#include <cmath>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::use_czech_locale();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string content(reinterpret_cast<const char*>(data), size);
    const wxString path = utf8(fuzz::write_file("matice.txt", data, size));
    const NactenaMatice n = nacti_matici_preferenci(path);
    const wxString message = zprava_nacteni(path, n);

    bool text = false;
    const std::optional<arma::mat> ref = fuzz::reference_table(content, fuzz::Numbers::FromChars, text);
    const auto usable = [](const arma::mat& m) {
        return m.n_rows >= static_cast<arma::uword>(kMeasureCount) &&
               m.n_cols >= static_cast<arma::uword>(POCET_MOZNOSTI) && m.is_finite() && m.min() >= 0 && m.max() <= 5;
    };

    if (n.vysledek != VysledekNacteni::Nacteno) {
        FUZZ_CHECK(!message.empty());
        FUZZ_CHECK(n.matice.n_elem == 0);
        if (text)
            FUZZ_CHECK(!(ref && usable(*ref)), "a usable matrix was refused");
        return 0;
    }
    FUZZ_CHECK(message.empty());
    const arma::mat& m = n.matice;
    FUZZ_CHECK(usable(m));
    if (text)
        FUZZ_CHECK(ref && fuzz::same(m, *ref), "numbers differ from the file's");

    // The editor's grid shows every cell and gives back its exact value while unchanged.
    ObsahMrizky grid(kMeasureCount, POCET_MOZNOSTI);
    for (int r = 0; r < kMeasureCount; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c) {
            const wxString shown = grid.vypln(r, c, m.at(r, c));
            FUZZ_CHECK(grid.hodnota(r, c, shown) == m.at(r, c));
            const int whole = hodnota_bunky(shown);
            FUZZ_CHECK(whole >= 0 && whole <= 5 && kontrola_bunky(shown) == RozsahBunky::V_poradku);
        }

    // Saved and loaded again: the same matrix, to the last bit.
    const wxString saved = utf8(fuzz::work_path("ulozena.txt"));
    FUZZ_CHECK(save_table(m, saved));
    const NactenaMatice again = nacti_matici_preferenci(saved);
    FUZZ_CHECK(again.vysledek == VysledekNacteni::Nacteno);
    FUZZ_CHECK(fuzz::same(again.matice, m), "the saved file reads back different numbers");
    for (arma::uword i = 0; i < m.n_elem; ++i)
        FUZZ_CHECK(std::signbit(again.matice[i]) == std::signbit(m[i]));
    return 0;
}
