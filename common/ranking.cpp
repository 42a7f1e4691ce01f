#include "ranking.h"

#include <cstddef>

Scores score_items(const arma::mat& table, int n_items, const std::vector<int>& offsets,
                   const std::vector<int>& answers, const ScoringRule& rule)
{
    const arma::uword n = n_items > 0 ? static_cast<arma::uword>(n_items) : 0;
    const arma::uword q = offsets.size();
    Scores s;
    s.SumVec.zeros(n);
    s.EvaluMat.set_size(n, q);
    s.EvaluMat.fill(-1.0);

    int answered = 0;
    for (arma::uword c = 0; c < q; ++c) {
        const int opt = c < answers.size() ? answers[c] : -1;
        if (opt < 0)
            continue;
        const long col = static_cast<long>(offsets[c]) + opt;
        if (col < 0 || static_cast<arma::uword>(col) >= table.n_cols || table.n_rows < n)
            continue;
        ++answered;
        for (arma::uword i = 0; i < n; ++i)
            s.EvaluMat.at(i, c) = table.at(i, static_cast<arma::uword>(col));
    }
    s.proc_max = rule.best_per_question * answered;

    // Cell by cell: an excluding 0 first, then the unanswered -1.
    for (arma::uword i = 0; i < n; ++i)
        for (arma::uword c = 0; c < q; ++c) {
            double& v = s.EvaluMat.at(i, c);
            if (rule.zero_excludes && v == 0.0)
                v = -9999.0;
            if (v == -1.0)
                v = 0.0;
        }

    if (s.proc_max == 0)
        return s;
    for (arma::uword i = 0; i < n; ++i) {
        double sum = 0.0;
        for (arma::uword c = 0; c < q; ++c)
            sum += s.EvaluMat.at(i, c);
        const double score = sum * 100.0 / s.proc_max;
        // Not above 0 (a NaN from a strange table included) counts as 0.
        s.SumVec.at(i) = score > 0.0 ? score : 0.0;
    }
    return s;
}

std::vector<int> rank_descending(arma::rowvec& scores)
{
    const std::size_t n = scores.n_elem;
    std::vector<int> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = static_cast<int>(i);
    for (std::size_t m = 0; m < n; ++m)
        for (std::size_t p = n - 1; p > m; --p)
            if (scores.at(p) > scores.at(p - 1)) {
                const float temp = static_cast<float>(scores.at(p));
                const int temp4 = order[p];
                scores.at(p) = scores.at(p - 1);
                order[p] = order[p - 1];
                scores.at(p - 1) = temp;
                order[p - 1] = temp4;
            }
    return order;
}
