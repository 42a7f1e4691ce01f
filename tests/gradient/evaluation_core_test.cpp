// The "Zobraz tok" computation without windows: record text, line loading and
// thinning, head and power with the limits, the profile mapping and tick values, and
// the image canvas's zoom arithmetic.
#include "datastore.h"
#include "evaluation.h"
#include "image_zoom.h"
#include "profile.h"
#include "store_fixture.h"
#include "text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace evaluation;
using th::s8;
using datastore::LN_ELEVATION;
using datastore::LN_HEAD;
using datastore::LN_POWER;
using datastore::LN_STATIONING;

namespace {

// A line of eight columns with the given elevations and stationings.
arma::mat make_line(const std::vector<double>& z, const std::vector<double>& s)
{
    // Rows run to the longer of the two vectors. A missing elevation becomes 500 and a missing
    // stationing 10 times the row index. Column 0 holds the 1-based point number, which the
    // thinning test uses to find the source of each kept row.
    arma::mat m(std::max(z.size(), s.size()), 8, arma::fill::zeros);
    for (arma::uword i = 0; i < m.n_rows; ++i) {
        m(i, 0) = i + 1;
        m(i, LN_ELEVATION) = i < z.size() ? z[i] : 500;
        m(i, LN_STATIONING) = i < s.size() ? s[i] : 10.0 * i;
    }
    return m;
}

std::vector<double> stationings(const arma::mat& m)
{
    // Copies the stationing column into a vector so that whole columns compare with EXPECT_EQ and
    // print on failure.
    return arma::conv_to<std::vector<double>>::from(m.col(LN_STATIONING));
}

// ---- record lookup ----------------------------------------------------------

TEST(RecordLookup, ExactTextOfARecord)
{
    // Columns follow the database order, and column 2 holds the HLGP id the lookup matches.
    arma::mat db = {{1001, 11, 108000001, 1.25, 1234.5, 0.125}, {1002, 12, 108000002, 2.5, 98765.25, 0.35}};
    const Record r = find_record(db, 108000001);
    ASSERT_TRUE(r.found);
    // Halves away from zero: 1234.5 stays, 0.125 keeps three decimals, 98765.25 -> .250.
    EXPECT_EQ(s8(r.text), "TOK_ID:\t\t\t1001\nID_VT:\t\t\t11\nHLGP_ID:\t\t\t108000001\nDelka useku [km]:\t\t1.250\n"
                          "Q_pred [m3 z povodi]:\t1234.500\nQa [m3/s]:\t\t0.125");
    // qa is the stored value, not the rounded text.
    EXPECT_EQ(r.qa, 0.125);

    // Rounding of the shown values: "%.0f" and "%.3f" with halves away from zero.
    db = {{2.5, 11.5, 108000003, 0.0005, 1.0625, 0.3125}};
    // Under %.0f, TOK_ID 2.5 shows as 3 and ID_VT 11.5 as 12. Under %.3f, 0.0005 shows as 0.001,
    // 1.0625 as 1.063 and 0.3125 as 0.313.
    const Record h = find_record(db, 108000003);
    EXPECT_EQ(s8(h.text), "TOK_ID:\t\t\t3\nID_VT:\t\t\t12\nHLGP_ID:\t\t\t108000003\nDelka useku [km]:\t\t0.001\n"
                          "Q_pred [m3 z povodi]:\t1.063\nQa [m3/s]:\t\t0.313");
}

TEST(RecordLookup, LastMatchingRowWinsAndMissingRecords)
{
    const arma::mat db = {{1, 2, 108000001, 1, 1, 0.1}, {3, 4, 108000002, 1, 1, 0.2}, {5, 6, 108000001, 1, 1, 0.3}};
    // Rows 0 and 2 share HLGP 108000001. The lookup keeps the later match, so Qa is 0.3 and TOK_ID
    // is 5.
    const Record r = find_record(db, 108000001);
    ASSERT_TRUE(r.found);
    EXPECT_EQ(r.qa, 0.3);
    EXPECT_EQ(s8(r.text).substr(0, 11), "TOK_ID:\t\t\t5");

    // The lookup reports not found when no row matches, when the table is empty, or when it has
    // fewer than six columns even though column 2 matches.
    EXPECT_FALSE(find_record(db, 108000009).found);
    EXPECT_FALSE(find_record(arma::mat(), 108000001).found) << "no table loaded";
    EXPECT_FALSE(find_record(arma::mat{{1, 2, 108000001, 1, 1}}, 108000001).found) << "five columns";
    // atoi of a name without digits is 0: only a row with 0 in column 2 would match.
    EXPECT_TRUE(find_record(arma::mat{{1, 2, 0, 1, 1, 0.5}}, 0).found);

    EXPECT_EQ(s8(no_record_notice(wxASCII_STR("108000009"))), "V databazi neni zaznam pro HLGP_ID: 108000009");
}

// ---- line loading -------------------------------------------------------------

TEST(LineLoading, RowsAndColumnsChecked)
{
    th::TempDir tmp;
    const struct {
        const char* content; // nullptr: no file
        bool ok;
    } cases[] = {
        {"1 -1 -1 500.5 0 0 0 0\n2 -1 -1 499.5 0 10 0 0\n", true},
        {"1 -1 -1 500.5 0 0 0 0 9 9\n", true}, // more columns are fine
        {"1 -1 -1 500.5 0 0 0\n", false},      // seven columns
        {"\n", false},                          // loads as 0 x 0
        {"", false},
        {"this is no table\n", false},
        {nullptr, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case gets its own file name, so the missing-file case cannot pick up a file written
        // by an earlier case.
        const wxString path = tmp.sub(("line" + std::to_string(n++) + ".txt").c_str());
        if (c.content)
            th::write_text(path, c.content);
        // The matrix is seeded with ones, so a failed load shows that it empties the target rather
        // than leaving the old contents.
        arma::mat m(3, 3, arma::fill::ones);
        EXPECT_EQ(load_line(path, m), c.ok) << (c.content ? c.content : "(missing)");
        if (!c.ok) {
            EXPECT_TRUE(m.is_empty());
        }
    }
    EXPECT_EQ(s8(line_notice()), "Problem pri nacteni sklonu /n");
}

// ---- thinning -----------------------------------------------------------------

TEST(Thinning, KeepsPointsAboutOneStepApart)
{
    // Choice 0 keeps every point, and choices 1 to 4 step 50, 100, 250 and 500 m. A point is kept
    // once its stationing reaches the threshold. The threshold starts at one step and rises by
    // exactly one step per kept point, not from the kept point's stationing. With step 100, 400
    // passes 100, then 410 passes 200, 420 passes 300 and 430 passes 400.
    const struct {
        std::vector<double> s;
        int choice;
        std::vector<double> kept;
    } cases[] = {
        {{0, 30, 60, 90, 120, 150}, 1, {60, 120, 150}},
        {{0, 30, 60, 90, 120, 150}, 0, {0, 30, 60, 90, 120, 150}},
        {{0, 10, 400, 410, 420, 430}, 2, {400, 410, 420, 430}},
        // The first point stays only at one step or more; the last always stays.
        {{250, 300, 499, 500, 510}, 3, {250, 500, 510}},
        {{0, 100, 499.9, 1000, 1001}, 4, {1000, 1001}},
        {{0, 10}, 4, {10}},
        {{7}, 1, {7}},
        // An index the choice does not have thins nothing.
        {{0, 30, 60}, 7, {0, 30, 60}},
        {{0, 30, 60}, -1, {0, 30, 60}},
    };
    for (const auto& c : cases) {
        const arma::mat line = make_line({}, c.s);
        const arma::mat out = thin_line(line, c.choice);
        EXPECT_EQ(stationings(out), c.kept) << "choice " << c.choice << ", first " << c.s[0];
        ASSERT_EQ(out.n_cols, 8u);
        // Kept points are unchanged rows of the line.
        for (arma::uword r = 0; r < out.n_rows; ++r) {
            // Column 0 is the 1-based point number, so subtracting one gives the source row, and
            // the zero tolerance demands an exact copy.
            const arma::uword from = static_cast<arma::uword>(out(r, 0)) - 1;
            EXPECT_TRUE(arma::approx_equal(out.row(r), line.row(from), "absdiff", 0.0));
        }
    }
}

TEST(Thinning, MarkerValueRemovedUnderEveryLength)
{
    for (int choice = 0; choice <= 4; ++choice) {
        // Under every choice, rows with stationing 9999 are gone from the output, and 2400 is
        // still the last point kept.
        const arma::mat out = thin_line(make_line({}, {600, 9999, 1200, 1800, 2400, 9999}), choice);
        for (double s : stationings(out))
            EXPECT_NE(s, 9999) << choice;
        EXPECT_EQ(out.n_rows == 0 ? 0.0 : out(out.n_rows - 1, LN_STATIONING), 2400) << choice;
    }
    // A line made only of such rows, or an empty matrix, gives zero rows instead of failing.
    EXPECT_EQ(thin_line(make_line({}, {9999}), 0).n_rows, 0u) << "nothing left";
    EXPECT_EQ(thin_line(arma::mat(), 2).n_rows, 0u);
}

// A stationing a hair below the threshold does not reach it, one equal to it does; the
// threshold rises in exact steps however far along the stretch.
TEST(Thinning, SinglePrecisionThreshold)
{
    const double s = std::nextafter(50.0, 0.0);
    // With step 50, the value just below 50 is skipped and 50 is kept. Likewise 99.99999 is
    // skipped and 100 is kept, and 120 stays as the last point.
    EXPECT_EQ(stationings(thin_line(make_line({}, {s, 50, 99.99999, 100, 120}), 1)),
              (std::vector<double>{50, 100, 120}));
    // Far along a stretch the threshold is still an exact multiple of the step.
    std::vector<double> many;
    // 4001 points from 0 to 100000 m, 25 m apart. Every second one from 50 is kept, giving 2000
    // rows. The last point, 100000, is also a threshold and is not doubled.
    for (int i = 0; i <= 4000; ++i)
        many.push_back(i * 25.0);
    const arma::mat out = thin_line(make_line({}, many), 1);
    ASSERT_EQ(out.n_rows, 2000u);
    for (arma::uword r = 0; r < out.n_rows; ++r)
        ASSERT_EQ(out(r, LN_STATIONING), 50.0 * (r + 1));
}

// ---- head and power ---------------------------------------------------------

TEST(HeadAndPower, FallFromThePointBefore)
{
    arma::mat line = make_line({510, 508, 507.5, 509, 509}, {0, 10, 20, 30, 40});
    // The head at point i is z[i-1] - z[i], and point 0 copies the head of point 1. Power is six
    // times head times Qa: 2 × 0.25 × 6 = 3 and -1.5 × 0.25 × 6 = -2.25.
    head_and_power(line, 0.25);
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(line.col(LN_HEAD)), (std::vector<double>{2, 2, 0.5, -1.5, 0}));
    EXPECT_EQ(arma::conv_to<std::vector<double>>::from(line.col(LN_POWER)),
              (std::vector<double>{3, 3, 0.75, -2.25, 0}));

    arma::mat one = make_line({510}, {0});
    one(0, LN_HEAD) = 7;
    // With one point there is no previous elevation, so the head column keeps its 7.
    head_and_power(one, 0.25);
    EXPECT_EQ(one(0, LN_HEAD), 7) << "one point gets no head";
}

Limits limits(const char* qa, const char* head, const char* power)
{
    // The choice index is 0 for "---" and 1 otherwise, standing in for the item picked in each
    // choice.
    const auto index = [](const char* t) { return std::string(t) == "---" ? 0 : 1; };
    return read_limits(utf8(qa), utf8(head), index(head), utf8(power), index(power));
}

TEST(HeadAndPower, JudgedAgainstTheLimits)
{
    // Heads 2, 2, 1, -1; Qa 0.25: powers 3, 3, 1.5, -1.5.
    arma::mat line = make_line({510, 508, 507, 508}, {0, 10, 20, 30});
    head_and_power(line, 0.25);
    using V = std::vector<arma::uword>;
    const struct {
        const char *qa, *head, *power;
        const char* text;
        V green;
    } cases[] = {
        {"---", "---", "3", "\n jen hydro \n", V{1}},
        {"---", "---", "4", "\n jen hydro \n", V{}},
        {"---", "2", "---", "\n jen Spad \n", V{1}},
        {"---", "1", "---", "\n jen Spad \n", V{1, 2}},
        {"---", "1", "2", "\n Spad i hydro \n", V{1}},
        {"0.2", "1", "1", "\n Spad i hydro \n", V{1, 2}},
        {"---", "---", "---", "", V{}},
        {"0.3", "1", "1", "\nZvolený tok nemá dostatečné Qa \n", V{}},
        {"0.3", "---", "---", "\nZvolený tok nemá dostatečné Qa \n", V{}},
    };
    // Segment i runs from point i-1 to point i and is green when the head and power at point i
    // reach every limit that is set (>=). The text names which limits are set and is empty when
    // none is. A Qa under its minimum turns the text into the Qa notice and makes nothing green,
    // whatever the other limits are.
    for (const auto& c : cases) {
        const Judgement j = judge(line, 0.25, limits(c.qa, c.head, c.power));
        EXPECT_EQ(s8(j.text), c.text) << c.qa << " " << c.head << " " << c.power;
        EXPECT_EQ(j.green, c.green) << c.qa << " " << c.head << " " << c.power;
    }

    // Equality passes: a Qa equal to the minimum, and with "---" any Qa of at least 0.
    EXPECT_EQ(s8(judge(line, 0.3, limits("0.3", "---", "---")).text), "");
    EXPECT_EQ(s8(judge(line, 0.0, limits("---", "---", "---")).text), "");
    // A rising line has only negative heads: nothing is green.
    arma::mat rising = make_line({500, 501, 502}, {0, 10, 20});
    head_and_power(rising, 0.5);
    EXPECT_TRUE(judge(rising, 0.5, limits("---", "1", "1")).green.empty());
    // The last segment, judged by the last point; a head that is not a number fails.
    arma::mat tail = make_line({510, 510, 509.5, 505}, {0, 10, 20, 30});
    head_and_power(tail, 0.25);
    EXPECT_EQ(judge(tail, 0.25, limits("---", "4", "---")).green, V{3});
    // Heads at points 1 to 3 are 0, 0.5 and 4.5, so only segment 3 reaches 4. With point 2's head
    // set to NaN, the 0.1 minimum fails there, because any comparison with NaN is false. Point 1's
    // head of 0 fails too.
    tail(2, LN_HEAD) = std::nan("");
    EXPECT_EQ(judge(tail, 0.25, limits("---", "0.1", "---")).green, V{3});
    // A line of one point has no segment.
    arma::mat one = make_line({510}, {0});
    EXPECT_TRUE(judge(one, 0.25, limits("---", "1", "---")).green.empty());
}

TEST(HeadAndPower, LimitsReadLikeAtof)
{
    const Limits l = read_limits(utf8("0.1"), utf8("5"), 5, utf8("---"), 0);
    EXPECT_EQ(l.qa, 0.1);
    EXPECT_EQ(l.head, 5);
    EXPECT_EQ(l.power, 0);
    EXPECT_EQ(l.headIndex, 5);
    EXPECT_EQ(read_limits(wxString(), wxString(), -1, wxString(), -1).qa, 0) << "nothing selected";
}

// ---- profile mapping and ticks ------------------------------------------------

TEST(ProfileMapping, EndsOfThePlottingBand)
{
    const arma::mat line = make_line({512.7, 480, 430.2}, {0, 1200, 2400});
    // In a 545 × 445 area, stationing runs from 525 at 0 down to 25 at Smax, x = 525 - s × 500 /
    // Smax. Elevation runs from 25 at Emax to 425 at Emin, y = (Emax - z) × 400 / (Emax - Emin) +
    // 25.
    const profile::Mapping m = profile::make_mapping(line, wxSize(545, 445));
    EXPECT_DOUBLE_EQ(m.x(2400), 25);
    EXPECT_DOUBLE_EQ(m.x(0), 525); // W - 20
    EXPECT_DOUBLE_EQ(m.x(1200), 275);
    EXPECT_DOUBLE_EQ(m.y(512.7), 25);
    EXPECT_DOUBLE_EQ(m.y(430.2), 425); // H - 20
    // The scale factor first, then the product (the tool's own order of operations).
    EXPECT_EQ(m.y(480), (512.7 - 480) * (400 / (512.7 - 430.2)) + 25);
}

TEST(ProfileMapping, EqualValuesLieInTheMiddle)
{
    // The cases are one point, three equal elevations, and two equal stationings. The mapping
    // reports a zero span through flatS or flatZ and places those values at the band's middle, 275
    // across and 225 down.
    for (const arma::mat& line : {make_line({500}, {120}), make_line({500, 500, 500}, {0, 50, 100}),
                                  make_line({510, 505}, {70, 70})}) {
        const profile::Mapping m = profile::make_mapping(line, wxSize(545, 445));
        for (arma::uword r = 0; r < line.n_rows; ++r) {
            const double x = m.x(line(r, LN_STATIONING)), y = m.y(line(r, LN_ELEVATION));
            ASSERT_TRUE(std::isfinite(x) && std::isfinite(y));
            if (m.flatS) {
                EXPECT_EQ(x, 275);
            }
            if (m.flatZ) {
                EXPECT_EQ(y, 225);
            }
        }
    }
    int px = 0;
    // NaN, infinity and 1e300 are refused because none fits an int. A finite value truncates
    // toward zero, so -3.9 becomes -3.
    EXPECT_FALSE(profile::to_pixel(std::nan(""), px));
    EXPECT_FALSE(profile::to_pixel(std::numeric_limits<double>::infinity(), px));
    EXPECT_FALSE(profile::to_pixel(1e300, px));
    EXPECT_TRUE(profile::to_pixel(-3.9, px));
    EXPECT_EQ(px, -3);
}

std::vector<std::string> texts(const profile::Axes& a)
{
    std::vector<std::string> out;
    for (const auto& l : a.labels)
        out.push_back(s8(l.text));
    return out;
}

TEST(ProfileTicks, StationingValues)
{
    const struct {
        double smax;
        std::vector<std::string> values;
    } cases[] = {
        {2400, {"400", "800", "1200", "1600", "2000"}},
        {2500, {"500", "1000", "1500", "2000"}},
        {100, {}},
        {0, {}},
        {-50, {}},
    };
    // Only values strictly between 0 and Smax are listed. A span of 100 or less, or a non-positive
    // one, gives no ticks.
    for (const auto& c : cases) {
        profile::Axes a;
        profile::stationing_ticks(c.smax, 545, 445, a);
        EXPECT_EQ(texts(a), c.values) << c.smax;
        ASSERT_EQ(a.lines.size(), c.values.size());
    }
    // Positions: spacing k x (W - 45) / Smax, tick at x + 20, text at x + 10.
    profile::Axes a;
    // For Smax 2400 the step of 400 m spans 400 × 500 / 2400 = 83.33 px. Ticks at 20 + 83.33 i
    // truncate to 103, 186, 270, 353 and 436, each labelled 10 px to the left at y 428.
    profile::stationing_ticks(2400, 545, 445, a);
    const int xs[] = {103, 186, 270, 353, 436}; // 20 + i * 83.33...
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(a.lines[i].x1, xs[i]);
        EXPECT_EQ(a.lines[i].x2, xs[i]);
        EXPECT_EQ(a.lines[i].y1, 425);
        EXPECT_EQ(a.lines[i].y2, 430);
        EXPECT_EQ(a.labels[i].x, xs[i] - 10);
        EXPECT_EQ(a.labels[i].y, 428);
        EXPECT_EQ(a.labels[i].angle, 0);
    }
}

TEST(ProfileTicks, ElevationValues)
{
    const struct {
        double emin, emax;
        std::vector<std::string> values;
    } cases[] = {
        {430.2, 512.7, {"498.0", "484.0", "470.0", "456.0", "442.0"}},
        {598.9, 612.4, {"609.0", "606.0", "603.0"}},
        {500, 500, {}},
        {500, std::nan(""), {}},
    };
    for (const auto& c : cases) {
        profile::Axes a;
        // Values fall from the whole part of Emax in a fixed step: 14 for the span of 82.5 and 3
        // for the span of 13.5, each printed with one decimal. A zero or NaN span gives none.
        profile::elevation_ticks(c.emin, c.emax, 445, a);
        EXPECT_EQ(texts(a), c.values) << c.emax;
    }
    // The tick of a value v lies at (Emax - v) x r + 20, in step with the mapping.
    profile::Axes a;
    profile::elevation_ticks(430.2, 512.7, 445, a);
    const double r = 400 / (512.7 - 430.2);
    for (size_t i = 0; i < a.lines.size(); ++i) {
        const double v = 512 - 14.0 * (i + 1);
        // With r = 400 / 82.5 ≈ 4.848, the value 498 lies at (512.7 - 498) × 4.848 + 20 = 91.27,
        // truncated to 91.
        EXPECT_EQ(a.lines[i].y1, static_cast<int>((512.7 - v) * r + 20)) << v;
        EXPECT_EQ(a.lines[i].x1, 15);
        EXPECT_EQ(a.lines[i].x2, 20);
        EXPECT_EQ(a.labels[i].x, 0);
        EXPECT_EQ(a.labels[i].y, a.lines[i].y1 + 10);
        EXPECT_EQ(a.labels[i].angle, 90);
    }
}

TEST(ProfileTicks, AxesTitlesAndEndValues)
{
    // Smax 100 adds no stationing values, so six fixed labels plus five elevation values remain.
    const profile::Axes a = profile::axes(make_line({512.7, 430.2}, {0, 100}), wxSize(545, 445));
    EXPECT_EQ(a.labels.size(), 6u + 5) << "Smax 100 has no tick value; 82.5 m of elevation has five";
    const profile::Axes b = profile::axes(make_line({512.7, 470, 430.2}, {0, 50, 2500}), wxSize(545, 445));
    ASSERT_EQ(b.labels.size(), 6u + 4 + 5);
    const struct {
        const char* text;
        int x, y;
        double angle;
    } want[] = {
        {"Nadm. vyska [m n.m.]", 25, 262, 90}, {"Staniceni [m]", 252, 405, 0}, {"430.20", 0, 435, 90},
        {"512.70", 0, 50, 90},                 {"0", 17, 428, 0},              {"2500.00", 495, 428, 0},
    };
    // The first six labels are the two axis titles, then Emin, Emax, 0 and Smax. The end values
    // print with two decimals except the bare 0.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(s8(b.labels[i].text), want[i].text);
        EXPECT_EQ(b.labels[i].x, want[i].x) << want[i].text;
        EXPECT_EQ(b.labels[i].y, want[i].y) << want[i].text;
        EXPECT_EQ(b.labels[i].angle, want[i].angle) << want[i].text;
    }
    ASSERT_GE(b.lines.size(), 6u);
    const profile::Segment frame[] = {{20, 20, 20, 425}, {20, 425, 525, 425}, {15, 20, 20, 20},
                                      {525, 425, 525, 430}, {15, 425, 20, 425}, {20, 425, 20, 430}};
    // The first six lines are the vertical axis at x 20, the horizontal axis at y 425, and four 5
    // px end ticks: at Emax, at Smax's x 525, at Emin, and at stationing 0.
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(b.lines[i].x1, frame[i].x1) << i;
        EXPECT_EQ(b.lines[i].y1, frame[i].y1) << i;
        EXPECT_EQ(b.lines[i].x2, frame[i].x2) << i;
        EXPECT_EQ(b.lines[i].y2, frame[i].y2) << i;
    }
}

// ---- the image canvas's zoom ----------------------------------------------------

TEST(ImageZoom, MultipliersAndScaledSizes)
{
    // The multiplier is 1.1 raised to the level, so negative levels divide. Scaled sizes truncate:
    // 1000 / 1.1 = 909.09 gives 909, and 500 / 1.1 = 454.5 gives 454.
    EXPECT_EQ(imgzoom::multiplier(0), 1.0);
    EXPECT_DOUBLE_EQ(imgzoom::multiplier(1), 1.1);
    EXPECT_DOUBLE_EQ(imgzoom::multiplier(2), 1.21);
    EXPECT_DOUBLE_EQ(imgzoom::multiplier(3), 1.331);
    EXPECT_NEAR(imgzoom::multiplier(-1), 0.909090909, 1e-9);
    EXPECT_EQ(imgzoom::scaled_size(wxSize(1000, 500), 1), wxSize(1100, 550));
    EXPECT_EQ(imgzoom::scaled_size(wxSize(1000, 500), 2), wxSize(1210, 605));
    EXPECT_EQ(imgzoom::scaled_size(wxSize(1000, 500), -1), wxSize(909, 454));
    EXPECT_EQ(imgzoom::scaled_size(wxSize(0, 0), 5), wxSize(0, 0));

    // The origin is half the difference, truncated: (500 - 101) / 2 = 199.5 gives 199, and (300 -
    // 99) / 2 = 100.5 gives 100.
    EXPECT_EQ(imgzoom::centred_origin(wxSize(500, 300), wxSize(100, 100)), wxPoint(200, 100));
    EXPECT_EQ(imgzoom::centred_origin(wxSize(1100, 550), wxSize(1100, 550)), wxPoint(0, 0));
    EXPECT_EQ(imgzoom::centred_origin(wxSize(500, 300), wxSize(101, 99)), wxPoint(199, 100));

    // Zooming in multiplies the centre by 1.1 and zooming out divides it back.
    EXPECT_EQ(imgzoom::zoomed_centre(wxPoint(250, 150), true), wxPoint(275, 165));
    EXPECT_EQ(imgzoom::zoomed_centre(wxPoint(275, 165), false), wxPoint(250, 150));
    // The target is the current position plus the pixel shift divided by the scroll unit,
    // truncated toward zero: 7 + (-25 / 10 → -2) = 5. A zero unit leaves the position unchanged.
    EXPECT_EQ(imgzoom::scroll_target(wxPoint(0, 0), wxPoint(25, 15), 10, 10), wxPoint(2, 1));
    EXPECT_EQ(imgzoom::scroll_target(wxPoint(7, 3), wxPoint(-25, -15), 10, 10), wxPoint(5, 2)) << "toward zero";
    EXPECT_EQ(imgzoom::scroll_target(wxPoint(7, 3), wxPoint(25, 15), 0, 0), wxPoint(7, 3));
}

TEST(ImageZoom, LevelBounded)
{
    // However often the user zooms in, the scaled size stays addressable.
    const wxSize picture(1000, 500);
    int level = 0;
    // The loop stops at the first level whose next step would push the width past kMaxSide, so the
    // size reached stays within it.
    while (imgzoom::can_zoom_in(picture, level))
        ++level;
    EXPECT_LE(imgzoom::scaled_size(picture, level).x, imgzoom::kMaxSide);
    EXPECT_GT(imgzoom::scaled_size(picture, level + 1).x, imgzoom::kMaxSide / 1.1 - 1);
    EXPECT_GT(level, 40);
    // An empty picture stops at the level bound.
    level = 0;
    // A zero size never reaches kMaxSide, so only kMaxLevel ends the loop, and the multiplier
    // there is still finite.
    while (imgzoom::can_zoom_in(wxSize(0, 0), level))
        ++level;
    EXPECT_EQ(level, imgzoom::kMaxLevel);
    EXPECT_TRUE(std::isfinite(imgzoom::multiplier(level)));
    level = 0;
    // At kMinLevel both sides have truncated to 0.
    while (imgzoom::can_zoom_out(level))
        --level;
    EXPECT_EQ(level, imgzoom::kMinLevel);
    EXPECT_EQ(imgzoom::scaled_size(picture, level), wxSize(0, 0));
    // A big picture brought in at a high level: the level comes down as far as needed.
    EXPECT_EQ(imgzoom::fitting_level(wxSize(1, 1), 100), 100);
    const int fit = imgzoom::fitting_level(wxSize(20000, 100), 100);
    EXPECT_LT(fit, 100);
    EXPECT_LE(20000 * imgzoom::multiplier(fit), imgzoom::kMaxSide);
    EXPECT_GT(20000 * imgzoom::multiplier(fit + 1), imgzoom::kMaxSide);
}

// ---- a text file's lines --------------------------------------------------------

TEST(TextLines, Counted)
{
    th::TempDir tmp;
    const struct {
        const char* content;
        int lines;
    } cases[] = {{"a\nb\n", 2}, {"a\nb", 2}, {"", 0}, {"\n\n\n", 3}, {"1 2 3\r\n4 5 6\r\n", 2}};
    int n = 0;
    for (const auto& c : cases) {
        const wxString path = tmp.sub(("t" + std::to_string(n++) + ".txt").c_str());
        th::write_text(path, c.content);
        EXPECT_EQ(count_text_lines(path), c.lines) << c.content;
    }
    // A file that cannot be opened counts as 0 lines.
    EXPECT_EQ(count_text_lines(tmp.sub("missing.txt")), 0);
}

} // namespace
