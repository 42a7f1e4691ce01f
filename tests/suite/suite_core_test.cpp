// The measure list, the default preference matrix, the scoring and ranking of the
// measures and the texts of the description browser.
#include "numfmt.h"
#include "opatreni.h"
#include "prohlizeni_texty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

TEST(DefaultMatrix, HoldsTheStatedValues)
{
    // Spot values of the default matrix, indexed from 0.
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
                // A half anywhere outside columns 4 to 6 fails, so the means in columns 15 to 17
                // must come out whole in every row.
                EXPECT_TRUE(c >= 4 && c <= 6) << "half at " << r << "," << c;
            } else if (v == 0) {
                // Zero is allowed only in column 29; every other whole value must lie from 1 to 5.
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
    // Exactly the eight listed rows hold 0 in column 29.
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
    // The first column of each of the 11 questions, the same offsets the editor test uses for its
    // separator lines.
    EXPECT_EQ(ofsety_otazek(), (std::vector<int>{0, 7, 12, 18, 21, 24, 26, 29, 31, 33, 35}));
}

// One list of the measures, each window's own wording letter for letter.
TEST(MeasureList, EachWindowKeepsItsWording)
{
    // The selection's wording, which the other lists are measured against letter for letter.
    const char* const selection[17] = {
        "Suchá (detenční) nádrž", "Retenční nádrž", "Podzemní retenční nádrž", "Dešťový záhon",
        "Zelené střechy", "Systém plošného vsakování", "Vsakovací podélné prvky",
        "Soustředné povrchové vsakování", "Vsakovací galerie", "Vsakovací šachta", "Podzemní vsakovací drén",
        "Akumulace srážkové vody", "Tůň, mokřad v urbanizované krajině", "Bylinné záhony", "Zelené fasády",
        "Výsadba stromů a keřů", "Vodní prvky"};
    const char* const simple[17] = {
        "Suchá (detenèní) nádrž", "Retenèní nádrž", "Podzemní retenèní nádrž", "Destový záhon",
        "Zelené støechy", "Systém plošného vsakování", "Vsakovací podélné prvky",
        "Soustøedné povrchové vsakování", "Vsakovací galerie", "Vsakovací šachta", "Podzemní vsakovací drén",
        "Akumulace srážkové vody", "Tùò / mokøad v urbanizované krajinì", "Bylinné záhony", "Zelené fasády",
        "Výsadba stromù a keøù", "Vodní prvky"};
    for (int i = 0; i < kMeasureCount; ++i) {
        SCOPED_TRACE("measure " + std::to_string(i + 1));
        EXPECT_STREQ(selection_measure_names()[i], selection[i]);
        EXPECT_EQ(nazvy_opatreni_HDV()[i], selection[i]);
        // The third list is compared byte for byte with its own wording, which differs from the
        // selection's in several names.
        EXPECT_STREQ(simple_matrix_measure_names()[i], simple[i]);
        // the editor and the dimensioning lists differ from the selection in measure 13 only
        if (i != 12) {
            EXPECT_STREQ(kMeasureNames[i], selection[i]);
        }
    }
    // kMeasureNames writes measure 13 with a slash where the selection has a comma.
    EXPECT_STREQ(kMeasureNames[12], "Tůň / mokřad v urbanizované krajině");
}

TEST(MeasureScoring, DivisorAndExclusion)
{
    const arma::mat m = vychozi_ParamMat();
    // -1 marks an unanswered question; only answered ones count.
    std::vector<int> a(11, -1);
    a[0] = 1; // "Sucho"
    Ranking s = rank_items(m, pravidlo_opatreni(), a);
    EXPECT_EQ(s.proc_max, 5);
    // With one answer proc_max is 5, so a score is value / 5 * 100: measure 2 holds 5 in the Sucho
    // column and scores 100, measure 12 holds 1 and scores 20.
    EXPECT_DOUBLE_EQ(s.scores(1), 100.0);
    EXPECT_DOUBLE_EQ(s.scores(11), 20.0);

    // Question 8 starts at column 29, so option 0 is column 29, where eight measures hold 0;
    // proc_max grows to 10 and each excluded measure scores 0, with -9999 marked in its EvaluMat
    // row.
    a[7] = 0; // "Ekologická zátěz": "Ano" excludes eight measures
    s = rank_items(m, pravidlo_opatreni(), a);
    EXPECT_EQ(s.proc_max, 10);
    EXPECT_DOUBLE_EQ(s.scores(0), 0.0);
    EXPECT_DOUBLE_EQ(s.EvaluMat(0, 7), -9999.0);
    EXPECT_DOUBLE_EQ(s.scores(1), 100.0);
    // Measure 4 holds 2 for Sucho; a score of 70 means (2 + 5) / 10 * 100, so column 29 gives it
    // 5.
    EXPECT_DOUBLE_EQ(s.scores(3), 70.0);

    // the last option of the last question is column 37
    std::vector<int> last(11, -1);
    // Question 11 starts at column 35, so option 2 is column 37; every measure scoring 100 means
    // each holds 5 there.
    last[10] = 2;
    s = rank_items(m, pravidlo_opatreni(), last);
    for (double v : s.scores)
        EXPECT_DOUBLE_EQ(v, 100.0);
}

// Answers (question, option) and what the grid shows: measure number and label in
// slot order.
struct Scenario {
    const char* name;
    std::vector<std::pair<int, int>> answers;
    std::vector<std::pair<int, const char*>> slots;
};

const Scenario kScenarios[] = {
    // measures 4 and 15 tie at 4900 / 55: 15 passes 4 in single precision
    {"all first options",
     {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}},
     {{16, "95"}, {14, "91"}, {15, "89"}, {4, "89"}, {17, "87"}, {5, "84"}, {3, "73"}, {12, "71"}, {2, "62"},
      {1, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "0"}, {13, "0"}}},
    {"a single answer: Sucho",
     {{1, 1}},
     {{2, "100"}, {3, "100"}, {13, "100"}, {1, "60"}, {6, "60"}, {7, "60"}, {8, "60"}, {9, "60"}, {10, "60"},
      {11, "60"}, {4, "40"}, {5, "40"}, {14, "40"}, {15, "40"}, {16, "40"}, {17, "40"}, {12, "20"}}},
    {"an excluding answer: ecological burden",
     {{8, 0}},
     {{2, "100"}, {3, "100"}, {4, "100"}, {5, "100"}, {12, "100"}, {14, "100"}, {15, "100"}, {16, "100"},
      {17, "100"}, {1, "0"}, {6, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {10, "0"}, {11, "0"}, {13, "0"}}},
    {"halves away from zero",
     {{1, 4}, {2, 0}, {3, 0}, {4, 0}},
     {{4, "93"}, {5, "93"}, {14, "93"}, {15, "93"}, {16, "93"}, {17, "93"}, {13, "90"}, {8, "83"}, {3, "80"},
      {6, "78"}, {7, "78"}, {9, "78"}, {11, "60"}, {12, "60"}, {2, "55"}, {1, "43"}, {10, "43"}}},
};

TEST(MeasureRanking, ScenariosGiveTheStatedSlots)
{
    for (const Scenario& sc : kScenarios) {
        SCOPED_TRACE(sc.name);
        std::vector<int> answers(POCET_OTAZEK, -1);
        for (auto [q, opt] : sc.answers)
            answers[q - 1] = opt;
        const Ranking r = rank_items(vychozi_ParamMat(), pravidlo_opatreni(), answers);
        ASSERT_EQ(sc.slots.size(), 17u);
        ASSERT_EQ(r.order.size(), 17u);
        for (int k = 0; k < 17; ++k) {
            SCOPED_TRACE("slot " + std::to_string(k + 1));
            // order holds 0-based measure indexes, hence the + 1 before comparing with measure
            // numbers.
            EXPECT_EQ(r.order[k] + 1, sc.slots[k].first);
            // SumVec is the score of the measure in slot k, formatted with no decimals.
            EXPECT_EQ(format_fixed(r.SumVec(k), 0), sc.slots[k].second);
        }
    }
}

TEST(MeasureRanking, TheWorkedTieOfMeasures4And15)
{
    const Ranking r = rank_items(vychozi_ParamMat(), pravidlo_opatreni(), std::vector<int>(11, 0));
    // 4900 / 55 = 89.0909..., which both measure 4 (index 3) and measure 15 (index 14) reach
    // exactly.
    const double exact = 4900.0 / 55.0;
    EXPECT_EQ(r.scores(3), exact);
    EXPECT_EQ(r.scores(14), exact);
    // Although they tie exactly, 15 is ranked before 4.
    EXPECT_EQ(r.order[2], 14);
    EXPECT_EQ(r.order[3], 3);
    // SumVec holds the score rounded to single precision and widened back, not the exact double.
    EXPECT_EQ(r.SumVec(2), static_cast<double>(static_cast<float>(exact)));
    EXPECT_EQ(r.SumVec(3), r.SumVec(2)) << "both moved forward once";
}

// Unicode characters and lines of a UTF-8 text.
size_t chars(const std::string& s)
{
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), i.e. one per character:
    // "č" is two bytes but counts once.
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}
// Newlines plus one, so a final line without a newline counts, and an empty string counts as one
// line.
size_t lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n') + 1; }

TEST(BrowserTexts, LengthsLinesAndOpenings)
{
    const std::string prinosy = PRINOSY, technicky = TECHNICKY_POPIS, zakladni = ZAKLADNI_POPIS;
    EXPECT_EQ(chars(prinosy), 1110u);
    EXPECT_EQ(lines(prinosy), 30u);
    EXPECT_EQ(std::count(prinosy.begin(), prinosy.end(), '+'), 15);
    // rfind with position 0 can only match at the start, so == 0 tests that the text begins with
    // this sentence.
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
    // The text does not end with a newline, so lines() counts exactly its 20 lines.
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
    // Compared exactly, runs of spaces, tabs and dash characters included, so any change to the
    // spacing of these tables fails.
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
