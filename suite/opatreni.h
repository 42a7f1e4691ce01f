// The rainwater-management measures of the measure selection: their list, the
// preference matrix that rates them against the answer options of the eleven
// questions, and their scoring.
#pragma once

#include "measure_names.h"
#include "ranking.h"

#include <armadillo>
#include <string>
#include <vector>

// Number of answer options (columns of the preference matrix; its rows are the
// kMeasureCount measures) and of questions.
constexpr int POCET_MOZNOSTI = 38;
constexpr int POCET_OTAZEK = 11;

// The first column of each question's options.
const std::vector<int>& ofsety_otazek();

// The measure names in catalogue order as the measure selection shows them (UTF-8);
// also the names of their documents (selection_measure_names()).
const std::vector<std::string>& nazvy_opatreni_HDV();

// The built-in default preference matrix, 17 x 38.
arma::mat vychozi_ParamMat();

// How rank_items scores the measures: the 17 measures, the eleven questions'
// offsets, 5 points per answered question, a chosen 0 excludes the measure.
const ScoringRule& pravidlo_opatreni();
