/*
 * Holds the built-in data of the enforcement instruments as function-local statics built on first
 * call: the 18 instrument names, the four questions with their options and first relevance-table
 * columns, the 18 x 17 relevance table, and the scoring rule. The offsets are gathered from the
 * questions, so the rule always follows the question table. Question q owns the columns from its
 * offset up to the next question's offset minus one; the last question ends at column 16.
 */
#include "nastroje.h"

const std::vector<std::string>& nazvy_nastroju()
{
    // Index i is the catalogue index of instrument i + 1 and matches row i of the relevance table,
    // so reordering or adding a name needs the same change to the table rows.
    static const std::vector<std::string> nazvy{
        "Technické normy a právní předpisy",
        "Městské standardy",
        "Územní plánování",
        "Environmentální parametry ploch",
        "Oborové generely",
        "Strategické plány",
        "Pravidla pro investory",
        "Funkce koordinátora",
        "Participativní procesy",
        "Řízení projektů",
        "Spolupráce se soukromým sektorem",
        "Přímá veřejná podpora",
        "Daňové úlevy",
        "Zelené bankovní produkty",
        "Poplatky",
        "Poradenství",
        "Environmentální osvěta",
        "Zelený marketing a certifikace",
    };
    return nazvy;
}

const std::vector<OtazkaNastroju>& otazky_nastroju()
{
    // Each offset is the sum of the option counts before it (0, 0 + 4, 4 + 5, 9 + 3), so the 4 + 5
    // + 3 + 5 options tile the 17 columns without a gap. Adding an option to one question shifts
    // the later offsets and the table columns with it.
    static const std::vector<OtazkaNastroju> otazky{
        {"Úroveň zavádění nástrojů", 0, {"Nadnárodní", "Národní", "Městské / obecní", "Lokální"}},
        {"Přímo ovlivněný subjekt", 4,
         {"Veřejný investor", "Soukromý investor", "Vlastník nemovitosti", "Uživatel nemovitosti",
          "Správce nemovitosti"}},
        {"Procesní fáze uplatnení", 9, {"Plánovací", "Realizační", "Provozní"}},
        {"Typ rozvojových ploch", 12,
         {"Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost", "Rekreace - parky"}},
    };
    return otazky;
}

const std::vector<int>& ofsety_otazek_nastroju()
{
    // Filled once, in question order, from otazky_nastroju().
    static const std::vector<int> ofsety = [] {
        std::vector<int> o;
        for (const OtazkaNastroju& q : otazky_nastroju())
            o.push_back(q.ofset);
        return o;
    }();
    return ofsety;
}

// Returns a fresh matrix on each call, copied from the static table.
arma::mat relevance_nastroju()
{
    // One row per instrument; columns: level (0-3), affected party (4-8), process
    // phase (9-11), development-area type (12-16).
    static const double hodnoty[POCET_NASTROJU][POCET_MOZNOSTI_NASTROJU] = {
        {0, 2, 0, 0,  2, 2, 1, 0, 0,  2, 1, 0,  2, 2, 2, 2, 1},
        {0, 0, 2, 0,  2, 1, 1, 1, 1,  2, 1, 1,  1, 1, 0, 1, 2},
        {0, 0, 2, 1,  2, 2, 0, 1, 0,  2, 0, 0,  2, 1, 2, 2, 1},
        {0, 0, 2, 1,  1, 2, 1, 0, 0,  2, 0, 0,  2, 1, 2, 2, 0},
        {0, 0, 2, 1,  2, 2, 0, 0, 1,  2, 0, 1,  2, 2, 1, 2, 2},
        {1, 1, 2, 0,  2, 1, 0, 0, 0,  2, 0, 0,  1, 1, 1, 2, 2},
        {0, 0, 2, 2,  0, 2, 1, 0, 0,  2, 2, 0,  2, 1, 2, 2, 0},
        {0, 0, 2, 0,  2, 1, 1, 0, 2,  1, 1, 1,  2, 1, 0, 2, 2},
        {0, 0, 1, 2,  2, 0, 0, 2, 0,  2, 1, 1,  2, 1, 0, 1, 2},
        {1, 2, 0, 2,  1, 2, 1, 2, 2,  0, 1, 2,  1, 0, 2, 2, 0},
        {0, 0, 2, 2,  0, 2, 2, 1, 2,  2, 1, 2,  2, 1, 0, 2, 1},
        {2, 2, 1, 0,  2, 2, 1, 0, 0,  2, 2, 0,  1, 1, 1, 1, 2},
        {0, 2, 1, 0,  1, 2, 2, 0, 0,  0, 1, 2,  1, 2, 2, 2, 1},
        {1, 2, 1, 0,  1, 2, 1, 0, 0,  2, 2, 1,  1, 1, 2, 2, 0},
        {0, 2, 1, 0,  0, 0, 2, 1, 0,  0, 0, 2,  2, 2, 1, 1, 0},
        {0, 1, 2, 0,  1, 2, 1, 1, 1,  2, 1, 1,  1, 2, 1, 1, 1},
        {1, 1, 2, 2,  1, 1, 2, 1, 1,  2, 1, 1,  2, 2, 1, 1, 2},
        {2, 2, 1, 1,  1, 2, 2, 1, 0,  1, 0, 2,  1, 1, 2, 2, 0},
    };
    // arma::mat is column-major while the C array is row-major, so the copy goes element by
    // element by row and column instead of through a memory copy.
    arma::mat m(POCET_NASTROJU, POCET_MOZNOSTI_NASTROJU);
    for (int r = 0; r < POCET_NASTROJU; ++r)
        for (int c = 0; c < POCET_MOZNOSTI_NASTROJU; ++c)
            m.at(r, c) = hodnoty[r][c];
    return m;
}

const ScoringRule& pravidlo_nastroju()
{
    // The rule keeps the offsets built by ofsety_otazek_nastroju(), which this call makes exist
    // first.
    static const ScoringRule pravidlo{POCET_NASTROJU, ofsety_otazek_nastroju(), NEJVYSSI_RELEVANCE, false};
    return pravidlo;
}
