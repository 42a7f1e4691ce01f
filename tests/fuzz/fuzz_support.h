// What the fuzz targets of the file loaders share: the input written into a file of a
// private folder, checks that end the run with a message, and an independent reading
// of a numeric text table to hold the loaders' numbers against.
#pragma once

#include <armadillo>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace fuzz {

// A folder of this process's own (removed at exit), and a path inside it.
const std::string& work_dir();
std::string work_path(const std::string& relative);
// Writes the bytes into the file (making its folder); the path is returned.
std::string write_file(const std::string& relative, const uint8_t* data, size_t size);

// Ends the run with a message when the condition fails (libFuzzer keeps the input).
#define FUZZ_CHECK(cond, ...)                                                                                    \
    do {                                                                                                         \
        if (!(cond))                                                                                             \
            ::fuzz::fail(__FILE__, __LINE__, #cond, ::fuzz::describe(__VA_ARGS__));                             \
    } while (0)
[[noreturn]] void fail(const char* file, int line, const char* cond, const std::string& detail);
inline std::string describe() { return std::string(); }
inline std::string describe(const std::string& s) { return s; }

// Switches the whole process to the Czech locale (LC_ALL, a decimal comma in
// LC_NUMERIC), as a wxLocale would; false when it is not generated.
bool use_czech_locale();

// The same number: equal, or both not a number.
bool same(double a, double b);
bool same(const arma::mat& a, const arma::mat& b);

// How a field must look to be a number.
enum class Numbers {
    Strtod,    // what strtod reads to the field's end in the C locale ("0x10", "infinity" too)
    FromChars  // std::from_chars' decimal form, an optional leading '+' allowed
};

// An independent reading of a text table by its written rules: the separator is a
// semicolon or else a comma when the first 4096 bytes hold one and no bracket, otherwise
// blanks; one row per line, every row the same number of fields, every field a whole
// number, blank lines only at the end. Gives nothing for a file the rules refuse, and
// sets `text` false (also nothing) for a file that is not such text at all (empty, a
// header of the matrix library's own formats, binary bytes in the first 4096).
std::optional<arma::mat> reference_table(const std::string& content, Numbers numbers, bool& text);

} // namespace fuzz
