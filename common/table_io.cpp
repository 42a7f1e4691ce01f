#include "table_io.h"

#include "text.h"

#include <cerrno>
#include <cstdio>
#include <locale.h>
#include <locale>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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
    // The text is made in memory, written to a temporary file beside the target and
    // renamed over it; on any failure the temporary file is removed, so nothing
    // half-written is left (the matrix library's own save leaves its temporary file).
    const std::string name = to_utf8(path);
    if (name.empty())
        return false;
    std::ostringstream text;
    text.imbue(std::locale::classic());
    if (!in_c_locale([&] { return m.save(text, arma::raw_ascii); }))
        return false;
    const std::string content = text.str();

    std::string temporary = name + ".tmp-XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const mode_t mask = umask(0);
    umask(mask);
    bool ok = fchmod(fd, 0666 & ~mask) == 0;
    size_t written = 0;
    while (ok && written < content.size()) {
        const ssize_t k = write(fd, content.data() + written, content.size() - written);
        if (k < 0 && errno == EINTR)
            continue;
        ok = k > 0;
        if (ok)
            written += static_cast<size_t>(k);
    }
    ok = fsync(fd) == 0 && ok;
    ok = close(fd) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), name.c_str()) == 0;
    if (!ok)
        unlink(temporary.c_str());
    return ok;
}
