#include "table_io.h"

#include "text.h"

#include <locale.h>
#include <sstream>

namespace {

// Runs f with the thread's numeric locale set to "C" and the library's error
// stream silenced; the matrix library parses with strtod and writes with streams.
template <class F> bool in_c_locale(F f)
{
    static const locale_t cloc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    const locale_t old = uselocale(cloc);
    std::ostringstream sink;
    std::ostream& previous = arma::get_cerr_stream();
    arma::set_cerr_stream(sink);
    bool ok = false;
    try {
        ok = f();
    } catch (...) {
        ok = false;
    }
    arma::set_cerr_stream(previous);
    uselocale(old);
    return ok;
}

} // namespace

bool load_table(arma::mat& m, const wxString& path)
{
    const std::string name = to_utf8(path);
    arma::mat loaded;
    const bool ok = !name.empty() && in_c_locale([&] { return loaded.load(name, arma::auto_detect); });
    if (!ok) {
        m.reset();
        return false;
    }
    m = std::move(loaded);
    return true;
}

bool save_table(const arma::mat& m, const wxString& path)
{
    const std::string name = to_utf8(path);
    return !name.empty() && in_c_locale([&] { return m.save(name, arma::raw_ascii); });
}
