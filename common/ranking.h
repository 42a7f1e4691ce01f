// Scoring of items (rainwater measures, enforcement instruments) against the answers
// to a set of drop-down questions, and the ranking of the scores: the one function
// behind both ranked picture grids.
//
// A table holds one row per item and one column per answer option; question q's
// options start at column offsets[q]. The score of an item is the sum of its table
// values for the chosen options times 100 divided by the attainable maximum (the
// best value per question times the number of answered questions). Both windows
// that rank items work this way; they differ in sizes, in the best value per
// question and in whether a value 0 excludes an item.
#pragma once

#include <armadillo>
#include <cstddef>
#include <vector>

struct ScoringRule {
    // Number of items: the first `items` rows of the table are read.
    int items = 0;
    // Per question, the table column of its first answer option.
    std::vector<int> offsets;
    // The highest table value, the points one answered question can give.
    int best_per_question = 5;
    // An answered option whose table value is 0 excludes the item (score 0).
    bool zero_excludes = false;
};

struct Ranking {
    // Per item (row, catalogue order) and question (column) the table value of the
    // chosen option; unanswered cells hold 0 and excluding cells -9999.
    arma::mat EvaluMat;
    // best_per_question times the number of answered questions.
    int proc_max = 0;
    // Per item, in catalogue order: the score in percent, never below 0.
    arma::rowvec scores;
    // Per rank (slot), in descending order: the score shown there. A score that moved
    // forward in the sort is kept with single precision (see rank_items).
    arma::rowvec SumVec;
    // Per rank: the catalogue index of the item shown there.
    std::vector<int> order;
};

// answers[q] is the chosen option index of question q, -1 when it is unanswered. A
// cell outside the table (a table smaller than the offsets ask for) reads as an
// unanswered question; with no answered question every score is 0.
//
// The ranking is the program's bubble sort: pass m brings the highest remaining score
// to rank m by exchanging neighbours whose later score is strictly greater. Equal
// scores are never exchanged; the score that moves forward passes through a
// single-precision temporary, so it is kept rounded to single precision from then
// on. That decides some ties between items whose exact scores are equal: a score
// whose single-precision value lies above it can pass an equal, still exact score
// further forward.
Ranking rank_items(const arma::mat& table, const ScoringRule& rule, const std::vector<int>& answers);

// The catalogue order of n items: 0, 1, ..., n - 1 (each item in its own slot).
std::vector<int> catalogue_order(int n);

// The ranked copy of a catalogue: ranked[k] = catalogue[order[k]] for the first n
// slots. A slot that the order does not name, or names an item outside the n,
// keeps what it held. Works on anything indexed with [] (arrays, std::vector,
// arma::vec).
template <typename Catalogue, typename Ranked>
void in_order(const std::vector<int>& order, const Catalogue& catalogue, Ranked& ranked, std::size_t n)
{
    for (std::size_t k = 0; k < n && k < order.size(); ++k)
        if (order[k] >= 0 && static_cast<std::size_t>(order[k]) < n)
            ranked[k] = catalogue[static_cast<std::size_t>(order[k])];
}
