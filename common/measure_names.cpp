#include "measure_names.h"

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
