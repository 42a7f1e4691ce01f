/*
 * Defines the item texts and built-in tables that dim_tables.h declares. Each table function
 * builds a new Armadillo object from literals on every call, so a caller may overwrite its copy
 * freely. Row and column order follows the index conventions in the header, so the name lists and
 * the tables must stay aligned entry by entry. measure_table is the only table with a parameter,
 * the weight of its last row, which lets both windows share one builder.
 */
#include "dim_tables.h"

namespace dimensioning {

// Index 5, "Vlastní", is kOwnAreaType; it has no column in area_split_key() or kmzi_thresholds(),
// so only indices 0..4 may read those tables.
const char* const kAreaTypeNames[kAreaTypeItems] = {
    "Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanská vybavenost", "Rekreace a sport", "Vlastní",
};

// Index c is surface category c. Index 0 is kRoofCategory, and its text is what rebuild_offers
// never offers because it accepts only categories above 0.
const char* const kSurfaceCategoryNames[kSurfaceCategories] = {
    "Zpevněné plochy - střechy",
    "Komunikace - zpevněné",
    "Komunikace - propustné (zatravňovací dlažba)",
    "Komunikace - nezpevněné",
    "Štěrkové plochy",
    "Zeleň doplněná zpevněnými plochami",
    "Zeleň - trávníky",
    "Zeleň - bylinné louky",
    "Zeleň - smíšená, zahrady, uliční zeleň",
    "Zeleň - zapojené stromy",
    "Vodní plochy",
    "Vodní toky",
};

// Index s is column s of runoff_coefficients() and column HDV_RUNOFF + s of measure_table().
const char* const kSlopeCategoryNames[kSlopeCategories] = {"< 1 %", "1 - 5 %", "> 5 %"};

// 23 names against 22 table rows: entry 0 (kOwnDataStation) has no row, and entry r reads row r -
// 1 of design_rainfall_depths().
const char* const kStationNames[kStationItems] = {
    "Místní údaje",
    "Brno",
    "Bruntál",
    "Polička",
    "Kamýk nad Vltavou",
    "Klášterní Hradisko",
    "Mariánské Lázně",
    "Mšeno",
    "Ostrava - Vítkovice",
    "Petrovice",
    "Pěčín",
    "Plzeň - Doudlevce",
    "Praha - Hostivař",
    "Seč",
    "Tábor",
    "Telč",
    "Bílá Třemešná",
    "Třebíč",
    "Uherské Hradiště",
    "Vsetín",
    "Vyškov - Brňany",
    "Znojmo",
    "Horské lokality nad 650 m n.m.",
};

// 9 names against 8 coefficients: item 0 takes a typed value, and item k reads element k - 1 of
// infiltration_coefficients().
const char* const kPermeabilityNames[kPermeabilityItems] = {
    "Mistní údaje", "Jíl", "Písčitá hlína", "Ulehlý hlinitý písek", "Písky s jílem",
    "Jemný písek", "Kyprý hlinitý písek", "Hrubozrnný písek", "Štěrkopísek",
};

// Rows follow kSurfaceCategoryNames. Example: category 1 ("Komunikace - zpevněné") on slope 2 (">
// 5 %") gives row 1, column 2, which is 0.9. The roof row is the same in every column, so slope
// never changes a roof's coefficient.
arma::mat runoff_coefficients()
{
    // "< 1 %", "1 - 5 %", "> 5 %"
    return arma::mat{
        {0.95, 0.95, 0.95}, // roofs
        {0.7, 0.8, 0.9},
        {0.2, 0.3, 0.4},
        {0.5, 0.6, 0.7},
        {0.3, 0.4, 0.5},
        {0.1, 0.15, 0.2},
        {0.05, 0.1, 0.15},
        {0.05, 0.1, 0.15},
        {0.05, 0.1, 0.15},
        {0, 0.05, 0.1},
        {0, 0, 0},
        {1, 1, 1},
    };
}

// One weight per surface category in the same order. Entries 0 and 1 (roofs and paved roads) weigh
// 0.
arma::vec green_factor_weights()
{
    return arma::vec{0, 0, 1, 1.2, 1.4, 1.4, 1.1, 1.8, 2, 2.2, 2, 2};
}

// Every column sums to 100. For example, column 0 is 18 + 27 + 4 + 19 + 29 + 0 + 3. Only column 4
// gives partial area 6 a share.
arma::mat area_split_key()
{
    // Rows: partial areas 1..7; columns: the five preset development-area types.
    return arma::mat{
        {18, 10, 25, 20, 1},
        {27, 18, 39, 39, 11},
        {4, 1, 1, 2, 11},
        {19, 53, 21, 15, 37},
        {29, 12, 9, 21, 31},
        {0, 0, 0, 0, 7},
        {3, 6, 5, 3, 2},
    };
}

// Column t belongs to preset type t. The three rows rise within every column.
arma::mat kmzi_thresholds()
{
    return arma::mat{
        {0.8, 1, 0.4, 0.6, 1.4},
        {1.1, 1.3, 0.7, 0.9, 1.7},
        {1.4, 1.6, 1, 1.2, 2},
    };
}

// Column kDuration15Min (2) holds the 15-minute depth.
arma::mat design_rainfall_depths()
{
    // One row per station entry 1..22; 5, 10, 15, 20, 30, 40, 60, 120 min, 4, 6, 8, 10, 12, 18, 24, 48, 72 h.
    return arma::mat{
        {9.5, 13.5, 16.5, 18.5, 21.3, 23.9, 26.2, 33.1, 37.1, 38.7, 39.4, 40.1, 40.7, 42.7, 44.2, 53.9, 60.2},
        {9.1, 13.9, 16.7, 18.4, 20.5, 22.1, 24.1, 27.6, 33.4, 38.2, 38.9, 39.7, 40.5, 42.9, 44.3, 56.7, 63.3},
        {9.7, 13.7, 16.0, 17.8, 20.2, 21.7, 24.1, 28.2, 34.1, 39.9, 41.7, 42.7, 43.7, 46.8, 49.0, 64.3, 73.9},
        {11.6, 16.6, 19.3, 20.8, 23.0, 24.7, 26.8, 30.5, 35.0, 36.5, 37.2, 37.9, 38.5, 40.6, 41.8, 52.7, 58.4},
        {10.0, 15.4, 18.7, 20.9, 23.6, 25.4, 27.9, 31.9, 33.6, 34.5, 35.4, 36.3, 37.2, 39.9, 41.3, 56.1, 63.0},
        {10.9, 15.5, 18.2, 20.2, 22.7, 24.7, 27.5, 32.0, 34.9, 36.0, 37.1, 38.2, 39.3, 42.6, 44.6, 61.5, 70.9},
        {10.9, 14.9, 17.4, 19.1, 21.4, 23.2, 25.6, 29.7, 33.8, 36.3, 38.0, 39.0, 39.6, 41.4, 42.2, 52.3, 56.4},
        {10.8, 15.2, 17.8, 19.6, 22.1, 23.8, 26.3, 30.5, 36.7, 40.7, 41.9, 43.1, 44.3, 47.9, 50.1, 68.7, 78.9},
        {11.3, 17.1, 19.4, 21.6, 23.6, 25.2, 27.6, 31.5, 37.7, 43.9, 47.4, 48.1, 48.9, 51.2, 52.8, 63.9, 71.0},
        {12.1, 17.2, 19.6, 21.2, 23.8, 25.4, 28.0, 31.6, 37.7, 43.8, 49.5, 50.4, 51.3, 53.9, 55.2, 69.6, 76.2},
        {10.2, 15.0, 17.6, 19.2, 21.4, 22.8, 24.9, 28.6, 33.0, 35.3, 36.9, 38.2, 39.0, 41.2, 42.6, 53.6, 60.1},
        {11.3, 16.5, 19.5, 21.1, 23.2, 24.7, 26.9, 30.6, 36.6, 42.5, 43.2, 43.8, 44.5, 46.4, 46.9, 58.9, 62.5},
        {12.5, 17.9, 20.6, 22.2, 24.5, 26.2, 28.4, 32.3, 38.4, 44.0, 45.2, 46.5, 47.8, 51.6, 54.3, 72.6, 84.6},
        {11.9, 16.4, 18.4, 19.7, 21.8, 23.2, 25.1, 28.6, 32.4, 34.4, 35.9, 37.1, 37.8, 40.0, 41.8, 51.6, 59.1},
        {10.2, 15.7, 19.1, 21.4, 24.5, 25.9, 27.8, 31.0, 37.7, 43.1, 43.9, 44.8, 45.6, 48.0, 49.7, 61.6, 69.2},
        {8.9, 14.0, 16.9, 18.6, 21.1, 22.9, 25.4, 29.7, 36.1, 41.8, 42.4, 43.0, 43.7, 45.6, 46.8, 56.7, 62.1},
        {11.9, 16.6, 19.4, 21.4, 23.9, 26.2, 28.8, 33.0, 33.9, 34.8, 35.6, 36.5, 37.3, 39.9, 41.6, 54.4, 62.2},
        {8.9, 13.7, 16.6, 17.9, 19.6, 21.0, 22.9, 26.0, 30.3, 32.4, 33.9, 34.7, 35.5, 37.9, 40.0, 50.6, 59.2},
        {9.4, 14.0, 16.7, 18.8, 21.6, 23.2, 25.7, 29.8, 36.3, 42.7, 47.6, 48.7, 49.9, 53.3, 55.2, 73.3, 82.4},
        {9.8, 13.4, 16.2, 18.3, 21.5, 25.2, 27.5, 34.8, 37.6, 38.2, 38.7, 39.2, 39.8, 41.4, 42.6, 50.5, 55.6},
        {12.1, 17.6, 20.6, 22.6, 25.4, 27.0, 29.5, 33.6, 39.0, 39.7, 40.4, 41.1, 41.8, 43.9, 45.0, 56.8, 62.1},
        {10.4, 14.5, 17.0, 19.4, 22.7, 25.7, 30.0, 39.7, 48.7, 57.8, 66.8, 75.8, 84.9, 99.1, 103.7, 155.7, 178.8},
    };
}

// The area and volume columns start at zero for the window to fill. Every runoff cell not listed
// below stays 0.
arma::mat measure_table(double volume_weight)
{
    arma::mat m(kMeasureRows, HDV_COLUMNS, arma::fill::zeros);
    // Entry kVolumeWeightRow (19) is the parameter: 1.4 for the dimensioning window and 0.8 for
    // the grid-based one.
    const double weights[kMeasureRows] = {2,   2,   1.4, 2.8, 1.5, 2.3, 1.4, 2.3, 1.4, 1.4,
                                          1.4, 1.4, 2.8, 1.6, 0.9, 1.4, 2,   1.8, 0.7, volume_weight};
    for (int r = 0; r < kMeasureRows; ++r)
        m.at(r, HDV_WEIGHT) = weights[r];
    // Runoff coefficients of the measures' own areas by slope category.
    const struct {
        int row;
        double c[kSlopeCategories];
    } runoff[] = {
        {3, {0, 0.05, 0.1}},    // "Dešťový záhon"
        {4, {0.5, 0.6, 0.7}},   // extensive green roofs
        {5, {0, 0.05, 0.1}},    // "Systém plošného vsakování"
        {6, {0, 0.05, 0.1}},    // "Vsakovací podélné prvky"
        {7, {0, 0.05, 0.1}},    // "Soustředné povrchové vsakování"
        {13, {0.05, 0.1, 0.15}}, // "Bylinné záhony"
        {15, {0.05, 0.1, 0.15}}, // "Výsadba stromů a keřů"
        {17, {0.3, 0.4, 0.5}},  // intensive green roofs
    };
    // Each listed row gets its three slope coefficients in columns HDV_RUNOFF..HDV_RUNOFF + 2.
    for (const auto& r : runoff)
        for (int s = 0; s < kSlopeCategories; ++s)
            m.at(r.row, HDV_RUNOFF + s) = r.c[s];
    return m;
}

// Rows follow the measure-table rows, 20 in all. Column PRICE_PER_M3 picks the quantity the price
// multiplies: 1 means the row's volume, 0 means its area.
arma::mat unit_prices()
{
    // Minimum, maximum, average [Kč], 1 = per m3 of volume, 0 = per m2 of area.
    return arma::mat{
        {1400, 2600, 2000, 1},
        {250, 1500, 875, 1},
        {20000, 38000, 29000, 1},
        {625, 3375, 2000, 0},
        {1250, 5600, 3425, 0},
        {1000, 2150, 1575, 0},
        {1750, 2250, 2000, 0},
        {8000, 10000, 9000, 1},
        {20000, 38000, 29000, 1},
        {15000, 25000, 20000, 1},
        {1500, 2000, 1750, 0},
        {16700, 16700, 16700, 1},
        {250, 1500, 875, 1},
        {1600, 2060, 1830, 0},
        {2600, 3200, 2900, 0},
        {3900, 5000, 4450, 0},
        {0, 0, 0, 0},
        {3750, 6500, 5125, 0},
        {0, 0, 0, 0},
        {0, 0, 0, 0},
    };
}

arma::vec measure_numbers()
{
    // The result is 1..17, so entry i holds measure number i + 1.
    return arma::regspace<arma::vec>(1, kMeasures);
}

arma::vec infiltration_coefficients()
{
    // Eight values in m/s, in the order of permeability items 1..8.
    return arma::vec{1e-8, 1e-6, 2.5e-6, 1.5e-6, 1e-5, 1e-5, 2.5e-4, 5e-4};
}

} // namespace dimensioning
