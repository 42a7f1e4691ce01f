/*
 * Holds the one list of measure names and builds each window's variant once, by copying that list
 * and overwriting the entries that window words differently.
 */
#include "measure_names.h"

#include <initializer_list>

const char* const kMeasureNames[kMeasureCount] = {
    "Suchá (detenční) nádrž",
    "Retenční nádrž",
    "Podzemní retenční nádrž",
    "Dešťový záhon",
    "Zelené střechy",
    "Systém plošného vsakování",
    "Vsakovací podélné prvky",
    "Soustředné povrchové vsakování",
    "Vsakovací galerie",
    "Vsakovací šachta",
    "Podzemní vsakovací drén",
    "Akumulace srážkové vody",
    "Tůň / mokřad v urbanizované krajině",
    "Bylinné záhony",
    "Zelené fasády",
    "Výsadba stromů a keřů",
    "Vodní prvky",
};

namespace {

// A measure that a window words its own way: its number and its text there.
struct Wording {
    // Counted from 1 as the measures are numbered; entry number - 1 is replaced, so it must lie in
    // 1 to kMeasureCount.
    int number;
    const char* text;
};

// Differences are applied in order, so a number listed twice keeps its last text.
MeasureNames worded(std::initializer_list<Wording> differences)
{
    MeasureNames names;
    for (int i = 0; i < kMeasureCount; ++i)
        names[i] = kMeasureNames[i];
    for (const Wording& w : differences)
        names[w.number - 1] = w.text;
    return names;
}

} // namespace

const MeasureNames& selection_measure_names()
{
    // Built on the first call and shared by every later one; the reference stays valid for the
    // program's life.
    static const MeasureNames names = worded({
        {13, "Tůň, mokřad v urbanizované krajině"},
    });
    return names;
}

const MeasureNames& simple_matrix_measure_names()
{
    static const MeasureNames names = worded({
        {1, "Suchá (detenèní) nádrž"},
        {2, "Retenèní nádrž"},
        {3, "Podzemní retenèní nádrž"},
        {4, "Destový záhon"},
        {5, "Zelené støechy"},
        {8, "Soustøedné povrchové vsakování"},
        {13, "Tùò / mokøad v urbanizované krajinì"},
        {16, "Výsadba stromù a keøù"},
    });
    return names;
}
