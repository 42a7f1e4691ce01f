// The pictures compiled into the program, as XPM data: rendered at build time from the
// SVG drawings in images/suite/ and images/instruments/.
#pragma once

// The suite main window: background 925 x 660, button k normal (a) and pressed (b),
// 200 x 275 each.
extern const char* const pozadi_xpm[];
extern const char* const tlac_1a_xpm[];
extern const char* const tlac_1b_xpm[];
extern const char* const tlac_2a_xpm[];
extern const char* const tlac_2b_xpm[];
extern const char* const tlac_3a_xpm[];
extern const char* const tlac_3b_xpm[];
extern const char* const tlac_4a_xpm[];
extern const char* const tlac_4b_xpm[];

// Rainwater measures 1 to 17, 100 x 100.
extern const char* const _01_xpm[];
extern const char* const _02_xpm[];
extern const char* const _03_xpm[];
extern const char* const _04_xpm[];
extern const char* const _05_xpm[];
extern const char* const _06_xpm[];
extern const char* const _07_xpm[];
extern const char* const _08_xpm[];
extern const char* const _09_xpm[];
extern const char* const _10_xpm[];
extern const char* const _11_xpm[];
extern const char* const _12_xpm[];
extern const char* const _13_xpm[];
extern const char* const _14_xpm[];
extern const char* const _15_xpm[];
extern const char* const _16_xpm[];
extern const char* const _17_xpm[];

// Enforcement instruments 1 to 18, 100 x 100, grey tones.
extern const char* const NP_01_xpm[];
extern const char* const NP_02_xpm[];
extern const char* const NP_03_xpm[];
extern const char* const NP_04_xpm[];
extern const char* const NP_05_xpm[];
extern const char* const NP_06_xpm[];
extern const char* const NP_07_xpm[];
extern const char* const NP_08_xpm[];
extern const char* const NP_09_xpm[];
extern const char* const NP_10_xpm[];
extern const char* const NP_11_xpm[];
extern const char* const NP_12_xpm[];
extern const char* const NP_13_xpm[];
extern const char* const NP_14_xpm[];
extern const char* const NP_15_xpm[];
extern const char* const NP_16_xpm[];
extern const char* const NP_17_xpm[];
extern const char* const NP_18_xpm[];
