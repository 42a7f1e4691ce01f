/*
 * Holds the fixed labels of the preference-matrix grids. It has two parallel tables of the 38
 * answer labels, where index i names the same answer in the editor and in the simple window. It
 * also has the eleven question headings, each with the x at which it is drawn, and the x of the
 * separator lines that split the answer columns into one group per question.
 */
#include "popisky_matice.h"

// Grouped by question in order: 7, 5, 6, 3, 3, 2, 3, 2, 2, 2 and 3 labels, which add up to 38;
// SLOUPCE_OKNA must keep the same order and count.
const char* const SLOUPCE_EDITORU[38] = {
    // 1
    "Přehřívání", "Sucho", "Záplavy", "Akumulace", "Přehřívání / sucho", "Přehřívání / akumulace",
    "Sucho / akumulace",
    // 2
    "Bytové domy", "Rodinné domy", "Výroba a skladování", "Občanské vybavení", "Rekreace a sport",
    // 3
    "Liniový", "Bodový", "Plošný", "Liniový / bodový", "Liniový / plošný", "Bodový / plošný",
    // 4 to 11
    "< 5", "5 - 15", "> 15",
    "Nízká", "Dobrá", "Výborná",
    "< 5 %", "> 5 %",
    "< 1 m", "1 - 2 m", "> 2 m",
    "Ano", "Ne",
    "Ano", "Ne",
    "Nízká", "Není relevantní",
    "< 100", "> 100", "Není relevantní",
};

const char* const SLOUPCE_OKNA[38] = {
    // 1
    "Pøehøívání", "Sucho", "Záplavy", "Akumulace", "Pøehøívání / sucho", "Pøehøívání / akumulace",
    "Sucho / akumulace",
    // 2
    "Bytové domy", "Rodinné domy", "Výroba a skladování", "Obèanské vybavení", "Rekreace a sport",
    // 3
    "Liniový", "Bodový", "Plošný", "Liniový / bodový", "Liniový / plošný", "Bodový / plošný",
    // 4 to 11
    "< 5", "5 - 15", "> 15",
    "Nízká", "Dobrá", "Výborná",
    "< 5 %", "> 5 %",
    "< 1 m", "1 - 2 m", "> 2 m",
    "Ano", "Ne",
    "Ano", "Ne",
    "Nízká", "Není relevantní",
    "< 100", "> 100", "Není relevantní",
};

// Each heading's x falls inside its own question's group, for example question 1's 370 lies
// between the separators 309 and 533.
const NadpisOtazky NADPISY_OTAZEK[11] = {
    {"Preferované téma", 370},
    {"Funkční typ\nrozvojové \nplochy", 580},
    {"Prostor pro\nrealizaci HDV", 750},
    {"Poměr \nnepropustných\na vsakovacích\nploch", 891},
    {"Propustnost\npůd", 995},
    {"Sklon\nterénu", 1090},
    {"Výška \nhladiny\npodzemní\nvody", 1160},
    {"Existence\nekologické\nzátěže", 1238},
    {"Přítomnost\nrecipientu", 1302},
    {"Potřeba\núdržby", 1374},
    {"Cena\nopatření\nza m2", 1455},
};

// Every group is 32 pixels per answer: question 1 spans 309 to 533, 224 pixels for its 7 labels,
// and question 11 spans 1429 to 1525, 96 pixels for 3. The first 299 pixels lie left of any answer
// column.
const int X_DELICICH_CAR[13] = {10, 309, 533, 693, 885, 981, 1077, 1141, 1237, 1301, 1365, 1429, 1525};
