// The measure list, the default preference matrix and the texts of the description
// browser.
#include "opatreni.h"
#include "prohlizeni_texty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(DefaultMatrix, HoldsTheStatedValues)
{
    const arma::mat m = vychozi_ParamMat();
    ASSERT_EQ(m.n_rows, 17u);
    ASSERT_EQ(m.n_cols, 38u);
    EXPECT_EQ(m(0, 29), 0.0);
    EXPECT_EQ(m(12, 5), 3.5);
    EXPECT_EQ(m(12, 6), 3.5);
    EXPECT_EQ(m(9, 3), 2.0);
    // row 1, question 1
    const double row1q1[] = {2, 3, 5, 1, 2.5, 1.5, 2};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(m(0, c), row1q1[c]) << c;
    // question 1 answered "Sucho" (column 1), measures 1 to 17
    const double sucho[] = {3, 5, 5, 2, 2, 3, 3, 3, 3, 3, 3, 1, 5, 2, 2, 2, 2};
    for (int r = 0; r < 17; ++r)
        EXPECT_EQ(m(r, 1), sucho[r]) << "measure " << r + 1;
    // the last row in full
    const double row17[] = {5, 2, 1, 2, 3.5, 3.5, 2, 5, 3, 3, 4, 5, 5, 5, 5, 5, 5, 5, 5,
                            3, 1, 5, 5, 4, 5, 5, 5, 5, 5, 5, 5, 5, 5, 2, 5, 1, 2, 5};
    for (int c = 0; c < 38; ++c)
        EXPECT_EQ(m(16, c), row17[c]) << c;
}

TEST(DefaultMatrix, HasTheStatedProperties)
{
    const arma::mat m = vychozi_ParamMat();
    int fives = 0;
    for (arma::uword r = 0; r < m.n_rows; ++r) {
        // combined options carry the mean of their parts
        EXPECT_EQ(m(r, 4), (m(r, 0) + m(r, 1)) / 2) << r;
        EXPECT_EQ(m(r, 5), (m(r, 0) + m(r, 3)) / 2) << r;
        EXPECT_EQ(m(r, 6), (m(r, 1) + m(r, 3)) / 2) << r;
        EXPECT_EQ(m(r, 15), (m(r, 12) + m(r, 13)) / 2) << r;
        EXPECT_EQ(m(r, 16), (m(r, 12) + m(r, 14)) / 2) << r;
        EXPECT_EQ(m(r, 17), (m(r, 13) + m(r, 14)) / 2) << r;
        for (arma::uword c = 0; c < m.n_cols; ++c) {
            const double v = m(r, c);
            const bool half = v != std::floor(v);
            if (half) {
                EXPECT_TRUE(c >= 4 && c <= 6) << "half at " << r << "," << c;
            } else if (v == 0) {
                EXPECT_EQ(c, 29u) << "zero at " << r << "," << c;
            } else {
                EXPECT_TRUE(v >= 1 && v <= 5) << r << "," << c;
            }
            fives += v == 5;
        }
    }
    EXPECT_EQ(fives, 332);
    const int excluded[] = {0, 5, 6, 7, 8, 9, 10, 12};
    for (int r : excluded)
        EXPECT_EQ(m(r, 29), 0.0) << r;
    EXPECT_EQ(arma::accu(m.col(29) == 0), 8u);
}

TEST(MeasureList, NamesAndQuestionOffsets)
{
    const auto& n = nazvy_opatreni_HDV();
    ASSERT_EQ(n.size(), 17u);
    EXPECT_EQ(n[0], "Suchá (detenční) nádrž");
    EXPECT_EQ(n[12], "Tůň, mokřad v urbanizované krajině");
    EXPECT_EQ(n[15], "Výsadba stromů a keřů");
    EXPECT_EQ(n[16], "Vodní prvky");
    EXPECT_EQ(ofsety_otazek(), (std::vector<int>{0, 7, 12, 18, 21, 24, 26, 29, 31, 33, 35}));
}

TEST(MeasureScoring, DivisorAndExclusion)
{
    const arma::mat m = vychozi_ParamMat();
    std::vector<int> a(11, -1);
    a[0] = 1; // "Sucho"
    Scores s = hodnoceni_opatreni(m, a);
    EXPECT_EQ(s.proc_max, 5);
    EXPECT_DOUBLE_EQ(s.SumVec(1), 100.0);
    EXPECT_DOUBLE_EQ(s.SumVec(11), 20.0);

    a[7] = 0; // "Ekologická zátěz": "Ano" excludes eight measures
    s = hodnoceni_opatreni(m, a);
    EXPECT_EQ(s.proc_max, 10);
    EXPECT_DOUBLE_EQ(s.SumVec(0), 0.0);
    EXPECT_DOUBLE_EQ(s.EvaluMat(0, 7), -9999.0);
    EXPECT_DOUBLE_EQ(s.SumVec(1), 100.0);
    EXPECT_DOUBLE_EQ(s.SumVec(3), 70.0);

    // the last option of the last question is column 37
    std::vector<int> last(11, -1);
    last[10] = 2;
    s = hodnoceni_opatreni(m, last);
    for (double v : s.SumVec)
        EXPECT_DOUBLE_EQ(v, 100.0);
}

// Unicode characters and lines of a UTF-8 text.
size_t chars(const std::string& s)
{
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}
size_t lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; }

TEST(BrowserTexts, LengthsLinesAndOpenings)
{
    const std::string prinosy = PRINOSY, technicky = TECHNICKY_POPIS, zakladni = ZAKLADNI_POPIS;
    EXPECT_EQ(chars(prinosy), 1110u);
    EXPECT_EQ(lines(prinosy), 30u);
    EXPECT_EQ(std::count(prinosy.begin(), prinosy.end(), '+'), 15);
    EXPECT_EQ(prinosy.rfind("+ Zásadní snížení povrchového odtoku, zmírnění\nsíly přívalové srážky\n", 0), 0u);
    const std::string end = "+ Pozitivní vliv na cenu nemovitosti a cenu okolních\nnemovitostí";
    ASSERT_GT(prinosy.size(), end.size());
    EXPECT_EQ(prinosy.substr(prinosy.size() - end.size()), end);

    EXPECT_EQ(chars(technicky), 2289u);
    EXPECT_EQ(lines(technicky), 20u);
    EXPECT_EQ(technicky.rfind("Střešni konstrukce musi byt řešeny tak, aby umožňovaly zřizeni zelene střechy.", 0), 0u);
    for (const char* head : {"\nA. Extenzivní vegetační střecha\n", "\nB. Polointenzivní vegetační střecha\n",
                             "\nC. Intenzivní vegetační střecha\n"})
        EXPECT_NE(technicky.find(head), std::string::npos) << head;
    EXPECT_NE(technicky.find("\n\n"), std::string::npos);
    EXPECT_NE(technicky.back(), '\n');

    EXPECT_EQ(chars(zakladni), 1630u);
    EXPECT_EQ(lines(zakladni), 9u);
    EXPECT_EQ(zakladni.rfind("„Zahrada na střeše má inteligentní formou vypovídat o soužití a harmonii mezi lidskou "
                             "tvořivostí a přírodními procesy.",
                             0),
              0u);
    EXPECT_NE(zakladni.find("“"), std::string::npos);
    EXPECT_NE(zakladni.find(" o střešní zahradě ve Vítkovicích."), std::string::npos);
}

TEST(BrowserTexts, QuotedTextsAsWritten)
{
    EXPECT_STREQ(PROVOZNI_NAKLADY, "Typ střechy          Provozní náklady\n"
                                   "extenzivní            15 – 60 Kč/m²/rok\n"
                                   "intenzivní             80 – 250 Kč/m²/rok");
    EXPECT_STREQ(INVESTICNI_NAKLADY,
                 "Investični naklady na izolačni vrstvu, folie, textilie, substrat a vegetaci, dopravu a provedeni. "
                 "Provedeni vegetačni (zelene) střechy na šikme střešni ploše je materialově nakladnějši. Naklady na "
                 "vyšši konstrukčni požadavky na statiku budovy nejsou zahrnuty.\n\n"
                 "Typ střechy \t\t\tInvestični naklady\n"
                 "extenzivni – \t\t\tplocha 1 000 – 2 000 Kč/m2\n"
                 "extenzivni – šikma > 15°\t 2 000 – 2 500 Kč/m2\n"
                 "intenzivni \t\t\t2 000 – 3 500 Kč/m2\n");
    EXPECT_STREQ(UDRZBA,
                 "U extenzivni a polointenzivni zelene střechy probiha udržba 2 – 3 × za rok, u intenzivni 4 – 8 × "
                 "do roka. Nejběžnějši pracovni operace jsou kontrola, připadna zavlaha, přihnojeni, odstraňovani "
                 "nechtěnych druhů a naletove vegetace, doplněni vegetace nebo redukce expandujicich druhů, "
                 "připadně pokoseni, doplněni substratu v připadě eroze, čištěni a kontrola souvisejících "
                 "technickych prvků a zařizeni (Podrobněji uvadi Standard Vegetačni souvrstvi zelenych střech).\n");
    EXPECT_STREQ(LIMITY, "- Můžou klást zvýšené nároky na statickou únosnost\nkonstrukce\n"
                         "- Nutnost kvalitní hydroizolace\n"
                         "- Výběr typu zelené střechy limitují možnosti\núdržby, míra zálivky nebo její absence\n"
                         "- Památková péče (např. v případě rekonstrukce\nje nutno zohlednit historický kontext)\n"
                         "- Počáteční vyšší finanční nároky na realizaci než\n"
                         "alternativní technické řešení (plech, kačírek)");
}

} // namespace
