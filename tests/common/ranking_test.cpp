#include "ranking.h"

#include <gtest/gtest.h>

namespace {

// Three items, two questions: question 0 has options in columns 0-1, question 1 in 2-4.
arma::mat small_table()
{
    return arma::mat{{5, 1, 0, 2, 5},
                     {3, 0, 4, 4, 1},
                     {1, 5, 5, 0, 2}};
}

const std::vector<int> kOffsets{0, 2};

TEST(Scoring, SumsTheChosenColumnsOverTheAttainableMaximum)
{
    const ScoringRule rule{5, false};
    const Scores s = score_items(small_table(), 3, kOffsets, {0, 2}, rule);
    EXPECT_EQ(s.proc_max, 10);
    // (5 + 5), (3 + 1), (1 + 2) of 10 points
    EXPECT_DOUBLE_EQ(s.SumVec(0), 100.0);
    EXPECT_DOUBLE_EQ(s.SumVec(1), 40.0);
    EXPECT_DOUBLE_EQ(s.SumVec(2), 30.0);
    EXPECT_DOUBLE_EQ(s.EvaluMat(2, 1), 2.0);
}

TEST(Scoring, UnansweredQuestionsAddNothingAndLeaveTheDivisor)
{
    const Scores s = score_items(small_table(), 3, kOffsets, {-1, 1}, ScoringRule{5, false});
    EXPECT_EQ(s.proc_max, 5);
    EXPECT_DOUBLE_EQ(s.EvaluMat(0, 0), 0.0) << "an unanswered cell ends as 0";
    EXPECT_DOUBLE_EQ(s.SumVec(0), 40.0);
    EXPECT_DOUBLE_EQ(s.SumVec(1), 80.0);
    EXPECT_DOUBLE_EQ(s.SumVec(2), 0.0);
}

TEST(Scoring, AZeroExcludesOnlyWhenTheRuleSaysSo)
{
    // Question 0 option 1: item 1 has 0. Question 1 option 0: item 0 has 0.
    const Scores excl = score_items(small_table(), 3, kOffsets, {1, 0}, ScoringRule{5, true});
    EXPECT_DOUBLE_EQ(excl.EvaluMat(1, 0), -9999.0);
    EXPECT_DOUBLE_EQ(excl.SumVec(0), 0.0) << "clamped at 0";
    EXPECT_DOUBLE_EQ(excl.SumVec(1), 0.0);
    EXPECT_DOUBLE_EQ(excl.SumVec(2), 100.0);

    const Scores plain = score_items(small_table(), 3, kOffsets, {1, 0}, ScoringRule{2, false});
    EXPECT_EQ(plain.proc_max, 4);
    EXPECT_DOUBLE_EQ(plain.SumVec(0), 25.0);
    EXPECT_DOUBLE_EQ(plain.SumVec(1), 100.0);
}

TEST(Scoring, NoAnswerScoresNothingWithoutDividingByZero)
{
    const Scores s = score_items(small_table(), 3, kOffsets, {-1, -1}, ScoringRule{5, true});
    EXPECT_EQ(s.proc_max, 0);
    for (double v : s.SumVec)
        EXPECT_EQ(v, 0.0);
}

TEST(Scoring, ATableTooSmallForAnAnswerCountsItAsUnanswered)
{
    const arma::mat narrow = small_table().cols(0, 1);
    const Scores s = score_items(narrow, 3, kOffsets, {0, 2}, ScoringRule{5, false});
    EXPECT_EQ(s.proc_max, 5);
    EXPECT_DOUBLE_EQ(s.SumVec(0), 100.0);
    const Scores shortRows = score_items(small_table().rows(0, 1), 3, kOffsets, {0, 2}, ScoringRule{5, false});
    EXPECT_EQ(shortRows.proc_max, 0);
}

TEST(Ranking, DescendingEqualScoresKeepTheirOrder)
{
    arma::rowvec s{10, 50, 30, 50, 0, 100};
    const std::vector<int> order = rank_descending(s);
    EXPECT_EQ(order, (std::vector<int>{5, 1, 3, 2, 0, 4}));
    EXPECT_EQ(s(0), 100.0);
    EXPECT_EQ(s(5), 0.0);
}

TEST(Ranking, AScoreMovedForwardIsKeptInSinglePrecision)
{
    // 4900 / 55 lies just below its single-precision value: once the later of two
    // equal scores has moved forward, it passes the earlier one.
    const double x = 4900.0 / 55.0;
    ASSERT_GT(static_cast<double>(static_cast<float>(x)), x);
    arma::rowvec s{x, 0, x, 95};
    const std::vector<int> order = rank_descending(s);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 0, 1}));
    EXPECT_EQ(s(1), static_cast<double>(static_cast<float>(x)));
    EXPECT_EQ(s(2), x) << "the score that moved back keeps its value";
}

TEST(Ranking, AScoreBelowItsSinglePrecisionValueNeverOvertakes)
{
    const double y = 100.0 / 6.0 * 5.0; // 83.33..., its float lies above: moves up
    const double z = 100.0 / 6.0;       // 16.66..., its float lies below: stays behind
    ASSERT_LT(static_cast<double>(static_cast<float>(z)), z);
    arma::rowvec s{z, 0, z, 50};
    EXPECT_EQ(rank_descending(s), (std::vector<int>{3, 0, 2, 1}));
    arma::rowvec t{y, 0, y, 90};
    EXPECT_EQ(rank_descending(t), (std::vector<int>{3, 2, 0, 1}));
}

} // namespace
