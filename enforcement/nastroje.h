// The enforcement instruments of the enforcement tools: their list, the four
// questions with their answer options, the relevance table that rates every
// instrument against every answer option, and how they are scored.
#pragma once

#include "ranking.h"

#include <armadillo>
#include <string>
#include <vector>

// Number of instruments (rows of the relevance table), of answer options (columns)
// and of questions.
constexpr int POCET_NASTROJU = 18;
constexpr int POCET_MOZNOSTI_NASTROJU = 17;
constexpr int POCET_OTAZEK_NASTROJU = 4;
// The highest relevance value: the points one answered question can give.
constexpr int NEJVYSSI_RELEVANCE = 2;

// The instrument names in catalogue order (UTF-8); also the names of their documents.
const std::vector<std::string>& nazvy_nastroju();

// One question: its label and its answer options (UTF-8, before the translation
// lookup); its options take the relevance-table columns from `ofset` on.
struct OtazkaNastroju {
    const char* popis;
    int ofset;
    std::vector<const char*> moznosti;
};

// The four questions in order.
const std::vector<OtazkaNastroju>& otazky_nastroju();

// The first relevance-table column of each question's options: 0, 4, 9, 12.
const std::vector<int>& ofsety_otazek_nastroju();

// The built-in relevance table, 18 x 17, values 0, 1 and 2.
arma::mat relevance_nastroju();

// How rank_items scores the instruments: the 18 instruments, the four questions'
// offsets, 2 points per answered question; no value excludes an instrument. With
// three answered questions the single-precision ranking decides some ties among the
// scores of 500/6 (see rank_items).
const ScoringRule& pravidlo_nastroju();
