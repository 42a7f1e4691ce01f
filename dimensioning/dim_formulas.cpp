#include "dim_formulas.h"

#include "dim_areas.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace dimensioning {

const std::vector<int> kRetentionRows = {0, 1, 2, 7, 8, 9, 11, 12};
const std::vector<int> kBonusRows = {0, 1, 7, 12};
const std::vector<int> kSubtractedRows = {0, 1, 2, 7, 8, 9, 12};

namespace {

bool has_columns(const arma::mat& table) { return table.n_cols >= ARED_COLUMNS; }

// The volume formula for one area and runoff coefficient: f32(runoff x A x h [m]), never
// below 0 (an undefined product counts as 0, as the sum's test "0 or more" has it).
float volume_of(double runoff, double area, float depth_m)
{
    const float v = add_single(0.0f, runoff * area * static_cast<double>(depth_m));
    return v >= 0 ? v : 0.0f;
}

float depth_in_metres(double depth_mm) { return static_cast<float>(depth_mm / 1000.0); }

} // namespace

bool usable_quantity(double v) { return v >= 0 && v <= std::numeric_limits<float>::max(); }

bool usable_depth(double depth_mm) { return depth_mm > 0 && depth_mm <= std::numeric_limits<float>::max(); }

Outflow max_outflow(const arma::mat& table, double depth_mm)
{
    Outflow out;
    if (!has_columns(table))
        return out;
    const float intensity = static_cast<float>(depth_mm * 166.67 / 15.0);
    float sum_q = 0.0f;
    for (arma::uword r = 0; r < table.n_rows; ++r) {
        const double a = table.at(r, ARED_AREA);
        const double runoff = table.at(r, ARED_RUNOFF);
        const double q_r = runoff * static_cast<double>(intensity) * (a / 10000.0);
        out.reduced_area = add_single(out.reduced_area, a * runoff);
        sum_q = add_single(sum_q, q_r);
    }
    out.q = static_cast<float>(static_cast<double>(sum_q) / 1000.0);
    return out;
}

float specific_outflow(float max_outflow_m3s, double total_area)
{
    return static_cast<float>(static_cast<double>(max_outflow_m3s) * 1000.0 / (total_area / 10000.0));
}

float rainwater_volume(const arma::mat& table, double depth_mm)
{
    if (!has_columns(table))
        return 0.0f;
    const float h = depth_in_metres(depth_mm);
    float sum_v = 0.0f;
    for (arma::uword r = 0; r < table.n_rows; ++r)
        sum_v = add_single(sum_v, table.at(r, ARED_RUNOFF) * table.at(r, ARED_AREA) * static_cast<double>(h));
    return sum_v >= 0 ? sum_v : 0.0f;
}

float row_volume(const arma::mat& table, arma::uword row, double depth_mm)
{
    if (!has_columns(table) || row >= table.n_rows)
        return 0.0f;
    return volume_of(table.at(row, ARED_RUNOFF), table.at(row, ARED_AREA), depth_in_metres(depth_mm));
}

float kmzi(const arma::mat& table, double total_area)
{
    if (!has_columns(table))
        return static_cast<float>(0.0 / total_area);
    float hgi = 0.0f;
    for (arma::uword r = 0; r < table.n_rows; ++r) {
        const double a = table.at(r, ARED_AREA);
        const double base = a > 0 ? a : table.at(r, ARED_VOLUME);
        hgi = add_single(hgi, base * table.at(r, ARED_WEIGHT));
    }
    return static_cast<float>(static_cast<double>(hgi) / total_area);
}

float kmzi_with_bonus(float kmzi_value, const arma::mat& measures, const std::vector<int>& rows, double total_area)
{
    if (measures.n_rows <= static_cast<arma::uword>(kVolumeWeightRow) || measures.n_cols < HDV_COLUMNS)
        return kmzi_value;
    const double weight = measures.at(kVolumeWeightRow, HDV_WEIGHT);
    for (int r : rows) {
        if (r < 0 || static_cast<arma::uword>(r) >= measures.n_rows)
            continue;
        kmzi_value = add_single(kmzi_value, measures.at(r, HDV_VOLUME) * weight / total_area);
    }
    return kmzi_value;
}

float retention_volume(const arma::mat& measures, const std::vector<int>& rows)
{
    float sum = 0.0f;
    if (measures.n_cols <= HDV_VOLUME)
        return sum;
    for (int r : rows) {
        if (r < 0 || static_cast<arma::uword>(r) >= measures.n_rows)
            continue;
        const double v = measures.at(r, HDV_VOLUME);
        if (v > 0)
            sum = add_single(sum, v);
    }
    return sum;
}

float subtract_retention(float volume, const arma::mat& measures, const std::vector<int>& rows)
{
    if (measures.n_cols > HDV_VOLUME) {
        for (int r : rows) {
            if (r < 0 || static_cast<arma::uword>(r) >= measures.n_rows)
                continue;
            const double v = measures.at(r, HDV_VOLUME);
            if (v > 0)
                volume = static_cast<float>(static_cast<double>(volume) - v);
        }
    }
    return volume >= 0 ? volume : 0.0f;
}

KmziLevel kmzi_level(float kmzi_value, const arma::mat& thresholds, int column)
{
    if (!is_table_column(column, thresholds) || thresholds.n_rows < 3)
        return KmziLevel::None;
    const double k = kmzi_value;
    if (k < thresholds.at(0, column))
        return KmziLevel::Insufficient;
    if (k <= thresholds.at(1, column))
        return KmziLevel::Basic;
    if (k <= thresholds.at(2, column))
        return KmziLevel::VeryGood;
    return KmziLevel::Excellent;
}

Rgb kmzi_level_colour(KmziLevel level)
{
    switch (level) {
    case KmziLevel::Insufficient:
        return {255, 0, 0};
    case KmziLevel::Basic:
        return {245, 220, 120};
    case KmziLevel::VeryGood:
        return {200, 245, 200};
    case KmziLevel::Excellent:
        return {0, 255, 0};
    case KmziLevel::None:
        break;
    }
    return {255, 255, 255};
}

std::string kmzi_level_word(KmziLevel level)
{
    switch (level) {
    case KmziLevel::Insufficient:
        return "Nedostatečná";
    case KmziLevel::Basic:
        return "Základní";
    case KmziLevel::VeryGood:
        return "Velmi dobrá";
    case KmziLevel::Excellent:
        return "Výborná";
    case KmziLevel::None:
        break;
    }
    return " ";
}

arma::mat capture_retention(const arma::mat& table, float retention_m3, double depth_mm)
{
    if (!has_columns(table) || table.n_rows == 0)
        return table;

    // Highest runoff coefficient first: n passes of an exchange sort that swaps only
    // strictly smaller coefficients, so equal rows keep their order.
    const arma::uword n = table.n_rows;
    std::vector<arma::uword> order(n);
    std::iota(order.begin(), order.end(), 0);
    for (arma::uword pass = 0; pass < n; ++pass)
        for (arma::uword j = 0; j + 1 < n; ++j)
            if (table.at(order[j], ARED_RUNOFF) < table.at(order[j + 1], ARED_RUNOFF))
                std::swap(order[j], order[j + 1]);
    arma::mat out(n, table.n_cols);
    for (arma::uword i = 0; i < n; ++i)
        out.row(i) = table.row(order[i]);

    const float h = depth_in_metres(depth_mm);
    float free_volume = retention_m3;
    for (arma::uword i = 0; i < n; ++i) {
        if (!(free_volume > 0.01))
            break; // the free volume never grows again: every later row stays as it is
        const double runoff = out.at(i, ARED_RUNOFF);
        const double a0 = out.at(i, ARED_AREA);
        const float v = volume_of(runoff, a0, h);
        if (free_volume >= v) {
            out.at(i, ARED_AREA) = 0;
            free_volume = static_cast<float>(static_cast<double>(free_volume) - static_cast<double>(v));
            continue;
        }
        // Part of the row. Its volume is above the free volume, so above 0: it falls with
        // the area only for a positive area (then runoff x depth is positive too).
        if (!std::isfinite(v) || !(a0 > 0))
            break;
        // The trial areas a0 - n for n = 1, 2, ...; the first whose volume is below the free
        // volume ends the search. The volume never rises as n grows, and it is 0 (below the
        // free volume) from n = ceil(a0) + 1 on, so the first such n is found by bisection.
        auto below = [&](double steps) { return volume_of(runoff, a0 - steps, h) < free_volume; };
        double lo = 0, hi = std::ceil(a0) + 1; // below(lo) is false, below(hi) is true
        while (hi - lo > 1) {
            const double mid = lo + std::floor((hi - lo) / 2);
            if (!(mid > lo && mid < hi))
                break; // no whole number left between them in double precision
            if (below(mid))
                hi = mid;
            else
                lo = mid;
        }
        const double trial_area = a0 - hi;
        const float trial_volume = volume_of(runoff, trial_area, h);
        free_volume = static_cast<float>(static_cast<double>(free_volume) - static_cast<double>(trial_volume));
        double kept = static_cast<double>(static_cast<float>(a0)) - trial_area;
        if (kept > a0)
            kept = a0; // a fractional area would otherwise grow by the part below 0
        if (kept < 0)
            kept = 0;
        out.at(i, ARED_AREA) = kept;
    }
    return out;
}

} // namespace dimensioning
