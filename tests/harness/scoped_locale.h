// A locale category switched for one scope and given back its previous setting at the
// end, so that a test that needs a given locale leaves the run's own locale (the C one,
// or the Czech one of the second run) to the tests after it.
#pragma once

#include <clocale>
#include <string>

namespace th {

class ScopedLocale
{
public:
    // Switches `category` to `name`; ok() tells whether that locale exists.
    ScopedLocale(int category, const char* name) : cat(category)
    {
        const char* now = std::setlocale(category, nullptr);
        previous = now ? now : "C";
        okay = std::setlocale(category, name) != nullptr;
    }
    ~ScopedLocale() { std::setlocale(cat, previous.c_str()); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    bool ok() const { return okay; }

private:
    int cat;
    std::string previous;
    bool okay = false;
};

} // namespace th
