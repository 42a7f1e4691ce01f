// Writes the sample data set the program is developed and demonstrated with:
//
//   make_sample_data demo|full OUTDIR [--line-copies N]
//
// OUTDIR/ZNT_SKLAD  the data store: the map (_obrazky/Map_12288_25.jpg), the stretch
//                   table (databaze.txt), one line file per stretch (3d_linie/) and one
//                   folder per basin code listing the stretches of that basin;
// OUTDIR/HDV        the document catalogue (one small PDF per measure and instrument).
//
// --line-copies N writes every line file N times (the copies under other names with
// the same HLGP_ID), for measuring the program on a store with N times the lines.
//
// The landscape is invented: a sloping upland with fractal relief, drained by a river
// network found from the elevation grid (depressions drained, flow directions, flow
// accumulation). The rivers are smoothed, given gentle meanders, resampled at about
// 10 m and drawn onto the map exactly where their line files put them.
//
// Every random number comes from the program's own generator with fixed seeds, so each
// run writes the same bytes. A finished store carries a stamp (ZNT_SKLAD/.complete);
// when the stamp names the same variant and generator version nothing is done.

#include "nastroje.h"
#include "opatreni.h"
#include "store_layout.h"

#include <wx/image.h>
#include <wx/init.h>
#include <wx/string.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <queue>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Bump whenever the output changes, so that older stores are written again.
const int kGeneratorVersion = 1;

// ---------------------------------------------------------------------------------
// Coordinates <-> map pixels. The program places the line files on the map with
//   px = (E + 916065.6961621353) * 0.0262 * 1.475
//   py = (N + 925347.9674628428) * (-1) * 0.0262 * 1.475
// evaluated left to right; the generator draws with the very same expressions.

const double kOffsetE = 916065.6961621353;
// The generator converts with the same offsets and scale as the program, so the rivers it draws
// land where the program places their line files.
const double kOffsetN = 925347.9674628428;
// About 0.0386 map pixels per metre, so one pixel covers about 25.9 m and an 8-pixel grid cell
// about 207 m.
const double kPxPerMetre = 0.0262 * 1.475;

const double kPi = 3.14159265358979323846;

double pixel_x(double e) { return (e + kOffsetE) * 0.0262 * 1.475; }
double pixel_y(double n) { return (n + kOffsetN) * (-1) * 0.0262 * 1.475; }
// Inverses of pixel_x and pixel_y using the combined scale. A round trip may differ in the last
// bits, which is why build_stretches recomputes pixels from the rounded coordinates.
double easting(double px) { return px / kPxPerMetre - kOffsetE; }
double northing(double py) { return -py / kPxPerMetre - kOffsetN; }

// ---------------------------------------------------------------------------------
// Random numbers: splitmix64, the same sequence with every compiler and library.

uint64_t splitmix(uint64_t& state)
{
    // One splitmix64 step: the state advances by a fixed odd constant, then two multiply and
    // xor-shift rounds scramble it. It uses only 64-bit unsigned arithmetic, so the sequence is
    // the same on every platform.
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t mix(uint64_t a, uint64_t b)
{
    // Derives a new seed from two values. Each octave, each watercourse and the roads get their
    // own stream from the variant seed this way.
    uint64_t s = a * 0xD6E8FEB86659FD93ull ^ (b + 0x632BE59BD9B4E019ull);
    return splitmix(s);
}

class Rng {
public:
    // The same seed always gives the same sequence.
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t next() { return splitmix(state_); }
    // The top 53 bits scaled by 2^−53, giving a double in [0, 1) on an evenly spaced set of
    // values.
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    // Uniform in [a, b).
    double range(double a, double b) { return a + (b - a) * uniform(); }

private:
    uint64_t state_;
};

// ---------------------------------------------------------------------------------
// Smooth value noise and its fractal sum.

double lattice(int64_t ix, int64_t iy, uint64_t seed)
{
    // Hashes the integer lattice point with the seed. The two different odd multipliers keep a row
    // and a column from producing the same hash.
    uint64_t s = seed ^ (static_cast<uint64_t>(ix) * 0x9E3779B97F4A7C15ull) ^
                 (static_cast<uint64_t>(iy) * 0xC2B2AE3D27D4EB4Full);
    // Maps the hash to [−1, 1) the same way Rng::uniform maps to [0, 1).
    return static_cast<double>(splitmix(s) >> 11) * 0x1.0p-53 * 2.0 - 1.0;
}

// 6t⁵ − 15t⁴ + 10t³ is 0 at 0 and 1 at 1, with zero first and second derivatives at both ends, so
// the noise shows no creases along lattice lines.
double fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double value_noise(double x, double y, uint64_t seed)
{
    // The lattice cell containing the point, and the faded position inside it.
    const double fx = std::floor(x), fy = std::floor(y);
    const int64_t ix = static_cast<int64_t>(fx), iy = static_cast<int64_t>(fy);
    const double u = fade(x - fx), v = fade(y - fy);
    const double a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
    const double c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
    // A bilinear blend of the four corner values. The result stays within their range, so within
    // [−1, 1).
    return (a + (b - a) * u) * (1.0 - v) + (c + (d - c) * u) * v;
}

// Roughly -1 ... 1; each octave is turned a little so no grid direction shows.
double fractal(double x, double y, uint64_t seed, int octaves)
{
    // Each octave halves the amplitude and multiplies the frequency by 2.03, a factor that keeps
    // successive lattices from lining up.
    double sum = 0.0, amp = 1.0, norm = 0.0, freq = 1.0;
    for (int o = 0; o < octaves; ++o) {
        // Octave o is rotated by 0.7·(o+1) radians.
        const double a = 0.7 * (o + 1);
        const double ca = std::cos(a), sa = std::sin(a);
        const double rx = (x * ca - y * sa) * freq, ry = (x * sa + y * ca) * freq;
        // Each octave draws from its own seed through mix.
        sum += amp * value_noise(rx, ry, mix(seed, static_cast<uint64_t>(o)));
        norm += amp;
        amp *= 0.5;
        freq *= 2.03;
    }
    // Dividing by the summed amplitudes keeps the result in [−1, 1]; for 7 octaves that sum is
    // 1.984375.
    return sum / norm;
}

double smoothstep(double t)
{
    // Clamped first, so inputs outside [0, 1] give 0 or 1. The meander envelope depends on this at
    // the two ends of a course.
    t = std::clamp(t, 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// ---------------------------------------------------------------------------------
// The two variants.

const std::vector<int> kCodesLabe = {101, 102, 103, 104, 105, 106, 107, 108,
                                     109, 110, 111, 112, 113, 114, 115};
// The basin code lists of the variants. The full variant uses all three, and clear_store removes
// the folders of every code listed here, whichever variant ran.
const std::vector<int> kCodesMorava = {401, 402, 403, 404, 410, 411,
                                       412, 413, 414, 415, 416, 421};
const std::vector<int> kCodesOdra = {201, 202, 203, 204};

// A place where a river leaves the map; the drainage flood starts from these cells.
struct Outlet {
    double fx, fy;  // position as a fraction of the map (0 or 1 on the edge it leaves by)
    double z;       // elevation where the river leaves the map, m
};

// Everything that differs between the demo and full data; the rest of the generator is shared.
struct Variant {
    std::string name;
    int map_px;                 // map width and height
    int cell_px;                // elevation grid cell in map pixels
    uint64_t seed;
    double z_top;               // highest base elevation, m
    double rim;                 // extra height of the border ranges, m
    double relief_low, relief_high;  // relief amplitude in the lowlands / the uplands, m
    double relief_km;           // largest relief wavelength, km
    double roughness;           // amplitude of the small hills, m
    std::vector<Outlet> outlets;
    double river_km;            // wanted network length
    double min_source_km;       // shorter headwater streams are dropped
    // Basin code lists and how many codes to use, by basin size (largest first).
    std::vector<const std::vector<int>*> code_lists;
    // codes_used[b] is how many codes basin rank b gets. Both this and code_lists are indexed by
    // basin rank, and further basins fall back to the last entry.
    std::vector<int> codes_used;
    // The number of roads drawn on the map.
    int roads;
};

Variant demo_variant()
{
    // A 3072-pixel map with 8-pixel cells, i.e. a 384 × 384 grid, draining to one outlet on the
    // right edge, 62 % of the way down.
    Variant v;
    v.name = "demo";
    v.map_px = 3072;
    v.cell_px = 8;
    v.seed = 0x5EED0001ull;
    v.z_top = 940.0;
    v.rim = 90.0;
    v.relief_low = 30.0;
    v.relief_high = 220.0;
    v.relief_km = 10.0;
    v.roughness = 10.0;
    v.outlets = {{1.0, 0.62, 330.0}};
    v.river_km = 1200.0;
    v.min_source_km = 1.2;
    v.code_lists = {&kCodesLabe};
    v.codes_used = {6};
    v.roads = 6;
    return v;
}

Variant full_variant()
{
    // A 12288-pixel map, a 1536 × 1536 grid. Its three outlets, two on the top edge and one on the
    // bottom, each drain a basin whose code list follows its size rank.
    Variant v;
    v.name = "full";
    v.map_px = 12288;
    v.cell_px = 8;
    v.seed = 0x5EED0002ull;
    v.z_top = 1050.0;
    v.rim = 280.0;
    v.relief_low = 60.0;
    v.relief_high = 260.0;
    v.relief_km = 24.0;
    v.roughness = 20.0;
    v.outlets = {{0.30, 0.0, 115.0}, {0.86, 0.0, 195.0}, {0.90, 1.0, 150.0}};
    v.river_km = 17000.0;
    v.min_source_km = 1.2;
    v.code_lists = {&kCodesLabe, &kCodesMorava, &kCodesOdra};
    v.codes_used = {12, 7, 3};
    v.roads = 40;
    return v;
}

// ---------------------------------------------------------------------------------
// Terrain and drainage on the coarse grid.

struct Terrain {
    int w = 0, h = 0;
    double cell_m = 0.0;          // cell size in metres
    std::vector<double> raw;      // the terrain as generated
    std::vector<double> drained;  // depressions drained: falls along every flow path
    std::vector<double> relief;   // the terrain with valleys cut along the rivers (drawn)
    std::vector<double> floor;    // the drained terrain with the valleys cut (river beds)
    std::vector<int> receiver;    // next cell downstream, -1 at an outlet
    // The order in which the priority flood took cells out of its queue. Walking it backwards
    // visits donors before their receivers.
    std::vector<int> order;       // outlets first, every cell after its receiver
    // Counts the cell itself, so a cell with no donors has 1.
    std::vector<double> area;     // upstream area in cells
    std::vector<double> runoff;   // mean discharge from the upstream area, m3/s
    // Decides which basin, and so which code list, a watercourse belongs to.
    std::vector<int> outlet_of;   // outlet cell every cell drains to
    // Stored in the order of v.outlets.
    std::vector<int> seeds;       // outlet cells
};

// Width of the border strip no river runs in, in cells.
const int kBorderCells = 3;

// The eight neighbours, from east round through south (y grows downward) to north-east.
const int kDx[8] = {1, 1, 0, -1, -1, -1, 0, 1};
const int kDy[8] = {0, 1, 1, 1, 0, -1, -1, -1};

// The cell where a river leaves the map, a little inside the edge.
int outlet_cell(const Terrain& t, const Outlet& o)
{
    // Clamped to [2, w−3]. A fraction of 1.0 would give w, so the outlet lands on the innermost
    // ring of the border wall, where the wall is removed for that cell. Demo: fx 1.0 gives 381 and
    // fy 0.62 gives 238.
    const int cx = std::clamp(static_cast<int>(o.fx * t.w), kBorderCells - 1, t.w - kBorderCells);
    const int cy = std::clamp(static_cast<int>(o.fy * t.h), kBorderCells - 1, t.h - kBorderCells);
    return cy * t.w + cx;
}

void build_terrain(const Variant& v, Terrain& t)
{
    // The grid is square like the map. In both variants map_px is a multiple of cell_px.
    t.w = t.h = v.map_px / v.cell_px;
    // 8 px gives about 207 m per cell.
    t.cell_m = v.cell_px / kPxPerMetre;
    const int n = t.w * t.h;
    const double cell_km = t.cell_m / 1000.0;
    // The demo map is 384 × 0.207 ≈ 79.5 km across.
    const double map_km = t.w * cell_km;

    struct OutletKm { double x, y, z; };
    std::vector<OutletKm> outs;
    for (const Outlet& o : v.outlets)
        outs.push_back({o.fx * map_km, o.fy * map_km, o.z});

    // Distance scale of the regional slope: the farthest point from every outlet.
    double dmax = 0.0;
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            // Cell centres in kilometres.
            const double xk = (x + 0.5) * cell_km, yk = (y + 0.5) * cell_km;
            double d = 1e30;
            for (const OutletKm& o : outs)
                d = std::min(d, std::hypot(xk - o.x, yk - o.y));
            dmax = std::max(dmax, d);
        }
    // The elevation of the lowest outlet, the bottom of the upland scale used below.
    double zlow = 1e30;
    for (const OutletKm& o : outs)
        zlow = std::min(zlow, o.z);

    // The width scale of the border ranges, 3.5 % of the map, about 2.8 km in the demo.
    const double rim_km = 0.035 * map_km;
    std::vector<double> z(n);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const double xk = (x + 0.5) * cell_km, yk = (y + 0.5) * cell_km;
            double base = 1e30, dmin = 1e30;
            for (const OutletKm& o : outs) {
                const double d = std::hypot(xk - o.x, yk - o.y);
                dmin = std::min(dmin, d);
                // Each outlet defines a cone rising linearly from its elevation to z_top at dmax.
                // The base is the lowest of the cones, so every point slopes toward some outlet.
                base = std::min(base, o.z + (v.z_top - o.z) * d / dmax);
            }
            const double edge = std::min(std::min(xk, yk), std::min(map_km - xk, map_km - yk));
            const double near_outlet = dmin / rim_km;
            // The border ranges decay exponentially with the distance from the edge. Near an
            // outlet they are faded out by 1 − exp(−(dmin/rim_km)²), which is 0 at the outlet
            // itself, so the river can leave there.
            const double rim = v.rim * std::exp(-edge / rim_km) * (1.0 - std::exp(-near_outlet * near_outlet));
            // 0 at the lowest outlet's elevation and 1 at z_top; the relief amplitude is blended
            // between the lowland and upland values by this fraction.
            const double upland = std::clamp((base - zlow) / (v.z_top - zlow), 0.0, 1.0);
            const double amp = v.relief_low + (v.relief_high - v.relief_low) * upland;
            // Large-scale relief at the variant's largest wavelength, seven octaves.
            const double noise = fractal(xk / v.relief_km, yk / v.relief_km, v.seed, 7);
            // Small hills everywhere, so that no smooth slope is left for the flow
            // directions to run down in straight parallel lines.
            const double hills = v.roughness * fractal(xk / 3.0, yk / 3.0, mix(v.seed, 3), 3);
            // The relief term is scaled by 1.6 on top of the blended amplitude.
            z[y * t.w + x] = base + rim + amp * noise * 1.6 + hills;
        }

    // Drainage keeps off the map border: a wall along the edges that only the
    // drainage sees (it is taken off again for drawing).
    std::vector<double> wall(n, 0.0);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            // Distance in cells to the nearest edge. The wall is 1200 m on the edge row, 800 m on
            // the next and 400 m on the third.
            const int edge = std::min(std::min(x, y), std::min(t.w - 1 - x, t.h - 1 - y));
            if (edge < kBorderCells)
                wall[y * t.w + x] = 400.0 * (kBorderCells - edge);
        }
    // The outlet cells are opened again, so flow can leave the map only there.
    for (const Outlet& o : v.outlets)
        wall[outlet_cell(t, o)] = 0.0;
    // The unwalled terrain is kept; it feeds the runoff, the valley cutting and the drawing.
    t.raw = z;
    for (int c = 0; c < n; ++c)
        z[c] += wall[c];

    // Drain the depressions (priority flood from the outlets, carving): every cell is
    // reached from the lowest neighbour already drained, which becomes its receiver.
    // A cell lower than that neighbour lies in a depression; instead of filling the
    // depression, the path from it to the outlet is cut down so that it falls all the
    // way. Inside a depression the flow thus follows the terrain and only a narrow
    // trench crosses the sill.
    t.drained = z;
    // Outlets keep −1, because they are marked done before the loop and never get a receiver.
    t.receiver.assign(n, -1);
    t.order.clear();
    t.order.reserve(n);
    t.seeds.clear();
    std::vector<char> done(n, 0);
    using Item = std::pair<double, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    // Each outlet enters the flood at no more than its declared elevation.
    for (const Outlet& o : v.outlets) {
        const int c = outlet_cell(t, o);
        t.drained[c] = std::min(t.drained[c], o.z);
        done[c] = 1;
        t.seeds.push_back(c);
        queue.push({t.drained[c], c});
    }
    // The least fall per step along a flow path, in metres.
    const double drop = 1e-3;
    // The lowest drained cell comes out first. A cell is pushed only once, when it is first
    // reached, so each cell enters order once and after its receiver.
    while (!queue.empty()) {
        const int c = queue.top().second;
        queue.pop();
        t.order.push_back(c);
        const int cx = c % t.w, cy = c / t.w;
        for (int k = 0; k < 8; ++k) {
            const int nx = cx + kDx[k], ny = cy + kDy[k];
            if (nx < 0 || ny < 0 || nx >= t.w || ny >= t.h)
                continue;
            const int m = ny * t.w + nx;
            // A cell already reached keeps the receiver it got first.
            if (done[m])
                continue;
            done[m] = 1;
            t.receiver[m] = c;
            // Carving walks down from c through cells already drained, lowering each one that is
            // not at least drop below the cell above it. Example: m at 500 m and c at 510 m make c
            // 499.999, then c's receiver at most 499.998, and so on until the path already falls.
            double up = t.drained[m];
            // Every cell on this walk has already left the queue, so lowering it does not disturb
            // the queue's ordering.
            for (int x = c; x >= 0 && t.drained[x] > up - drop; x = t.receiver[x]) {
                t.drained[x] = up - drop;
                up = t.drained[x];
            }
            // m enters the queue at its own, unchanged elevation.
            queue.push({t.drained[m], m});
        }
    }

    // Upstream area and discharge (more runoff in the uplands).
    const double cell_km2 = cell_km * cell_km;
    t.area.assign(n, 1.0);
    t.runoff.resize(n);
    for (int c = 0; c < n; ++c) {
        // Specific runoff grows linearly from 0.0035 m³/s per km² at 200 m raw elevation to 0.011
        // at 1000 m and above.
        const double up = std::clamp((t.raw[c] - 200.0) / 800.0, 0.0, 1.0);
        t.runoff[c] = (0.0035 + 0.0075 * up) * cell_km2;
    }
    // Going backwards through order, each cell's total is complete before it is added to its
    // receiver.
    for (int i = n - 1; i >= 0; --i) {
        const int c = t.order[i];
        const int r = t.receiver[c];
        if (r >= 0) {
            t.area[r] += t.area[c];
            t.runoff[r] += t.runoff[c];
        }
    }
    t.outlet_of.assign(n, -1);
    // Going forwards through order, the receiver's outlet is known before the cell's.
    for (int c : t.order)
        t.outlet_of[c] = t.receiver[c] < 0 ? c : t.outlet_of[t.receiver[c]];
    // The wall comes off the drained surface again. The outlet cells never had any.
    for (int c = 0; c < n; ++c)
        t.drained[c] -= wall[c];
}

// River cells for an accumulation threshold, with short headwater streams dropped.
struct Network {
    // A per-cell flag marking river cells.
    std::vector<char> river;
    std::vector<int> donors;  // river cells draining into the cell
    // Summed over river cells that have a receiver, in kilometres.
    double length_km = 0.0;
};

double step_length(const Terrain& t, int c)
{
    // Called only for cells that have a receiver.
    const int r = t.receiver[c];
    // A step is diagonal when both column and row change, and such a step is √2 cells long.
    const bool diagonal = (c % t.w != r % t.w) && (c / t.w != r / t.w);
    return (diagonal ? std::sqrt(2.0) : 1.0) * t.cell_m;
}

void count_donors(const Terrain& t, Network& net)
{
    const int n = t.w * t.h;
    // For each cell, counts the river cells draining into it. A river cell with 0 is a source, and
    // one with 2 or more is a confluence.
    net.donors.assign(n, 0);
    for (int c = 0; c < n; ++c)
        if (net.river[c] && t.receiver[c] >= 0 && net.river[t.receiver[c]])
            ++net.donors[t.receiver[c]];
}

Network build_network(const Terrain& t, double threshold_cells, double min_source_m)
{
    const int n = t.w * t.h;
    Network net;
    net.river.assign(n, 0);
    // Every cell at or above the threshold area becomes a river cell. Area only grows downstream,
    // so its receiver is one too.
    for (int c = 0; c < n; ++c)
        net.river[c] = t.area[c] >= threshold_cells;
    count_donors(t, net);
    std::vector<int> walk;
    // Pruning starts from each source in turn.
    for (int s = 0; s < n; ++s) {
        if (!net.river[s] || net.donors[s] != 0)
            continue;
        walk.clear();
        double len = 0.0;
        int c = s;
        while (true) {
            // The walk collects the cells from the source down to the cell where it stops, but not
            // that cell's receiver.
            walk.push_back(c);
            const int r = t.receiver[c];
            // A stream that reaches an outlet is kept whatever its length.
            if (r < 0)
                break;
            len += step_length(t, c);
            // The walk stops at the next confluence or once the stream is long enough. Only a
            // stream that meets a confluence before min_source_m is removed. In the demo, 1.2 km
            // is about six straight steps of 207 m.
            if (net.donors[r] >= 2 || len >= min_source_m) {
                if (len < min_source_m) {
                    // The removed cells include the one just above the confluence; the confluence
                    // cell stays with the other stream.
                    for (int w : walk)
                        net.river[w] = 0;
                }
                break;
            }
            c = r;
        }
    }
    // During the loop the donor counts are the ones from before pruning; they are recounted here
    // for the shortened network.
    count_donors(t, net);
    net.length_km = 0.0;
    // The length covers only the cells that were kept.
    for (int c = 0; c < n; ++c)
        if (net.river[c] && t.receiver[c] >= 0)
            net.length_km += step_length(t, c) / 1000.0;
    return net;
}

// Cut valleys along the rivers: deepest on the river, fading with the distance from it.
void cut_valleys(Terrain& t, const Network& net)
{
    const int n = t.w * t.h;
    const double cell_km2 = (t.cell_m / 1000.0) * (t.cell_m / 1000.0);
    std::vector<double> depth(n, 0.0);
    // River depth is 8 + 11·log10(1 + upstream km²) metres, capped at 50; a 100 km² river gets
    // about 30 m.
    for (int c = 0; c < n; ++c)
        if (net.river[c])
            depth[c] = std::min(8.0 + 11.0 * std::log10(1.0 + t.area[c] * cell_km2), 50.0);
    // Depth falls by 0.76 per straight cell and by 0.76^√2 ≈ 0.68 per diagonal, so three cells
    // from a 30 m river it is about 13 m.
    const double fall = 0.76, fall_diag = std::pow(0.76, std::sqrt(2.0));
    // A forward raster pass followed by a backward one spreads the greatest decayed depth from
    // every river cell in all directions. The pair runs twice to catch paths that need both turns.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < t.h; ++y)
            for (int x = 0; x < t.w; ++x) {
                double& d = depth[y * t.w + x];
                if (x > 0) d = std::max(d, depth[y * t.w + x - 1] * fall);
                if (y > 0) d = std::max(d, depth[(y - 1) * t.w + x] * fall);
                if (x > 0 && y > 0) d = std::max(d, depth[(y - 1) * t.w + x - 1] * fall_diag);
                if (x + 1 < t.w && y > 0) d = std::max(d, depth[(y - 1) * t.w + x + 1] * fall_diag);
            }
        for (int y = t.h - 1; y >= 0; --y)
            for (int x = t.w - 1; x >= 0; --x) {
                double& d = depth[y * t.w + x];
                if (x + 1 < t.w) d = std::max(d, depth[y * t.w + x + 1] * fall);
                if (y + 1 < t.h) d = std::max(d, depth[(y + 1) * t.w + x] * fall);
                if (x + 1 < t.w && y + 1 < t.h) d = std::max(d, depth[(y + 1) * t.w + x + 1] * fall_diag);
                if (x > 0 && y + 1 < t.h) d = std::max(d, depth[(y + 1) * t.w + x - 1] * fall_diag);
            }
    }
    t.relief.resize(n);
    t.floor.resize(n);
    for (int c = 0; c < n; ++c) {
        // relief (raw minus depth) is what the map shades. floor (drained minus depth) gives the
        // river bed elevations in the line files.
        t.relief[c] = t.raw[c] - depth[c];
        t.floor[c] = t.drained[c] - depth[c];
    }
}

// Bilinear value of a cell grid at a map pixel position.
double sample_grid(const Terrain& t, const std::vector<double>& g, double px, double py, int cell_px)
{
    // Cell centres lie at (i + 0.5)·cell_px, hence the −0.5. Positions outside the grid take the
    // edge values.
    const double u = std::clamp(px / cell_px - 0.5, 0.0, t.w - 1.0);
    const double v = std::clamp(py / cell_px - 0.5, 0.0, t.h - 1.0);
    // x0 is at most w−2, so the +1 neighbour exists; the grid needs at least 2 cells each way.
    const int x0 = std::min(static_cast<int>(u), t.w - 2), y0 = std::min(static_cast<int>(v), t.h - 2);
    const double fx = u - x0, fy = v - y0;
    const double a = g[y0 * t.w + x0], b = g[y0 * t.w + x0 + 1];
    const double c = g[(y0 + 1) * t.w + x0], d = g[(y0 + 1) * t.w + x0 + 1];
    return (a + (b - a) * fx) * (1.0 - fy) + (c + (d - c) * fx) * fy;
}

// ---------------------------------------------------------------------------------
// Watercourses and their stretches.

struct Vtx {
    double x, y;  // map pixels
    // Lets positions on the smoothed curve be traced back to the cell chain.
    double t;     // position along the cell chain (cell index)
};

std::vector<Vtx> chaikin(const std::vector<Vtx>& p)
{
    // Fewer than two points have no corner to cut.
    if (p.size() < 2)
        return p;
    std::vector<Vtx> out;
    out.reserve(p.size() * 2 + 2);
    // Corner cutting replaces each segment by its points at one and three quarters and keeps the
    // endpoints, so n points become 2n. t is interpolated the same way, so it stays increasing.
    out.push_back(p.front());
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const Vtx& a = p[i];
        const Vtx& b = p[i + 1];
        out.push_back({0.75 * a.x + 0.25 * b.x, 0.75 * a.y + 0.25 * b.y, 0.75 * a.t + 0.25 * b.t});
        out.push_back({0.25 * a.x + 0.75 * b.x, 0.25 * a.y + 0.75 * b.y, 0.25 * a.t + 0.75 * b.t});
    }
    out.push_back(p.back());
    return out;
}

std::vector<double> arc_lengths(const std::vector<Vtx>& p)
{
    // Cumulative pixel distance along the polyline, starting with s[0] = 0; the arc lookups in
    // build_stretches search this.
    std::vector<double> s(p.size(), 0.0);
    for (std::size_t i = 1; i < p.size(); ++i)
        s[i] = s[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    return s;
}

struct Point {
    // Integers in the units written to the line files, so the written text involves no further
    // rounding.
    int64_t e, n;     // cm
    int64_t z;        // cm
    int64_t station;  // dm from the upstream end of the stretch
    int64_t mouth;    // dm to the mouth of the watercourse
};

struct Stretch {
    std::vector<Point> pts;
    // Units of 1e−4 m³/s, so 1 means 0.0001 m³/s.
    int64_t qa = 0;   // 1e-4 m3/s
    // Index into Network3d::stretches, or −1 where the water leaves the map.
    int down = -1;    // stretch this one flows into
    int code = 0;
    // Identifiers assigned at the end of build_stretches from the basin code.
    int64_t hlgp = 0, tok = 0, vt = 0;
    // Drawn per stretch; it turns the mean discharge into the yearly volume in the stretch table.
    double volume_factor = 0.0;
};

struct Junction {
    // Where a tributary meets its receiver, or where a watercourse ends. Both lines use the same
    // point and elevation there.
    double x = 0.0, y = 0.0;
    int64_t z = 0;
    bool has_z = false;
    // Index of the receiving course's stretch that begins at the confluence.
    int below = -1;   // stretch starting here
    int course = -1;  // watercourse passing through (not ending) here
};

struct Network3d {
    std::vector<Stretch> stretches;
};

// Metres to whole centimetres, with halves rounded away from zero.
int64_t round_cm(double m) { return std::llround(m * 100.0); }

// Traces the watercourses from the sources, shapes them and cuts them into stretches.
Network3d build_stretches(const Variant& v, const Terrain& t, const Network& net)
{
    const int n = t.w * t.h;
    const double px_per_m = kPxPerMetre;
    const int cs = v.cell_px;

    // Main donor of every river cell: the larger of the rivers meeting there.
    std::vector<int> main_donor(n, -1);
    // Ties in area go to the lower cell index, so the choice does not depend on loop order.
    for (int c = 0; c < n; ++c) {
        if (!net.river[c] || t.receiver[c] < 0 || !net.river[t.receiver[c]])
            continue;
        const int r = t.receiver[c];
        const int m = main_donor[r];
        if (m < 0 || t.area[c] > t.area[m] || (t.area[c] == t.area[m] && c < m))
            main_donor[r] = c;
    }

    struct Course {
        // The cells run from a source along each confluence's main donor, plus the cell the course
        // finally flows into.
        std::vector<int> cells;
        int source;
    };
    std::vector<Course> courses;
    // Courses start only at sources.
    for (int s = 0; s < n; ++s) {
        if (!net.river[s] || net.donors[s] != 0)
            continue;
        Course co;
        co.source = s;
        int c = s;
        co.cells.push_back(c);
        while (true) {
            const int r = t.receiver[c];
            if (r < 0 || !net.river[r])
                break;
            co.cells.push_back(r);
            // The course stops at the first cell where it is not the main donor. There it becomes
            // a tributary, and that cell, its mouth, belongs to the receiving course. An outlet or
            // a non-river receiver also ends the chain.
            if (main_donor[r] != c)
                break;
            c = r;
        }
        // One-cell chains have no segment and are dropped.
        if (co.cells.size() >= 2)
            courses.push_back(std::move(co));
    }
    // Receiving rivers before their tributaries: by the area at the mouth.
    std::sort(courses.begin(), courses.end(), [&](const Course& a, const Course& b) {
        // A tributary ends on its receiver, where the area is smaller than at the receiver's own
        // end, so receivers sort first. Their junctions then exist before the tributaries ending
        // on them are shaped. Ties go to the longer course, then to the lower source cell.
        const double aa = t.area[a.cells.back()], ab = t.area[b.cells.back()];
        if (aa != ab)
            return aa > ab;
        if (a.cells.size() != b.cells.size())
            return a.cells.size() > b.cells.size();
        return a.source < b.source;
    });

    // Basin of each outlet ranked by size; codes chosen per basin.
    std::vector<int> seeds = t.seeds;
    // Outlets sorted by basin area, largest first; a basin's position in this list is its rank.
    std::sort(seeds.begin(), seeds.end(), [&](int a, int b) {
        if (t.area[a] != t.area[b])
            return t.area[a] > t.area[b];
        return a < b;
    });
    // The rank of the basin a cell drains to, or 0 if its outlet is not in the list.
    auto basin_rank = [&](int cell) {
        const int o = t.outlet_of[cell];
        for (std::size_t i = 0; i < seeds.size(); ++i)
            if (seeds[i] == o)
                return static_cast<int>(i);
        return 0;
    };

    // Basin codes: in each basin the watercourses with the largest own catchment get a
    // code of their own (the main river first); the others take the code of the
    // river they flow into.
    std::vector<int> own_code(courses.size(), 0);
    {
        // Course indices grouped by basin, each group in the sorted course order.
        std::vector<std::vector<int>> by_basin(seeds.size());
        for (std::size_t ci = 0; ci < courses.size(); ++ci)
            by_basin[basin_rank(courses[ci].cells.back())].push_back(static_cast<int>(ci));
        for (std::size_t b = 0; b < by_basin.size(); ++b) {
            std::vector<int>& list = by_basin[b];
            // The area just above the mouth cell, i.e. the course's own catchment without the
            // receiver's.
            auto own_area = [&](int ci) {
                const std::vector<int>& cells = courses[ci].cells;
                return t.area[cells[cells.size() - 2]];
            };
            // Stable, so courses with equal areas keep the sorted course order.
            std::stable_sort(list.begin(), list.end(), [&](int a, int c) { return own_area(a) > own_area(c); });
            // Basins beyond the lists reuse the last list and the last count.
            const std::vector<int>& codes = *v.code_lists[std::min(b, v.code_lists.size() - 1)];
            // No more codes than the list holds, than are wanted or than there are courses. Demo:
            // one basin and 6 codes, so the six courses with the largest own catchments get 101 to
            // 106.
            const std::size_t used = std::min<std::size_t>(
                {static_cast<std::size_t>(v.codes_used[std::min(b, v.codes_used.size() - 1)]), codes.size(), list.size()});
            for (std::size_t k = 0; k < used; ++k)
                own_code[list[k]] = codes[k];
        }
    }

    Network3d out;
    std::vector<Junction> junctions;
    std::vector<int> junction_of(n, -1);
    // Creates a cell's junction on first use, placed at the cell centre until a course moves it
    // onto its line.
    auto junction_at = [&](int cell) -> Junction& {
        if (junction_of[cell] < 0) {
            junction_of[cell] = static_cast<int>(junctions.size());
            junctions.emplace_back();
            junctions.back().x = ((cell % t.w) + 0.5) * cs;
            junctions.back().y = ((cell / t.w) + 0.5) * cs;
        }
        return junctions[junction_of[cell]];
    };

    std::vector<int> course_code(courses.size(), 0);
    std::vector<int> course_parent(courses.size(), -1);
    // A course's stretches are consecutive in out.stretches, starting at this index.
    std::vector<int> course_first_stretch(courses.size(), 0);
    std::vector<int> course_stretch_count(courses.size(), 0);

    for (std::size_t ci = 0; ci < courses.size(); ++ci) {
        const Course& co = courses[ci];
        const std::vector<int>& cells = co.cells;
        const int last = static_cast<int>(cells.size()) - 1;
        // Seeded from the course's source cell, so its draws do not depend on how many courses
        // came before it.
        Rng rng(mix(v.seed ^ 0xC0FFEEull, static_cast<uint64_t>(co.source)));

        // Its basin code: its own, or else that of the river it flows into.
        const int br = basin_rank(cells.back());
        // This junction exists only if the receiving course, processed earlier, cut a stretch end
        // at this cell.
        int mouth = junction_of[cells[last]];  // junction index, -1 while unknown
        course_parent[ci] = mouth >= 0 ? junctions[mouth].course : -1;
        // A course without its own code inherits from the course passing through its mouth, or
        // else takes the first code of its basin's list.
        if (own_code[ci] != 0)
            course_code[ci] = own_code[ci];
        else if (course_parent[ci] >= 0)
            course_code[ci] = course_code[course_parent[ci]];
        else
            course_code[ci] = v.code_lists[std::min<std::size_t>(br, v.code_lists.size() - 1)]->front();

        // Cell chain -> smooth curve with meanders.
        std::vector<Vtx> p;
        p.reserve(cells.size());
        // One vertex per cell at the cell centre, with t set to the index along the chain.
        for (int k = 0; k <= last; ++k)
            p.push_back({((cells[k] % t.w) + 0.5) * cs, ((cells[k] / t.w) + 0.5) * cs, static_cast<double>(k)});
        // The mouth vertex moves onto the receiver's shaped line.
        if (mouth >= 0) {
            p.back().x = junctions[mouth].x;
            p.back().y = junctions[mouth].y;
        }
        // Take the staircase out of the cell path (the ends stay put).
        for (int pass = 0; pass < 3; ++pass) {
            std::vector<Vtx> q = p;
            for (std::size_t i = 1; i + 1 < p.size(); ++i) {
                q[i].x = 0.25 * p[i - 1].x + 0.5 * p[i].x + 0.25 * p[i + 1].x;
                q[i].y = 0.25 * p[i - 1].y + 0.5 * p[i].y + 0.25 * p[i + 1].y;
            }
            p.swap(q);
        }
        // Two rounds of corner cutting give four times the vertices.
        p = chaikin(chaikin(p));
        {
            const double area_km2 = t.area[cells.back()] * (t.cell_m / 1000.0) * (t.cell_m / 1000.0);
            // Meander amplitude is 14 + 8·log10(1 + km²) m, at most 36, times 0.8 to 1.2; a 100
            // km² course has a base amplitude of about 30 m.
            const double amp_m = std::min(14.0 + 8.0 * std::log10(1.0 + area_km2), 36.0) * rng.range(0.8, 1.2);
            // Wavelength is 420 + 160·log10(1 + km²) m, times 0.8 to 1.25, about 740 m at 100 km².
            const double wave_m = (420.0 + 160.0 * std::log10(1.0 + area_km2)) * rng.range(0.8, 1.25);
            // The draws come in a fixed order: amplitude, wavelength, two phases, then point
            // spacing and volume factors. That fixed order keeps the output reproducible.
            const double phase1 = rng.range(0.0, 2.0 * kPi), phase2 = rng.range(0.0, 2.0 * kPi);
            const std::vector<double> s = arc_lengths(p);
            const double total = s.back();
            // The meander fades in over half a wavelength from each end, so the source and the
            // mouth do not move.
            const double ramp = 0.5 * wave_m * px_per_m;
            std::vector<Vtx> q = p;
            for (std::size_t i = 1; i + 1 < p.size(); ++i) {
                double tx = p[i + 1].x - p[i - 1].x, ty = p[i + 1].y - p[i - 1].y;
                const double len = std::hypot(tx, ty);
                // Coincident neighbours give no direction, so that vertex is left in place.
                if (len <= 0.0)
                    continue;
                tx /= len;
                ty /= len;
                const double sm = s[i] / px_per_m;
                const double env = smoothstep(std::min(s[i], total - s[i]) / ramp);
                // Two sines, the second at 0.43 of the wavelength with 0.3 of the weight, so the
                // bends are not all alike.
                const double off = amp_m * px_per_m * env *
                                   (0.7 * std::sin(2.0 * kPi * sm / wave_m + phase1) +
                                    0.3 * std::sin(2.0 * kPi * sm / (0.43 * wave_m) + phase2));
                // The offset runs along the normal (−ty, tx) of the local direction.
                q[i].x += -ty * off;
                q[i].y += tx * off;
            }
            // The curve is smoothed again after the offsets.
            p = chaikin(chaikin(q));
        }
        const std::vector<double> s = arc_lengths(p);
        const double total = s.back();

        // The position at arc length sv, interpolated linearly between vertices; values past
        // either end clamp to it.
        auto at_arc = [&](double sv) -> std::pair<double, double> {
            if (sv <= 0.0)
                return {p.front().x, p.front().y};
            if (sv >= total)
                return {p.back().x, p.back().y};
            const std::size_t i = std::upper_bound(s.begin(), s.end(), sv) - s.begin();
            const double f = (sv - s[i - 1]) / (s[i] - s[i - 1]);
            return {p[i - 1].x + (p[i].x - p[i - 1].x) * f, p[i - 1].y + (p[i].y - p[i - 1].y) * f};
        };
        // The arc length at which the chain index t reaches k. Starting the search at the second
        // vertex keeps i − 1 valid, and k past the last vertex gives the whole length.
        auto arc_of_cell = [&](double k) {
            const std::size_t i = std::lower_bound(p.begin() + 1, p.end(), k,
                                                   [](const Vtx& a, double b) { return a.t < b; }) - p.begin();
            if (i >= p.size())
                return total;
            const double f = (k - p[i - 1].t) / (p[i].t - p[i - 1].t);
            return s[i - 1] + (s[i] - s[i - 1]) * f;
        };
        // The cell index of the first vertex past sv, clamped to the chain.
        auto cell_at_arc = [&](double sv) {
            const std::size_t i = std::min<std::size_t>(std::upper_bound(s.begin(), s.end(), sv) - s.begin(), p.size() - 1);
            return std::clamp(static_cast<int>(p[i].t), 0, last);
        };

        // Stretch ends: every tributary mouth, and long runs between them cut evenly.
        struct Cut { double s; int flow_cell; int junction_cell; };
        // Each cut sits at arc position s. flow_cell supplies the discharge of the stretch ending
        // there, and junction_cell is the confluence cell, or −1 for even cuts and for the end.
        std::vector<Cut> cuts;
        cuts.push_back({0.0, -1, -1});
        // A run longer than 5 km is cut into ceil(length / 4 km) equal parts: 9 km becomes three
        // stretches of 3 km, while 4.8 km stays whole.
        const double max_px = 5000.0 * px_per_m, split_px = 4000.0 * px_per_m;
        auto add_stretch_end = [&](double send, int flow_cell, int jcell) {
            const double sa = cuts.back().s;
            const double len = send - sa;
            if (len > max_px) {
                const int parts = static_cast<int>(std::ceil(len / split_px));
                for (int k = 1; k < parts; ++k) {
                    const double sk = sa + len * k / parts;
                    cuts.push_back({sk, cells[cell_at_arc(sk)], -1});
                }
            }
            cuts.push_back({send, flow_cell, jcell});
        };
        // Interior cells with two or more river donors are confluences. The stretch above ends
        // there, with the discharge of the cell just upstream, before the tributary adds its
        // water.
        for (int k = 1; k < last; ++k)
            if (net.donors[cells[k]] >= 2)
                add_stretch_end(arc_of_cell(k), cells[k - 1], cells[k]);
        // The final stretch takes its discharge from the second-to-last cell, since the last cell
        // is the mouth on the receiver or the outlet.
        add_stretch_end(total, cells[last - 1], -1);

        // Points along the whole watercourse, the cut points shared by two stretches.
        std::vector<std::pair<double, double>> pos;
        std::vector<std::size_t> cut_index;
        pos.push_back(at_arc(0.0));
        cut_index.push_back(0);
        for (std::size_t j = 1; j < cuts.size(); ++j) {
            const double sa = cuts[j - 1].s, sb = cuts[j].s;
            const double len_m = (sb - sa) / px_per_m;
            // About 10 m between points, each step between 6.5 and 13.5 m.
            const int steps = std::max(1, static_cast<int>(std::lround(len_m / 10.0)));
            std::vector<double> wgt(steps);
            double sum = 0.0;
            // Up to eight random weight sets are tried. The ninth uses equal weights and ends the
            // loop whether or not the limits hold.
            for (int attempt = 0;; ++attempt) {
                sum = 0.0;
                for (double& w : wgt) {
                    w = attempt < 8 ? rng.range(0.7, 1.3) : 1.0;
                    sum += w;
                }
                const auto [wmin, wmax] = std::minmax_element(wgt.begin(), wgt.end());
                if (attempt >= 8 || (len_m * *wmin / sum >= 6.5 && len_m * *wmax / sum <= 13.5))
                    break;
            }
            double acc = 0.0;
            // Interior points sit at the cumulative weights. Each stretch's last point lies
            // exactly at its cut, and its index is recorded, so neighbouring stretches share that
            // point.
            for (int k = 0; k + 1 < steps; ++k) {
                acc += wgt[k];
                pos.push_back(at_arc(sa + (sb - sa) * acc / sum));
            }
            // The very end is the curve's last vertex itself, avoiding any rounding in at_arc.
            pos.push_back(j + 1 == cuts.size() ? std::make_pair(p.back().x, p.back().y) : at_arc(sb));
            cut_index.push_back(pos.size() - 1);
        }
        if (mouth >= 0) {
            pos.back().first = junctions[mouth].x;
            pos.back().second = junctions[mouth].y;
        }

        // Coordinates rounded as written; elevations from the valley floor, forced to
        // fall by at least a centimetre per point, starting at the mouth.
        const std::size_t np = pos.size();
        std::vector<Point> pts(np);
        for (std::size_t i = 0; i < np; ++i) {
            // Rounded to centimetres as written. The elevation is then sampled at the pixel the
            // program will compute from these rounded numbers.
            pts[i].e = round_cm(easting(pos[i].first));
            pts[i].n = round_cm(northing(pos[i].second));
            const double px = pixel_x(pts[i].e / 100.0), py = pixel_y(pts[i].n / 100.0);
            pts[i].z = round_cm(sample_grid(t, t.floor, px, py, cs));
        }
        // A tributary ends at the junction's elevation, so both lines agree there. Otherwise a
        // junction is made at the course's own end and takes that end's elevation.
        if (mouth >= 0 && junctions[mouth].has_z) {
            pts[np - 1].z = junctions[mouth].z;
        } else {
            Junction& j = junction_at(cells[last]);
            j.x = pos.back().first;
            j.y = pos.back().second;
            j.z = pts[np - 1].z;
            j.has_z = true;
            // From here on, mouth is a valid junction, used for the last stretch's down link.
            mouth = junction_of[cells[last]];
        }
        // Going upstream from the mouth, each point is at least 1 cm above the next one down, so
        // every line falls in the direction of flow.
        for (std::size_t i = np - 1; i-- > 0;)
            pts[i].z = std::max(pts[i].z, pts[i + 1].z + 1);

        // Stretches.
        const int first = static_cast<int>(out.stretches.size());
        course_first_stretch[ci] = first;
        course_stretch_count[ci] = static_cast<int>(cuts.size()) - 1;
        int64_t course_len = 0;
        for (std::size_t j = 1; j < cuts.size(); ++j) {
            Stretch st;
            st.code = course_code[ci];
            const std::size_t a = cut_index[j - 1], b = cut_index[j];
            st.pts.assign(pts.begin() + a, pts.begin() + b + 1);
            // Station restarts at 0 for each stretch and adds at least 1 dm per point.
            int64_t station = 0;
            for (std::size_t k = 0; k < st.pts.size(); ++k) {
                if (k > 0) {
                    const double d = std::hypot(static_cast<double>(st.pts[k].e - st.pts[k - 1].e),
                                                static_cast<double>(st.pts[k].n - st.pts[k - 1].n)) / 100.0;
                    station += std::max<int64_t>(1, std::llround(d * 10.0));
                    if (station == 99990)
                        station = 99991;  // 9999 m reads as "no value" elsewhere
                }
                st.pts[k].station = station;
            }
            // The sum of the stretches' end stations gives the course length in dm.
            course_len += station;
            // Discharge from the cut's flow cell, at least 1 unit.
            st.qa = std::max<int64_t>(1, std::llround(t.runoff[cuts[j].flow_cell] * 1e4));
            st.volume_factor = rng.range(0.09, 0.16);
            st.down = -1;
            out.stretches.push_back(std::move(st));
            // At a confluence the junction moves to this course's shared point and takes its
            // elevation. below is the stretch starting there, first + j, since stretch j−1 of this
            // course sits at first + j − 1.
            if (cuts[j].junction_cell >= 0) {
                Junction& jn = junction_at(cuts[j].junction_cell);
                jn.x = pos[b].first;
                jn.y = pos[b].second;
                jn.z = pts[b].z;
                jn.has_z = true;
                jn.course = static_cast<int>(ci);
                jn.below = first + static_cast<int>(j);
            }
        }
        // Distance to the mouth of the watercourse.
        int64_t before = 0;
        for (int j = first; j < static_cast<int>(out.stretches.size()); ++j) {
            Stretch& st = out.stretches[j];
            for (Point& pt : st.pts)
                pt.mouth = course_len - before - pt.station;
            before += st.pts.back().station;
            // A stretch flows into the next one of its course. The last flows into the stretch
            // below its mouth junction, or gets −1 at an outlet.
            st.down = j + 1 < static_cast<int>(out.stretches.size()) ? j + 1 : junctions[mouth].below;
        }
    }

    // Discharge grows downstream: tributaries before their receivers.
    for (std::size_t ci = courses.size(); ci-- > 0;) {
        for (int k = 0; k < course_stretch_count[ci]; ++k) {
            const Stretch& st = out.stretches[course_first_stretch[ci] + k];
            if (st.down >= 0)
                out.stretches[st.down].qa = std::max(out.stretches[st.down].qa, st.qa + 1);
        }
    }

    // Identifiers: running numbers per basin code.
    std::vector<int> stretch_no(1000, 0), course_no(1000, 0), body_no(1000, 0);
    // The counters are indexed by code, and every listed code is below 1000. For code 101, the
    // first course's tok is 10100001, its first water body 1010001 and its first stretch's hlgp
    // 101000001.
    for (std::size_t ci = 0; ci < courses.size(); ++ci) {
        const int code = course_code[ci];
        const int64_t tok = code * 100000LL + (++course_no[code]);
        int64_t vt = 0;
        for (int k = 0; k < course_stretch_count[ci]; ++k) {
            Stretch& st = out.stretches[course_first_stretch[ci] + k];
            // A new water body number starts every third stretch of a course.
            if (k % 3 == 0)
                vt = code * 10000LL + (++body_no[code]);
            st.tok = tok;
            st.vt = vt;
            st.hlgp = code * 1000000LL + (++stretch_no[code]);
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------
// The map.

struct Rgb { double r, g, b; };

Rgb hypsometric(double z)
{
    // Colour stops by elevation in metres. Elevations between stops get linear blends, and those
    // below the first or above the last get the end colours.
    struct Stop { double z; Rgb c; };
    static const Stop stops[] = {
        {100.0, {92, 146, 86}},   {300.0, {118, 168, 94}},  {450.0, {152, 188, 108}},
        {580.0, {192, 204, 128}}, {700.0, {214, 200, 144}}, {850.0, {202, 172, 122}},
        {1000.0, {178, 142, 102}}, {1200.0, {152, 122, 96}}, {1500.0, {172, 162, 152}},
    };
    const int ns = sizeof stops / sizeof stops[0];
    if (z <= stops[0].z)
        return stops[0].c;
    for (int i = 1; i < ns; ++i)
        if (z <= stops[i].z) {
            const double f = (z - stops[i - 1].z) / (stops[i].z - stops[i - 1].z);
            const Rgb& a = stops[i - 1].c;
            const Rgb& b = stops[i].c;
            return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f};
        }
    return stops[ns - 1].c;
}

// Rounded and clamped to 0–255.
unsigned char to_byte(double v) { return static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L)); }

void render_relief(const Variant& v, const Terrain& t, unsigned char* rgb)
{
    const int size = v.map_px, cs = v.cell_px;
    // Hill shading on the cells, light from the north-west.
    std::vector<double> shade(t.w * t.h);
    // Slopes are steepened five times for the shading.
    const double exaggeration = 5.0;
    // The light vector (−0.5, −0.5, 0.707) has unit length. With y growing down the map, it points
    // toward the upper left.
    const double lx = -std::cos(kPi / 4) * std::sqrt(0.5), ly = lx, lz = std::sin(kPi / 4);
    for (int y = 0; y < t.h; ++y)
        for (int x = 0; x < t.w; ++x) {
            const int x0 = std::max(x - 1, 0), x1 = std::min(x + 1, t.w - 1);
            const int y0 = std::max(y - 1, 0), y1 = std::min(y + 1, t.h - 1);
            // Central differences inside the grid and one-sided ones at the edges, in metres per
            // metre, taken on the relief with its valleys.
            const double dzdx = (t.relief[y * t.w + x1] - t.relief[y * t.w + x0]) / ((x1 - x0) * t.cell_m);
            const double dzdy = (t.relief[y1 * t.w + x] - t.relief[y0 * t.w + x]) / ((y1 - y0) * t.cell_m);
            const double nx = -dzdx * exaggeration, ny = -dzdy * exaggeration;
            const double len = std::sqrt(nx * nx + ny * ny + 1.0);
            // The cosine between the surface normal and the light, 0 for faces turned away; flat
            // ground gives 0.707.
            shade[y * t.w + x] = std::max(0.0, (nx * lx + ny * ly + lz) / len);
        }
    // 3000 colours, one every 0.5 m up to 1499.5 m; an elevation z uses entry 2z.
    std::vector<Rgb> palette(3000);
    for (int i = 0; i < 3000; ++i)
        palette[i] = hypsometric(i * 0.5);

    // Column cell indices and fractions are the same for every row, so they are computed once.
    std::vector<int> ix(size);
    std::vector<double> fx(size);
    for (int x = 0; x < size; ++x) {
        const double u = std::clamp((x + 0.5) / cs - 0.5, 0.0, t.w - 1.0);
        ix[x] = std::min(static_cast<int>(u), t.w - 2);
        fx[x] = u - ix[x];
    }
    // Renders rows [from, to). The threads write disjoint rows of the buffer.
    auto rows = [&](int from, int to) {
        for (int y = from; y < to; ++y) {
            const double vv = std::clamp((y + 0.5) / cs - 0.5, 0.0, t.h - 1.0);
            const int y0 = std::min(static_cast<int>(vv), t.h - 2);
            const double fy = vv - y0;
            const double* z0 = &t.relief[y0 * t.w];
            const double* z1 = &t.relief[(y0 + 1) * t.w];
            const double* s0 = &shade[y0 * t.w];
            const double* s1 = &shade[(y0 + 1) * t.w];
            unsigned char* out = rgb + static_cast<std::size_t>(y) * size * 3;
            for (int x = 0; x < size; ++x) {
                const int i = ix[x];
                const double f = fx[x];
                const double z = (z0[i] + (z0[i + 1] - z0[i]) * f) * (1.0 - fy) + (z1[i] + (z1[i + 1] - z1[i]) * f) * fy;
                const double s = (s0[i] + (s0[i + 1] - s0[i]) * f) * (1.0 - fy) + (s1[i] + (s1[i + 1] - s1[i]) * f) * fy;
                const Rgb& c = palette[std::clamp(static_cast<int>(z * 2.0), 0, 2999)];
                // Flat ground gets 0.32 + 0.78 × 0.707 ≈ 0.87 of the palette colour.
                const double light = 0.32 + 0.78 * s;
                out[3 * x] = to_byte(c.r * light);
                out[3 * x + 1] = to_byte(c.g * light);
                out[3 * x + 2] = to_byte(c.b * light);
            }
        }
    };
    // hardware_concurrency may report 0, so the count is kept between 1 and 16.
    const int threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 16);
    std::vector<std::thread> pool;
    // Bands are rounded up, and min clips the last ones to the image; trailing bands may be empty.
    const int band = (size + threads - 1) / threads;
    for (int k = 0; k < threads; ++k)
        pool.emplace_back(rows, std::min(k * band, size), std::min((k + 1) * band, size));
    for (std::thread& th : pool)
        th.join();
}

// A thick line with a soft edge: full colour within radius r of the segment.
void draw_segment(unsigned char* rgb, int size, double ax, double ay, double bx, double by, double r,
                  const unsigned char colour[3])
{
    // The width of the soft edge in pixels.
    const double edge = 0.7;
    // The segment's bounding box, widened by radius and edge and clipped to the image.
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min(ax, bx) - r - edge)));
    const int x1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(ax, bx) + r + edge)));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - r - edge)));
    const int y1 = std::min(size - 1, static_cast<int>(std::ceil(std::max(ay, by) + r + edge)));
    const double dx = bx - ax, dy = by - ay;
    const double len2 = dx * dx + dy * dy;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // The pixel centre is projected onto the segment and clamped to its ends; a
            // zero-length segment is drawn as a dot.
            double f = len2 > 0.0 ? ((cx - ax) * dx + (cy - ay) * dy) / len2 : 0.0;
            f = std::clamp(f, 0.0, 1.0);
            const double d = std::hypot(cx - (ax + f * dx), cy - (ay + f * dy));
            if (d >= r + edge)
                continue;
            // Full colour within r, fading linearly to nothing over the next 0.7 px.
            const double alpha = d <= r ? 1.0 : 1.0 - (d - r) / edge;
            unsigned char* px = rgb + (static_cast<std::size_t>(y) * size + x) * 3;
            for (int k = 0; k < 3; ++k)
                px[k] = to_byte(px[k] + (colour[k] - px[k]) * alpha);
        }
}

void draw_roads(const Variant& v, unsigned char* rgb)
{
    // Roads have their own random stream, independent of the terrain and rivers.
    Rng rng(mix(v.seed, 0x40AD5ull));
    const unsigned char grey[3] = {122, 120, 118};
    const double size = v.map_px;
    for (int k = 0; k < v.roads; ++k) {
        // A gently winding road between two places.
        const double ax = rng.range(0.05, 0.95) * size, ay = rng.range(0.05, 0.95) * size;
        const double ang = rng.range(0.0, 2.0 * kPi);
        const double len = rng.range(0.15, 0.5) * size;
        const double bx = std::clamp(ax + std::cos(ang) * len, 0.03 * size, 0.97 * size);
        const double by = std::clamp(ay + std::sin(ang) * len, 0.03 * size, 0.97 * size);
        const int waypoints = 6;
        std::vector<std::pair<double, double>> w;
        w.push_back({ax, ay});
        // The perpendicular is as long as the road itself, so the ±8 % offsets scale with the
        // road's length.
        const double nx = -(by - ay), ny = bx - ax;
        for (int i = 1; i < waypoints; ++i) {
            const double f = static_cast<double>(i) / waypoints;
            const double off = rng.range(-0.08, 0.08);
            w.push_back({ax + (bx - ax) * f + nx * off, ay + (by - ay) * f + ny * off});
        }
        w.push_back({bx, by});
        // Catmull-Rom through the waypoints.
        double px = w[0].first, py = w[0].second;
        for (std::size_t i = 0; i + 1 < w.size(); ++i) {
            const auto& p0 = w[i == 0 ? 0 : i - 1];
            const auto& p1 = w[i];
            const auto& p2 = w[i + 1];
            const auto& p3 = w[std::min(i + 2, w.size() - 1)];
            const double seg = std::hypot(p2.first - p1.first, p2.second - p1.second);
            const int steps = std::max(2, static_cast<int>(seg / 3.0));
            for (int s = 1; s <= steps; ++s) {
                const double u = static_cast<double>(s) / steps, u2 = u * u, u3 = u2 * u;
                auto cr = [&](double a, double b, double c, double d) {
                    return 0.5 * (2 * b + (-a + c) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (-a + 3 * b - 3 * c + d) * u3);
                };
                const double qx = cr(p0.first, p1.first, p2.first, p3.first);
                const double qy = cr(p0.second, p1.second, p2.second, p3.second);
                // Thin grey roads, radius 0.75 px, drawn before the rivers so the rivers cover
                // them at crossings.
                draw_segment(rgb, v.map_px, px, py, qx, qy, 0.75, grey);
                px = qx;
                py = qy;
            }
        }
    }
}

double river_radius(int64_t qa)
{
    // Width is 2 px up to 0.02 m³/s, then grows 0.55 px per tenfold discharge, reaching its 4 px
    // cap near 87 m³/s.
    const double q = qa * 1e-4;
    const double width = std::clamp(2.0 + 0.55 * std::log10(q / 0.02), 2.0, 4.0);
    return 0.5 * width;
}

void draw_rivers(const Variant& v, const Network3d& rivers, unsigned char* rgb)
{
    const unsigned char blue[3] = {38, 92, 214};
    std::vector<int> by_size(rivers.stretches.size());
    for (std::size_t i = 0; i < by_size.size(); ++i)
        by_size[i] = static_cast<int>(i);
    // Smallest discharge first, so larger rivers are drawn over their tributaries. The sort is
    // stable, so equal ones keep stretch order.
    std::stable_sort(by_size.begin(), by_size.end(),
                     [&](int a, int b) { return rivers.stretches[a].qa < rivers.stretches[b].qa; });
    for (int i : by_size) {
        const Stretch& st = rivers.stretches[i];
        const double r = river_radius(st.qa);
        for (std::size_t k = 1; k < st.pts.size(); ++k) {
            const Point& a = st.pts[k - 1];
            const Point& b = st.pts[k];
            // Positions come through pixel_x and pixel_y of the rounded coordinates, the same
            // positions the program computes from the line files.
            draw_segment(rgb, v.map_px, pixel_x(a.e / 100.0), pixel_y(a.n / 100.0), pixel_x(b.e / 100.0),
                         pixel_y(b.n / 100.0), r, blue);
        }
    }
}

// ---------------------------------------------------------------------------------
// Files.

void append_fixed(std::string& out, int64_t value, int decimals)
{
    // Writes value / 10^decimals with exactly that many decimals: 12345 with 2 gives "123.45", and
    // −5 with 2 gives "−0.05".
    if (value < 0)
        out += '-';
    // Negating through −(value + 1) + 1 stays in range even for the most negative value.
    uint64_t a = value < 0 ? static_cast<uint64_t>(-(value + 1)) + 1 : static_cast<uint64_t>(value);
    uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    out += std::to_string(a / scale);
    if (decimals > 0) {
        std::string frac = std::to_string(a % scale);
        out += '.';
        // Pads the fraction with leading zeros, so 5 becomes "05" for two decimals.
        out.append(decimals - frac.size(), '0');
        out += frac;
    }
}

void write_file(const fs::path& path, const std::string& bytes)
{
    // Binary mode, so the bytes are written unchanged.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        throw std::runtime_error("cannot create " + path.string() + ": " + std::strerror(errno));
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // A failed write or close is reported; errors end the run through main's catch.
    if (std::fclose(f) != 0 || !ok)
        throw std::runtime_error("cannot write " + path.string());
}


// Czech letters (and the odd ø) without their marks, for the PDF text.
std::string ascii_letters(const std::string& utf8)
{
    // Two-byte UTF-8 letters and their unmarked forms, because the PDF's standard font gets plain
    // ASCII.
    static const std::pair<const char*, char> table[] = {
        {"á", 'a'}, {"č", 'c'}, {"ď", 'd'}, {"é", 'e'}, {"ě", 'e'}, {"í", 'i'}, {"ň", 'n'},
        {"ó", 'o'}, {"ř", 'r'}, {"š", 's'}, {"ť", 't'}, {"ú", 'u'}, {"ů", 'u'}, {"ý", 'y'},
        {"ž", 'z'}, {"ø", 'o'}, {"Á", 'A'}, {"Č", 'C'}, {"Ď", 'D'}, {"É", 'E'}, {"Ě", 'E'},
        {"Í", 'I'}, {"Ň", 'N'}, {"Ó", 'O'}, {"Ř", 'R'}, {"Š", 'S'}, {"Ť", 'T'}, {"Ú", 'U'},
        {"Ů", 'U'}, {"Ý", 'Y'}, {"Ž", 'Z'},
    };
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        // ASCII bytes are copied as they are.
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // An unknown sequence becomes one '?', with its length taken from the lead byte.
        std::size_t len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
        char repl = '?';
        for (const auto& e : table)
            if (utf8.compare(i, std::strlen(e.first), e.first) == 0) {
                repl = e.second;
                len = std::strlen(e.first);
                break;
            }
        out += repl;
        i += len;
    }
    return out;
}

std::string pdf_string(const std::string& ascii)
{
    std::string out = "(";
    for (char c : ascii) {
        // Parentheses and backslashes are escaped inside a PDF literal string.
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

// A one-page PDF showing the title.
std::string make_pdf(const std::string& title_utf8, const std::string& kind)
{
    // The title at 22 point, the kind at 11 and a fixed note at 10, each 56 pt from the left of an
    // A4 page.
    const std::string title = ascii_letters(title_utf8);
    std::string content;
    content += "BT /F1 22 Tf 56 770 Td " + pdf_string(title) + " Tj ET\n";
    content += "BT /F1 11 Tf 56 742 Td " + pdf_string(kind) + " Tj ET\n";
    content += "BT /F1 10 Tf 56 712 Td " +
               pdf_string("Ukazkovy dokument katalogu. Text dokumentu neni soucasti ukazkovych dat.") + " Tj ET\n";

    // Objects are numbered 1 to 6 in this order, matching the references: catalog, page tree,
    // page, font, content stream and document info.
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R >> >> "
        "/Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream",
        "<< /Title " + pdf_string(title) + " /Producer (make_sample_data) >>",
    };
    // The header, followed by a comment of high bytes that marks the file as binary.
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is taken before the object is appended, for the
        // cross-reference table.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // Entry 0 heads the free list, and every entry is exactly 20 bytes.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t off : offsets) {
        char line[32];
        // A ten-digit offset with generation 0, marked in use.
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
        pdf += line;
    }
    // Size counts the free entry too, and Info points at object 6.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R /Info 6 0 R >>\n";
    pdf += "startxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

int write_catalogue(const fs::path& dir)
{
    // Creates the folder when it is missing; files already present are overwritten.
    fs::create_directories(dir);
    int files = 0;
    // The catalogue's file name has always been spelt with ø.
    write_file(dir / "00_Katalog_opatøení.pdf", make_pdf("Katalog opatření", "Katalog opatreni"));
    ++files;
    // The documents are named after the measures and instruments exactly as the
    // program lists them.
    for (const std::string& name : nazvy_opatreni_HDV()) {
        // Each file is named exactly after the entry plus ".pdf".
        write_file(dir / (name + ".pdf"), make_pdf(name, "Opatreni"));
        ++files;
    }
    for (const std::string& name : nazvy_nastroju()) {
        write_file(dir / (name + ".pdf"), make_pdf(name, "Nastroj"));
        ++files;
    }
    // The file count for the summary line.
    return files;
}

std::string stamp_text(const Variant& v, int copies)
{
    // The demo with one copy gives "make_sample_data demo 1". A copy count above 1 becomes part of
    // the stamp, so changing it rewrites the store.
    std::string stamp = "make_sample_data " + v.name + " " + std::to_string(kGeneratorVersion);
    if (copies > 1)
        stamp += " line-copies " + std::to_string(copies);
    return stamp + "\n";
}

bool read_file(const fs::path& path, std::string& out)
{
    // Read in binary, so the stamp compares byte for byte. It returns false only when the file
    // cannot be opened.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// Removes what an earlier (other variant or version) run left in the store.
void clear_store(const fs::path& store)
{
    // The stamp goes first, so a run that fails later leaves a store that counts as incomplete.
    fs::remove(store / ".complete");
    fs::remove_all(store / datastore::kLinesFolder);
    fs::remove(store / datastore::kDatabaseFile);
    fs::remove(store / datastore::kImagesFolder / datastore::kMapFile);
    // Every code of every list is removed, so the other variant's folders go too.
    for (const std::vector<int>* list : {&kCodesLabe, &kCodesMorava, &kCodesOdra})
        for (int code : *list)
            fs::remove_all(store / std::to_string(code));
}

struct Summary {
    // Includes the line copies, the empty listing files, the table, the map, the catalogue and the
    // stamp.
    long files = 0;
    long points = 0;
    long stretches = 0;
};

Summary generate(const Variant& v, const fs::path& outdir, int copies)
{
    Summary sum;
    const fs::path store = outdir / datastore::kStoreFolder;
    fs::create_directories(store);
    // The store is emptied before anything is built, so nothing from an earlier variant survives
    // next to the new files.
    clear_store(store);

    Terrain terrain;
    build_terrain(v, terrain);

    // The accumulation threshold giving about the wanted network length.
    const double min_source_m = v.min_source_km * 1000.0;
    // Bisection on a geometric scale between 4 cells and the whole grid; a higher threshold gives
    // a shorter network. The demo's first midpoint is floor(√(4 × 147456)) = 768 cells.
    double lo = 4.0, hi = static_cast<double>(terrain.w) * terrain.h;
    for (int it = 0; it < 40 && hi - lo > 1.0; ++it) {
        const double mid = std::floor(std::sqrt(lo * hi));
        if (mid <= lo || mid >= hi)
            break;
        // A network that is too long raises lo. hi only ever takes a tested threshold whose
        // network was not longer than river_km, or else stays the whole grid.
        if (build_network(terrain, mid, min_source_m).length_km > v.river_km)
            lo = mid;
        else
            hi = mid;
    }
    // The network is built again at hi; build_network keeps no state between calls.
    const Network net = build_network(terrain, hi, min_source_m);
    // Valleys are cut before the stretches are built, because the stretch elevations come from the
    // cut floor.
    cut_valleys(terrain, net);

    const Network3d rivers = build_stretches(v, terrain, net);

    // Line files and basin folders.
    const fs::path lines = store / datastore::kLinesFolder;
    fs::create_directories(lines);
    // Codes in first-seen order, one folder per code that has stretches.
    std::vector<int> codes_used;
    for (const Stretch& st : rivers.stretches)
        if (std::find(codes_used.begin(), codes_used.end(), st.code) == codes_used.end())
            codes_used.push_back(st.code);
    for (int code : codes_used)
        fs::create_directories(store / std::to_string(code));
    std::string text;
    for (const Stretch& st : rivers.stretches) {
        text.clear();
        // One line per point: running number; E, N and Z in metres with 2 decimals; distance to
        // the mouth and station in metres with 1 decimal; then two zeros.
        for (std::size_t k = 0; k < st.pts.size(); ++k) {
            const Point& p = st.pts[k];
            text += std::to_string(k + 1);
            text += ' ';
            append_fixed(text, p.e, 2);
            text += ' ';
            append_fixed(text, p.n, 2);
            text += ' ';
            append_fixed(text, p.z, 2);
            text += ' ';
            append_fixed(text, p.mouth, 1);
            text += ' ';
            append_fixed(text, p.station, 1);
            text += " 0 0\n";
        }
        // The basin folder gets an empty file with the same name, which lists the stretch there.
        const std::string name = datastore::sample_line_name(st.hlgp);
        write_file(lines / name, text);
        // The copies share the content under names carrying the copy number.
        for (int copy = 1; copy < copies; ++copy)
            write_file(lines / datastore::sample_line_name(st.hlgp, copy), text);
        write_file(store / std::to_string(st.code) / name, std::string());
        // copies line files plus the empty listing file.
        sum.files += 1 + copies;
        sum.points += static_cast<long>(st.pts.size());
    }
    sum.stretches = static_cast<long>(rivers.stretches.size());

    // The stretch table, sorted by HLGP_ID.
    std::vector<const Stretch*> sorted;
    for (const Stretch& st : rivers.stretches)
        sorted.push_back(&st);
    // Sorted by hlgp alone. The identifiers are distinct, so the order is fixed.
    std::sort(sorted.begin(), sorted.end(), [](const Stretch* a, const Stretch* b) { return a->hlgp < b->hlgp; });
    text.clear();
    for (const Stretch* st : sorted) {
        // The station in dm rounded to whole metres, then written with 3 decimals, i.e. in
        // kilometres: 4321 m becomes "4.321".
        const int64_t length_m = (st->pts.back().station + 5) / 10;
        const double qa = st->qa * 1e-4;
        // Mean discharge times the seconds of a 365-day year times the stretch's factor, in whole
        // cubic metres.
        const int64_t volume = std::llround(qa * 31536000.0 * st->volume_factor);
        text += std::to_string(st->tok) + ' ' + std::to_string(st->vt) + ' ' + std::to_string(st->hlgp) + ' ';
        append_fixed(text, length_m, 3);
        text += ' ' + std::to_string(volume) + ' ';
        // qa in units of 1e−4 m³/s, written as m³/s with 4 decimals.
        append_fixed(text, st->qa, 4);
        text += '\n';
    }
    write_file(store / datastore::kDatabaseFile, text);
    ++sum.files;

    // The map.
    {
        const fs::path images = store / datastore::kImagesFolder;
        fs::create_directories(images);
        // The image is not cleared, since render_relief writes every pixel.
        wxImage map(v.map_px, v.map_px, false);
        if (!map.IsOk())
            throw std::runtime_error("cannot allocate the map image");
        unsigned char* rgb = map.GetData();
        render_relief(v, terrain, rgb);
        draw_roads(v, rgb);
        // Drawing order matters: relief first, roads over it, then rivers over both.
        draw_rivers(v, rivers, rgb);
        // JPEG at quality 85, using the handlers that wxInitAllImageHandlers registered in main.
        map.SetOption(wxIMAGE_OPTION_QUALITY, 85);
        const fs::path file = images / datastore::kMapFile;
        if (!map.SaveFile(wxString::FromUTF8(file.string().c_str()), wxBITMAP_TYPE_JPEG))
            throw std::runtime_error("cannot write " + file.string());
        ++sum.files;
    }

    sum.files += write_catalogue(outdir / "HDV");

    // Written last, so only a complete run leaves the stamp.
    write_file(store / ".complete", stamp_text(v, copies));
    ++sum.files;
    return sum;
}

}  // namespace

int main(int argc, char** argv)
{
    int copies = 1;
    if (argc == 5 && std::strcmp(argv[3], "--line-copies") == 0)
        copies = std::atoi(argv[4]);
    // atoi turns a non-number into 0, which is refused like anything outside 1–99; the usage error
    // exits with 2.
    if ((argc != 3 && argc != 5) || copies < 1 || copies > 99 ||
        (std::strcmp(argv[1], "demo") != 0 && std::strcmp(argv[1], "full") != 0)) {
        std::fprintf(stderr, "usage: make_sample_data demo|full OUTDIR [--line-copies N]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const Variant v = std::strcmp(argv[1], "demo") == 0 ? demo_variant() : full_variant();
    const fs::path outdir = argv[2];

    std::string stamp;
    // Checked before wxWidgets starts, so an up-to-date store costs only this read.
    if (read_file(outdir / datastore::kStoreFolder / ".complete", stamp) && stamp == stamp_text(v, copies)) {
        std::printf("make_sample_data: %s data in %s are up to date\n", v.name.c_str(), outdir.c_str());
        return 0;
    }

    // Needed for wxImage and the JPEG handler in a program without a GUI application object.
    wxInitializer wx_init;
    if (!wx_init.IsOk()) {
        std::fprintf(stderr, "make_sample_data: cannot initialise wxWidgets\n");
        return 1;
    }
    wxInitAllImageHandlers();

    // Any exception during generation is reported with exit code 1, and the partial store is left
    // without its stamp.
    try {
        const Summary s = generate(v, outdir, copies);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("make_sample_data: %s: %ld files, %ld stretches, %ld points, %.1f s -> %s\n", v.name.c_str(),
                    s.files, s.stretches, s.points, seconds, outdir.c_str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make_sample_data: %s\n", e.what());
        return 1;
    }
    return 0;
}
