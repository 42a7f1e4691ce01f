/*
 * Turns a table of per-item option values and a set of answers into percent scores and a ranked
 * order. rank_items fills one Ranking in two steps: score writes EvaluMat, proc_max and scores,
 * then sort_descending copies those scores into SumVec and sorts them together with order, which
 * starts as catalogue_order.
 */
#include "ranking.h"

#include <cstddef>
#include <numeric>

namespace {

// Fills EvaluMat, proc_max and the scores in catalogue order.
void score(const arma::mat& table, const ScoringRule& rule, const std::vector<int>& answers, Ranking& r)
{
    // A negative item count gives no rows, so scores, EvaluMat and the ranking all come out empty.
    const arma::uword n = rule.items > 0 ? static_cast<arma::uword>(rule.items) : 0;
    const arma::uword q = rule.offsets.size();
    r.scores.zeros(n);
    r.EvaluMat.set_size(n, q);
    r.EvaluMat.fill(-1.0);

    int answered = 0;
    for (arma::uword c = 0; c < q; ++c) {
        // Questions beyond the end of answers count as unanswered.
        const int opt = c < answers.size() ? answers[c] : -1;
        if (opt < 0)
            continue;
        // E.g. offsets[c] = 4 and option 2 read table column 6.
        const long col = static_cast<long>(rule.offsets[c]) + opt;
        if (col < 0 || static_cast<arma::uword>(col) >= table.n_cols || table.n_rows < n)
            continue;
        ++answered;
        for (arma::uword i = 0; i < n; ++i)
            r.EvaluMat.at(i, c) = table.at(i, static_cast<arma::uword>(col));
    }
    // E.g. a best value of 5 with three answered questions gives 15.
    r.proc_max = rule.best_per_question * answered;

    // Cell by cell: an excluding 0 first, then the unanswered -1.
    for (arma::uword i = 0; i < n; ++i)
        for (arma::uword c = 0; c < q; ++c) {
            double& v = r.EvaluMat.at(i, c);
            // The 0 test runs before the -1 test, so the 0 that an unanswered cell receives is not
            // turned into an exclusion.
            if (rule.zero_excludes && v == 0.0)
                v = -9999.0;
            if (v == -1.0)
                v = 0.0;
        }

    // With nothing answered, returning here keeps every score 0 and avoids a division by zero.
    if (r.proc_max == 0)
        return;
    for (arma::uword i = 0; i < n; ++i) {
        double sum = 0.0;
        for (arma::uword c = 0; c < q; ++c)
            sum += r.EvaluMat.at(i, c);
        // E.g. a sum of 12 against a proc_max of 15 gives 80.
        const double s = sum * 100.0 / r.proc_max;
        // Not above 0 (a NaN from a strange table included) counts as 0.
        r.scores.at(i) = s > 0.0 ? s : 0.0;
    }
}

// Sorts SumVec (a copy of the scores) into descending order together with the order.
void sort_descending(Ranking& r)
{
    r.SumVec = r.scores;
    const std::size_t n = r.SumVec.n_elem;
    r.order = catalogue_order(static_cast<int>(n));
    for (std::size_t m = 0; m < n; ++m)
        for (std::size_t p = n - 1; p > m; --p)
            if (r.SumVec.at(p) > r.SumVec.at(p - 1)) {
                const float temp = static_cast<float>(r.SumVec.at(p));
                const int temp4 = r.order[p];
                r.SumVec.at(p) = r.SumVec.at(p - 1);
                r.order[p] = r.order[p - 1];
                r.SumVec.at(p - 1) = temp;
                r.order[p - 1] = temp4;
            }
}

} // namespace

std::vector<int> catalogue_order(int n)
{
    std::vector<int> order(n > 0 ? static_cast<std::size_t>(n) : 0);
    std::iota(order.begin(), order.end(), 0);
    return order;
}

Ranking rank_items(const arma::mat& table, const ScoringRule& rule, const std::vector<int>& answers)
{
    Ranking r;
    score(table, rule, answers, r);
    sort_descending(r);
    return r;
}
