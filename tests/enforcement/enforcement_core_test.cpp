// The enforcement instruments, the relevance table, the questions and the scoring
// and ranking of the instruments.
#include "nastroje.h"
#include "numfmt.h"
#include "prosazovani_napoveda.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The catalogue holds exactly 18 names, and index i is instrument number i + 1. For example, n[9]
// is instrument 10, which the ranking cases and the window tests refer to by number.
TEST(Instruments, NamesInCatalogueOrder)
{
    const auto& n = nazvy_nastroju();
    ASSERT_EQ(n.size(), 18u);
    EXPECT_EQ(n[0], "Technické normy a právní předpisy");
    EXPECT_EQ(n[1], "Městské standardy");
    EXPECT_EQ(n[3], "Environmentální parametry ploch");
    EXPECT_EQ(n[9], "Řízení projektů");
    EXPECT_EQ(n[14], "Poplatky");
    EXPECT_EQ(n[16], "Environmentální osvěta");
    EXPECT_EQ(n[17], "Zelený marketing a certifikace");
}

// The options of the four questions are laid end to end over the relevance table's columns. Each
// offset is the running sum of the option counts 4, 5, 3 and 5, so the offsets are 0, 4, 9 and 12,
// and the total of 17 is also the table's column count.
TEST(Questions, OptionsFillTheTableColumnsInOrder)
{
    const auto& q = otazky_nastroju();
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(ofsety_otazek_nastroju(), (std::vector<int>{0, 4, 9, 12}));
    const size_t counts[4] = {4, 5, 3, 5};
    int next = 0;
    for (int k = 0; k < 4; ++k) {
        // A question's ofset must equal the options of all earlier questions. For example,
        // question 3 starts at 4 + 5 = 9.
        EXPECT_EQ(q[k].ofset, next) << k;
        EXPECT_EQ(q[k].moznosti.size(), counts[k]) << k;
        next += static_cast<int>(q[k].moznosti.size());
    }
    EXPECT_EQ(next, POCET_MOZNOSTI_NASTROJU);
    EXPECT_STREQ(q[2].popis, "Procesní fáze uplatnení");
    EXPECT_STREQ(q[0].moznosti[2], "Městské / obecní");
    EXPECT_STREQ(q[3].moznosti[4], "Rekreace - parky");
}

// The table has one row per instrument and one column per option, and every entry is 0, 1 or 2.
// That makes 2 the most one answered question can add, which is where proc_max gets 2 per answer.
TEST(RelevanceTable, HoldsTheStatedValues)
{
    const arma::mat m = relevance_nastroju();
    ASSERT_EQ(m.n_rows, 18u);
    ASSERT_EQ(m.n_cols, 17u);
    EXPECT_TRUE(arma::all(m.as_col() == 0.0 || m.as_col() == 1.0 || m.as_col() == 2.0));
    const double row1[] = {0, 2, 0, 0, 2, 2, 1, 0, 0, 2, 1, 0, 2, 2, 2, 2, 1};
    const double row10[] = {1, 2, 0, 2, 1, 2, 1, 2, 2, 0, 1, 2, 1, 0, 2, 2, 0};
    const double row18[] = {2, 2, 1, 1, 1, 2, 2, 1, 0, 1, 0, 2, 1, 1, 2, 2, 0};
    // Rows 0, 9 and 17 are instruments 1, 10 and 18, checked column by column.
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(m(0, c), row1[c]) << c;
        EXPECT_EQ(m(9, c), row10[c]) << c;
        EXPECT_EQ(m(17, c), row18[c]) << c;
    }
    // "Nadnárodní": 12 and 18 get 2; 6, 10, 14, 17 get 1; the rest 0
    const double nadnarodni[] = {0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 2, 0, 1, 0, 0, 1, 2};
    // Column 0 is the first option of question 1, so this walks every instrument's relevance for
    // "Nadnárodní".
    for (int r = 0; r < 18; ++r)
        EXPECT_EQ(m(r, 0), nadnarodni[r]) << "instrument " << r + 1;
    // instrument 17 has no 0, instrument 15 has the most zeros (eight)
    EXPECT_EQ(arma::accu(m.row(16) == 0.0), 0u);
    // Row 14 is instrument 15, and the loop after it shows that no row has more than its eight
    // zeros.
    EXPECT_EQ(arma::accu(m.row(14) == 0.0), 8u);
    for (int r = 0; r < 18; ++r)
        EXPECT_LE(arma::accu(m.row(r) == 0.0), 8u) << r;
    // "Rekreace - parky" is 0 for instruments 4, 7, 10, 14, 15 and 18
    EXPECT_EQ(arma::conv_to<std::vector<arma::uword>>::from(arma::find(m.col(16) == 0.0)),
              (std::vector<arma::uword>{3, 6, 9, 13, 14, 17}));
}

// ---- scoring and ranking --------------------------------------------------

struct Case {
    // Label passed to SCOPED_TRACE so a failure names its scenario.
    const char* name;
    // One entry per question: the 0-based option within that question, or -1 for unanswered.
    std::vector<int> answers;
    // Expected maximum: 2 for each answered question.
    int proc_max;
    // instrument number and label, in rank order
    std::vector<std::pair<int, const char*>> ranks;
};

// Each label is the score as a percentage of proc_max, rounded to whole numbers. For example, "two
// answers" picks columns 2 and 4 + 3 = 7 with a maximum of 4, so a relevance sum of 3 reads 75.
// Equal labels keep catalogue order, except in the case the comment marks.
const Case kCases[] = {
    {"question 1 Nadnárodní", {0, -1, -1, -1}, 2,
     {{12, "100"}, {18, "100"}, {6, "50"}, {10, "50"}, {14, "50"}, {17, "50"}, {1, "0"}, {2, "0"}, {3, "0"},
      {4, "0"}, {5, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {11, "0"}, {13, "0"}, {15, "0"}, {16, "0"}}},
    {"question 1 Lokální", {3, -1, -1, -1}, 2,
     {{7, "100"}, {9, "100"}, {10, "100"}, {11, "100"}, {17, "100"}, {3, "50"}, {4, "50"}, {5, "50"}, {18, "50"},
      {1, "0"}, {2, "0"}, {6, "0"}, {8, "0"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "0"}, {16, "0"}}},
    {"question 1 Národní", {1, -1, -1, -1}, 2,
     {{1, "100"}, {10, "100"}, {12, "100"}, {13, "100"}, {14, "100"}, {15, "100"}, {18, "100"}, {6, "50"},
      {16, "50"}, {17, "50"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}, {7, "0"}, {8, "0"}, {9, "0"}, {11, "0"}}},
    {"two answers", {2, 3, -1, -1}, 4,
     {{2, "75"}, {3, "75"}, {9, "75"}, {11, "75"}, {16, "75"}, {17, "75"}, {4, "50"}, {5, "50"}, {6, "50"},
      {7, "50"}, {8, "50"}, {10, "50"}, {15, "50"}, {18, "50"}, {12, "25"}, {13, "25"}, {14, "25"}, {1, "0"}}},
    // the single-precision swap takes the six instruments at 83 % out of catalogue order
    {"questions 2 to 4 first options", {-1, 0, 0, 0}, 6,
     {{1, "100"}, {3, "100"}, {5, "100"}, {9, "100"}, {17, "83"}, {12, "83"}, {8, "83"}, {2, "83"}, {4, "83"},
      {6, "83"}, {7, "67"}, {11, "67"}, {14, "67"}, {16, "67"}, {18, "50"}, {10, "33"}, {13, "33"}, {15, "33"}}},
    {"three answers with sixths", {1, 4, 1, -1}, 6,
     {{10, "83"}, {12, "67"}, {14, "67"}, {1, "50"}, {8, "50"}, {11, "50"}, {13, "50"}, {16, "50"}, {17, "50"},
      {2, "33"}, {7, "33"}, {15, "33"}, {18, "33"}, {5, "17"}, {6, "17"}, {9, "17"}, {3, "0"}, {4, "0"}}},
    // eighths: halves go away from zero
    {"all four answered", {3, 1, 2, 1}, 8,
     {{11, "88"}, {5, "75"}, {10, "75"}, {13, "75"}, {17, "75"}, {18, "75"}, {7, "63"}, {16, "63"}, {1, "50"},
      {3, "50"}, {4, "50"}, {9, "50"}, {14, "50"}, {15, "50"}, {2, "38"}, {8, "38"}, {12, "38"}, {6, "25"}}},
    {"all four, every odd eighth", {0, 0, 0, 2}, 8,
     {{12, "88"}, {1, "75"}, {3, "75"}, {6, "75"}, {14, "75"}, {18, "75"}, {4, "63"}, {5, "63"}, {17, "63"},
      {2, "50"}, {7, "50"}, {9, "50"}, {10, "50"}, {16, "50"}, {8, "38"}, {13, "38"}, {11, "25"}, {15, "13"}}},
    {"all four, a full score", {2, 2, 2, 3}, 8,
     {{11, "100"}, {13, "88"}, {18, "88"}, {8, "75"}, {15, "75"}, {17, "75"}, {2, "63"}, {4, "63"}, {5, "63"},
      {7, "63"}, {10, "63"}, {14, "63"}, {16, "63"}, {3, "50"}, {6, "50"}, {1, "38"}, {9, "38"}, {12, "38"}}},
};

// order[k] is the 0-based instrument at rank k, hence the + 1. SumVec(k) is that instrument's
// score, already in rank order.
TEST(Ranking, ScenariosGiveTheStatedOrderAndLabels)
{
    const arma::mat table = relevance_nastroju();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Ranking p = rank_items(table, pravidlo_nastroju(), c.answers);
        EXPECT_EQ(p.proc_max, c.proc_max);
        ASSERT_EQ(p.order.size(), 18u);
        ASSERT_EQ(p.SumVec.n_elem, 18u);
        ASSERT_EQ(c.ranks.size(), 18u);
        for (int k = 0; k < 18; ++k) {
            EXPECT_EQ(p.order[k] + 1, c.ranks[k].first) << "rank " << k + 1;
            // With 0 decimals, 500 / 6 = 83.33 reads "83" and 7 / 8 = 87.5 reads "88", as the
            // cases expect.
            EXPECT_EQ(format_fixed(p.SumVec(k), 0), c.ranks[k].second) << "rank " << k + 1;
        }
    }
}

// Every (question, option) pair is answered alone, which covers all 17 columns.
TEST(Ranking, SingleAnswerScoresAreTwiceTheRelevanceOverTheMaximum)
{
    // With one answer every score is relevance * 100 / 2 and sorting keeps it exact.
    const arma::mat table = relevance_nastroju();
    for (int q = 0; q < 4; ++q)
        for (size_t s = 0; s < otazky_nastroju()[q].moznosti.size(); ++s) {
            std::vector<int> a(4, -1);
            a[q] = static_cast<int>(s);
            const Ranking sc = rank_items(table, pravidlo_nastroju(), a);
            EXPECT_EQ(sc.proc_max, 2);
            // The table column is the question's offset plus the option. For example, question 4,
            // option 4 is 12 + 4 = 16.
            const arma::uword col = otazky_nastroju()[q].ofset + s;
            // scores is in catalogue order, unlike SumVec, so it compares directly with the
            // transposed column. A tolerance of 0 demands exact values: 0, 50 or 100.
            EXPECT_TRUE(arma::approx_equal(sc.scores, arma::rowvec(table.col(col).t() * 50.0), "absdiff", 0.0))
                << q << "/" << s;
        }
}

TEST(Scoring, UnansweredQuestionsAndTheMaximum)
{
    const arma::mat table = relevance_nastroju();
    // none answered: nothing to divide by, every score 0
    const Ranking none = rank_items(table, pravidlo_nastroju(), {-1, -1, -1, -1});
    EXPECT_EQ(none.proc_max, 0);
    EXPECT_TRUE(arma::all(none.SumVec == 0.0));
    // the maximum is 2 per answered question, whichever questions they are
    EXPECT_EQ(rank_items(table, pravidlo_nastroju(), {-1, -1, 2, -1}).proc_max, 2);
    EXPECT_EQ(rank_items(table, pravidlo_nastroju(), {0, -1, -1, 4}).proc_max, 4);
    EXPECT_EQ(rank_items(table, pravidlo_nastroju(), {-1, 4, 2, 4}).proc_max, 6);
    EXPECT_EQ(rank_items(table, pravidlo_nastroju(), {3, 4, 2, 4}).proc_max, 8);

    // an unanswered question's column ends as 0, the answered ones hold the relevance
    const Ranking s = rank_items(table, pravidlo_nastroju(), {-1, 1, -1, 3});
    ASSERT_EQ(s.EvaluMat.n_rows, 18u);
    ASSERT_EQ(s.EvaluMat.n_cols, 4u);
    EXPECT_TRUE(arma::all(s.EvaluMat.col(0) == 0.0));
    EXPECT_TRUE(arma::all(s.EvaluMat.col(2) == 0.0));
    EXPECT_TRUE(arma::approx_equal(s.EvaluMat.col(1), table.col(5), "absdiff", 0.0));
    EXPECT_TRUE(arma::approx_equal(s.EvaluMat.col(3), table.col(15), "absdiff", 0.0));
    // a relevance 0 does not exclude: instrument 9 has 0 for "Soukromý investor"
    // and 1 for "Občanská vybavenost", so 25 %
    EXPECT_EQ(s.scores(8), 25.0);
}

TEST(Ranking, ExactTiesOfWholeAndHalfScoresKeepCatalogueOrder)
{
    // Two and four answers give quarters and eighths, which single precision holds
    // exactly: equal scores stay in catalogue order and keep their exact values.
    const arma::mat table = relevance_nastroju();
    // Two answers divide by 4 and four answers divide by 8, giving quarters and eighths.
    for (const std::vector<int>& a : {std::vector<int>{0, 0, -1, -1}, std::vector<int>{3, 4, 2, 4}}) {
        const Ranking p = rank_items(table, pravidlo_nastroju(), a);
        for (int k = 0; k < 18; ++k) {
            // The ranked SumVec and the catalogue-order scores must agree through order.
            EXPECT_EQ(p.SumVec(k), p.scores(p.order[k])) << k;
            // Between equal neighbours, the later rank must hold the higher instrument index; that
            // is, ties are stable.
            if (k > 0 && p.SumVec(k) == p.SumVec(k - 1)) {
                EXPECT_GT(p.order[k], p.order[k - 1]) << k;
            }
        }
    }
}

// Help texts are numbered 1 to 4 by question. Numbers 0 and 5 fall outside and give nullptr.
TEST(HelpTexts, QuestionsAndModule)
{
    EXPECT_STREQ(napoveda_otazky_nastroju(1),
                 "Zvolte hierarchickou úroveň veřejné správy, pro kterou vybíráte vhodné nástroje prosazování.");
    EXPECT_EQ(napoveda_otazky_nastroju(0), nullptr);
    EXPECT_EQ(napoveda_otazky_nastroju(5), nullptr);
    EXPECT_STREQ(O_MODULU_PROSAZOVANI_TITULEK, "O modulu \"Nástroje prosazování\"");
}

} // namespace
