// The fixed texts of the measure description browser (UTF-8).
#pragma once

extern const char* const ZAKLADNI_POPIS; // basic description
extern const char* const TECHNICKY_POPIS; // technical description
extern const char* const PRINOSY; // benefits
extern const char* const LIMITY; // limits
extern const char* const UDRZBA; // maintenance
extern const char* const INVESTICNI_NAKLADY; // investment costs
extern const char* const PROVOZNI_NAKLADY; // operating costs
