#include "ranking.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three items, two questions: question 0 has options in columns 0-1, question 1 in 2-4.
arma::mat small_table()
{
    return arma::mat{{5, 1, 0, 2, 5},
                     {3, 0, 4, 4, 1},
                     {1, 5, 5, 0, 2}};
}

ScoringRule small_rule(int best, bool zero_excludes) { return ScoringRule{3, {0, 2}, best, zero_excludes}; }

// Eleven questions of one option each (the measure selection's maximum of 55 points):
// items 0 and 2 reach 49 points (4900 / 55, whose single-precision value lies above
// it), item 1 none, item 3 52.25 points (95 %).
arma::mat eleven_questions()
{
    arma::mat t(4, 11, arma::fill::value(5.0));
    t(0, 9) = t(0, 10) = 2;
    t(2, 0) = t(2, 1) = 2;
    t.row(1).zeros();
    t(3, 10) = 2.25;
    return t;
}


struct RankingCase {
    const char* name;
    arma::mat table;
    ScoringRule rule;
    std::vector<int> answers;
    int proc_max;
    std::vector<double> scores; // per item, catalogue order
    std::vector<int> order;     // per rank, catalogue index
};

const double k49of55 = 4900.0 / 55.0;
const double kFiveSixths = 500.0 / 6.0;
const double kOneSixth = 100.0 / 6.0;

std::vector<RankingCase> cases()
{
    return {
        // (5 + 5), (3 + 1), (1 + 2) of 10 points
        {"the chosen columns over the attainable maximum", small_table(), small_rule(5, false), {0, 2}, 10,
         {100, 40, 30}, {0, 1, 2}},
        {"an unanswered question adds nothing and leaves the divisor", small_table(), small_rule(5, false), {-1, 1},
         5, {40, 80, 0}, {1, 0, 2}},
        // question 0 option 1: item 1 has 0; question 1 option 0: item 0 has 0
        {"a zero excludes when the rule says so", small_table(), small_rule(5, true), {1, 0}, 10, {0, 0, 100},
         {2, 0, 1}},
        {"a zero is a value like any other otherwise", small_table(), small_rule(2, false), {1, 0}, 4,
         {25, 100, 250}, {2, 1, 0}},
        {"no answer scores nothing without dividing by zero", small_table(), small_rule(5, true), {-1, -1}, 0,
         {0, 0, 0}, {0, 1, 2}},
        {"an answer beyond a narrow table counts as unanswered", small_table().cols(0, 1), small_rule(5, false),
         {0, 2}, 5, {100, 60, 20}, {0, 1, 2}},
        {"a table with too few rows answers nothing", small_table().rows(0, 1), small_rule(5, false), {0, 2}, 0,
         {0, 0, 0}, {0, 1, 2}},
        // 4900 / 55 lies just below its single-precision value: once the later of the two
        // equal scores has moved forward, it passes the earlier one
        {"a moved score kept in single precision passes an equal one", eleven_questions(),
         ScoringRule{4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, false}, std::vector<int>(11, 0), 55,
         {k49of55, 0, k49of55, 95}, {3, 2, 0, 1}},
        // three questions at 2 points, the enforcement tools' sixths: 500/6 lies below its
        // single-precision value, 100/6 above it
        {"a moved 500/6 passes an equal one", arma::mat{{2, 2, 1}, {0, 0, 0}, {2, 2, 1}, {2, 2, 1.4}},
         ScoringRule{4, {0, 1, 2}, 2, false}, {0, 0, 0}, 6, {kFiveSixths, 0, kFiveSixths, 90}, {3, 2, 0, 1}},
        {"a moved 100/6 never passes an equal one",
         arma::mat{{1, 0, 0}, {0, 0, 0}, {0, 1, 0}, {1, 1, 1}}, ScoringRule{4, {0, 1, 2}, 2, false}, {0, 0, 0}, 6,
         {kOneSixth, 0, kOneSixth, 50}, {3, 0, 2, 1}},
        {"equal whole scores keep catalogue order", arma::mat(arma::colvec{1, 5, 3, 5, 0, 10}),
         ScoringRule{6, {0}, 10, false}, {0}, 10, {10, 50, 30, 50, 0, 100}, {5, 1, 3, 2, 0, 4}},
    };
}

double single(double v) { return static_cast<double>(static_cast<float>(v)); }

TEST(Ranking, AnswersGiveScoresAndOrder)
{
    // what the tie cases rest on
    ASSERT_GT(single(k49of55), k49of55);
    ASSERT_GT(single(kFiveSixths), kFiveSixths);
    ASSERT_LT(single(kOneSixth), kOneSixth);
    for (const RankingCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const Ranking r = rank_items(c.table, c.rule, c.answers);
        EXPECT_EQ(r.proc_max, c.proc_max);
        ASSERT_EQ(r.scores.n_elem, c.scores.size());
        for (size_t i = 0; i < c.scores.size(); ++i)
            EXPECT_DOUBLE_EQ(r.scores(i), c.scores[i]) << "item " << i;
        EXPECT_EQ(r.order, c.order);
        // the ranked scores are the items' scores, a moved one in single precision at most
        ASSERT_EQ(r.SumVec.n_elem, c.order.size());
        for (size_t k = 0; k < c.order.size(); ++k) {
            const double exact = r.scores(c.order[k]);
            EXPECT_TRUE(r.SumVec(k) == exact || r.SumVec(k) == single(exact))
                << "rank " << k;
            if (k > 0) {
                EXPECT_GE(r.SumVec(k - 1), r.SumVec(k)) << "rank " << k;
            }
        }
    }
}

TEST(Ranking, TheWorkingMatrixEndsWithZerosAndExclusions)
{
    const Ranking plain = rank_items(small_table(), small_rule(5, false), {-1, 2});
    EXPECT_DOUBLE_EQ(plain.EvaluMat(0, 0), 0.0) << "an unanswered cell ends as 0";
    EXPECT_DOUBLE_EQ(plain.EvaluMat(2, 1), 2.0);
    const Ranking excl = rank_items(small_table(), small_rule(5, true), {1, 0});
    EXPECT_DOUBLE_EQ(excl.EvaluMat(1, 0), -9999.0);
    EXPECT_DOUBLE_EQ(excl.EvaluMat(0, 1), -9999.0);
    EXPECT_DOUBLE_EQ(excl.EvaluMat(2, 0), 5.0);
}

TEST(Ranking, OnlyTheScoreThatMovedForwardIsRounded)
{
    const double x = k49of55;
    const Ranking r = rank_items(eleven_questions(), ScoringRule{4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, false},
                                 std::vector<int>(11, 0));
    EXPECT_EQ(r.SumVec(0), 95.0);
    EXPECT_EQ(r.SumVec(1), single(x));
    EXPECT_EQ(r.SumVec(2), x) << "the score that only moved back keeps its value";
    EXPECT_EQ(r.SumVec(3), 0.0);
    EXPECT_EQ(r.scores(2), x) << "the scores in catalogue order stay exact";
}

// The ranked copies that the windows keep beside the grid: each catalogue (names,
// numbers) laid out in the ranking's order, slot by slot.
TEST(Ranking, RankedCopiesFollowTheOrder)
{
    const std::string names[4] = {"first", "second", "third", "fourth"};
    const arma::vec numbers{1, 2, 3, 4};
    const Ranking r = rank_items(eleven_questions(), ScoringRule{4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5, false},
                                 std::vector<int>(11, 0));
    ASSERT_EQ(r.order, (std::vector<int>{3, 2, 0, 1}));
    std::string ranked_names[4];
    arma::vec ranked_numbers(4, arma::fill::zeros);
    in_order(r.order, names, ranked_names, 4);
    in_order(r.order, numbers, ranked_numbers, 4);
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(ranked_names[k], names[r.order[k]]) << "slot " << k;
        EXPECT_EQ(ranked_numbers(k), r.order[k] + 1) << "slot " << k;
    }

    // before any ranking: the catalogue order, each item in its own slot
    EXPECT_EQ(catalogue_order(4), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(catalogue_order(0).empty());
    in_order(catalogue_order(4), names, ranked_names, 4);
    EXPECT_EQ(ranked_names[0], "first");
    EXPECT_EQ(ranked_names[3], "fourth");

    // an order that names no item of the catalogue, or too few slots, leaves those
    // slots as they were; nothing is read or written beyond the n items
    std::string kept[4] = {"a", "b", "c", "d"};
    in_order({1, -1, 4}, names, kept, 4);
    EXPECT_EQ(std::vector<std::string>(kept, kept + 4), (std::vector<std::string>{"second", "b", "c", "d"}));
    in_order({3, 0, 1, 2}, names, kept, 2);
    EXPECT_EQ(std::vector<std::string>(kept, kept + 4), (std::vector<std::string>{"second", "first", "c", "d"}));
}

} // namespace
