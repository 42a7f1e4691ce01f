// The rainwater-management measures of the measure selection: their list, the
// preference matrix that rates them against the answer options of the eleven
// questions, and their scoring.
#pragma once

#include "ranking.h"

#include <armadillo>
#include <string>
#include <vector>

// Number of measures (rows of the preference matrix) and of answer options (columns).
constexpr int POCET_OPATRENI = 17;
constexpr int POCET_MOZNOSTI = 38;
constexpr int POCET_OTAZEK = 11;

// The first column of each question's options.
const std::vector<int>& ofsety_otazek();

// The measure names in catalogue order (UTF-8); also the names of their documents.
const std::vector<std::string>& nazvy_opatreni_HDV();

// The built-in default preference matrix, 17 x 38.
arma::mat vychozi_ParamMat();

// The suitability scores of the 17 measures in catalogue order for the given
// selections (one per question, -1 = unanswered): 5 points per answered question,
// a chosen 0 excludes the measure.
Scores hodnoceni_opatreni(const arma::mat& ParamMat, const std::vector<int>& odpovedi);
