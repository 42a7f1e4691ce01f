// main() of every unit test program: GoogleTest's own, and for the Czech run the C
// library's locale (LC_ALL, a decimal comma in LC_NUMERIC included) as a wxLocale
// would set it in the program.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (const char* loc = std::getenv("TARVELLA_TEST_LOCALE")) {
        if (!std::setlocale(LC_ALL, loc)) {
            std::fprintf(stderr, "locale %s is not available\n", loc);
            return 2;
        }
    }
    return RUN_ALL_TESTS();
}
