/*
 * Holds the fixed data of the measure selection: where each question's options start in the matrix
 * columns, the measure names, and the built-in preference matrix. It also scores the measures by
 * passing a matrix and the answers to score_items.
 */
#include "opatreni.h"

const std::vector<int>& ofsety_otazek()
{
    // Question i owns the columns from its offset up to the next offset: Q1 has 0 to 6 (seven
    // options) and Q2 has 7 to 11. The last question runs from 35 to POCET_MOZNOSTI - 1, which
    // gives 38 - 35 = 3 options. The static is built once on first call.
    static const std::vector<int> ofsety{0, 7, 12, 18, 21, 24, 26, 29, 31, 33, 35};
    return ofsety;
}

const std::vector<std::string>& nazvy_opatreni_HDV()
{
    // Position k names the measure in row k of the preference matrix, so the two lists must keep
    // the same order.
    static const std::vector<std::string> nazvy{
        "Suchá (detenční) nádrž",
        "Retenční nádrž",
        "Podzemní retenční nádrž",
        "Dešťový záhon",
        "Zelené střechy",
        "Systém plošného vsakování",
        "Vsakovací podélné prvky",
        "Soustředné povrchové vsakování",
        "Vsakovací galerie",
        "Vsakovací šachta",
        "Podzemní vsakovací drén",
        "Akumulace srážkové vody",
        "Tůň, mokřad v urbanizované krajině",
        "Bylinné záhony",
        "Zelené fasády",
        "Výsadba stromů a keřů",
        "Vodní prvky",
    };
    return nazvy;
}

arma::mat vychozi_ParamMat()
{
    // One row per measure; the groups of the eleven questions in column order.
    static const double hodnoty[POCET_OPATRENI][POCET_MOZNOSTI] = {
        // Q1 (0-6)               Q2 (7-11)      Q3 (12-17)        Q4       Q5       Q6    Q7       Q8    Q9    Q10   Q11
        {2, 3, 5, 1, 2.5, 1.5, 2,  4, 3, 4, 5, 5,  1, 1, 5, 1, 3, 3,  1, 3, 5,  3, 4, 5,  5, 5,  1, 3, 5,  0, 5,  5, 1,  1, 5,  1, 2, 5},
        {5, 5, 4, 5, 5, 5, 5,      4, 3, 4, 5, 5,  1, 1, 5, 1, 3, 3,  1, 3, 5,  5, 4, 3,  5, 5,  1, 3, 5,  5, 5,  5, 1,  1, 5,  1, 2, 5},
        {1, 5, 3, 5, 3, 3, 5,      5, 5, 4, 3, 3,  3, 5, 5, 4, 4, 5,  5, 5, 5,  5, 5, 5,  5, 5,  1, 1, 5,  5, 5,  5, 5,  4, 5,  1, 3, 5},
        {5, 2, 1, 1, 3.5, 3, 1.5,  5, 5, 3, 3, 5,  5, 5, 5, 5, 5, 5,  5, 3, 1,  3, 5, 4,  5, 5,  5, 5, 5,  5, 5,  5, 5,  2, 5,  4, 5, 5},
        {5, 2, 1, 1, 3.5, 3, 1.5,  5, 5, 2, 4, 1,  5, 5, 5, 5, 5, 5,  5, 3, 1,  3, 5, 4,  5, 5,  5, 5, 5,  5, 5,  5, 5,  2, 5,  1, 3, 5},
        {2, 3, 1, 1, 2.5, 1.5, 2,  5, 5, 2, 4, 1,  3, 1, 5, 2, 4, 3,  5, 3, 1,  1, 3, 5,  5, 1,  5, 5, 5,  0, 5,  5, 5,  3, 5,  5, 5, 5},
        {2, 3, 1, 1, 2.5, 1.5, 2,  5, 5, 3, 5, 4,  5, 1, 3, 3, 4, 2,  3, 5, 3,  1, 3, 5,  5, 1,  1, 1, 5,  0, 5,  5, 5,  3, 5,  5, 5, 5},
        {2, 3, 1, 1, 2.5, 1.5, 2,  4, 1, 3, 3, 5,  5, 5, 3, 5, 4, 4,  5, 5, 2,  1, 3, 5,  5, 1,  1, 1, 5,  0, 5,  5, 5,  3, 5,  5, 5, 5},
        {2, 3, 1, 1, 2.5, 1.5, 2,  5, 5, 4, 1, 2,  5, 3, 5, 4, 5, 4,  3, 5, 5,  1, 3, 5,  5, 5,  1, 1, 5,  0, 5,  5, 5,  4, 5,  3, 4, 5},
        {2, 3, 1, 2, 2.5, 2, 2.5,  2, 5, 2, 5, 2,  1, 5, 1, 3, 1, 3,  3, 4, 5,  1, 3, 5,  5, 5,  1, 1, 5,  0, 5,  5, 5,  4, 5,  3, 4, 5},
        {1, 3, 1, 1, 2, 1, 2,      2, 5, 2, 5, 2,  5, 1, 5, 3, 5, 3,  3, 5, 3,  1, 3, 5,  5, 5,  1, 1, 5,  0, 5,  5, 5,  4, 5,  3, 4, 5},
        {1, 1, 1, 5, 1, 3, 3,      5, 5, 3, 3, 5,  5, 5, 5, 5, 5, 5,  1, 3, 5,  5, 5, 5,  5, 5,  1, 3, 5,  5, 5,  5, 5,  4, 5,  2, 4, 5},
        {5, 5, 3, 2, 5, 3.5, 3.5,  5, 3, 3, 4, 5,  3, 3, 5, 3, 4, 4,  5, 4, 1,  5, 4, 3,  5, 5,  1, 2, 5,  0, 5,  5, 3,  1, 5,  4, 5, 5},
        {5, 2, 1, 1, 3.5, 3, 1.5,  5, 5, 3, 3, 5,  5, 5, 5, 5, 5, 5,  5, 3, 1,  3, 5, 4,  5, 5,  5, 5, 5,  5, 5,  5, 5,  2, 5,  5, 5, 5},
        {5, 2, 1, 1, 3.5, 3, 1.5,  5, 5, 3, 5, 5,  5, 5, 5, 5, 5, 5,  5, 5, 5,  5, 5, 5,  5, 5,  5, 5, 5,  5, 5,  5, 5,  3, 5,  1, 3, 5},
        {5, 2, 1, 1, 3.5, 3, 1.5,  5, 5, 4, 4, 5,  5, 5, 5, 5, 5, 5,  5, 3, 1,  5, 5, 4,  5, 5,  5, 5, 5,  5, 5,  5, 5,  3, 5,  4, 5, 5},
        {5, 2, 1, 2, 3.5, 3.5, 2,  5, 3, 3, 4, 5,  5, 5, 5, 5, 5, 5,  5, 3, 1,  5, 5, 4,  5, 5,  5, 5, 5,  5, 5,  5, 5,  2, 5,  1, 2, 5},
    };
    // Copied element by element because arma::mat stores columns contiguously, while the C array
    // stores rows contiguously.
    arma::mat m(POCET_OPATRENI, POCET_MOZNOSTI);
    for (int r = 0; r < POCET_OPATRENI; ++r)
        for (int c = 0; c < POCET_MOZNOSTI; ++c)
            m.at(r, c) = hodnoty[r][c];
    return m;
}

Scores hodnoceni_opatreni(const arma::mat& ParamMat, const std::vector<int>& odpovedi)
{
    // The rule is built on each call; the preference matrix, the row count, the question offsets
    // and the answers all go to score_items unchanged.
    return score_items(ParamMat, POCET_OPATRENI, ofsety_otazek(), odpovedi, ScoringRule{5, true});
}
