// Scoring of items (rainwater measures, enforcement instruments) against the answers
// to a set of drop-down questions, and the ranking of the scores.
//
// A table holds one row per item and one column per answer option; question q's
// options start at column offsets[q]. The score of an item is the sum of its table
// values for the chosen options times 100 divided by the attainable maximum (the
// best value per question times the number of answered questions). Both windows
// that rank items work this way; they differ in sizes, in the best value per
// question and in whether a value 0 excludes an item.
#pragma once

#include <armadillo>
#include <vector>

struct ScoringRule {
    // The highest table value, the points one answered question can give.
    int best_per_question = 5;
    // An answered option whose table value is 0 excludes the item (score 0).
    bool zero_excludes = false;
};

struct Scores {
    // Per item (row) and question (column) the table value of the chosen option;
    // after the scoring, unanswered cells hold 0 and excluding cells -9999.
    arma::mat EvaluMat;
    // Per item, in table order: the score in percent, never below 0.
    arma::rowvec SumVec;
    // best_per_question times the number of answered questions.
    int proc_max = 0;
};

// answers[q] is the chosen option index of question q, -1 when it is unanswered.
// A cell outside the table (a table smaller than the offsets ask for) reads as an
// unanswered question; with no answered question every score is 0.
Scores score_items(const arma::mat& table, int n_items, const std::vector<int>& offsets,
                   const std::vector<int>& answers, const ScoringRule& rule);

// Sorts the scores into descending order with the program's bubble sort and returns,
// for each rank, the index of the item now at that rank. Equal scores are never
// exchanged; a score that moves forward is stored with single precision from then on
// (as the ranking has always done), which decides some ties between items whose
// exact scores are equal.
std::vector<int> rank_descending(arma::rowvec& scores);
