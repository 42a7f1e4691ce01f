#include "table_io.h"

#include "numparse.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <limits>
#include <string>
#include <utility>
#include <vector>
#include <cstdio>
#include <locale>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs f with the thread's numeric locale set to "C" and the library's error
// stream silenced; the matrix library parses with strtod and writes with streams.
// The library's error stream is one for the whole program: one thread at a time.
template <class F> bool in_c_locale(F f)
{
    static std::mutex libraryStream;
    const std::lock_guard<std::mutex> lock(libraryStream);
    const ScopedCLocale cLocale;
    std::ostringstream sink;
    std::ostream& previous = arma::get_cerr_stream();
    arma::set_cerr_stream(sink);
    bool ok = false;
    try {
        ok = f();
    } catch (const std::exception&) {
        ok = false; // the library refused the file or ran out of memory: a failed load
    }
    arma::set_cerr_stream(previous);
    return ok;
}

} // namespace

namespace {

bool starts_with(const std::string& s, const char* prefix)
{
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

// ---- numbers ------------------------------------------------------------------

// The blanks of the library's text reading (the C library's isspace in the C locale).
bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f' || c == '\n'; }

// One field read whole, with the number the library gives it.
bool whole_number(const char* b, const char* e, double& v) { return parse_number(b, e, v); }

// A whole decimal count (a header's number of rows or columns).
bool whole_count(const std::string& t, unsigned long long& v)
{
    if (t.empty() || t.size() > 18)
        return false;
    v = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<unsigned>(c - '0');
    }
    return true;
}

std::vector<std::pair<const char*, const char*>> blank_separated(const char* p, const char* end)
{
    std::vector<std::pair<const char*, const char*>> tokens;
    while (p < end) {
        while (p < end && is_blank(*p))
            ++p;
        const char* t = p;
        while (p < end && !is_blank(*p))
            ++p;
        if (p > t)
            tokens.emplace_back(t, p);
    }
    return tokens;
}

// ---- the formats ----------------------------------------------------------------

// Text of numbers: one matrix row per line. Blank lines may only end the text (the
// library stops at the first empty line and drops what follows it).
bool parse_text(const std::string& content, char separator, arma::mat& m)
{
    const char* p = content.data();
    const char* const end = p + content.size();
    std::vector<double> values;
    size_t rows = 0, cols = 0;
    bool blank_seen = false;
    while (p < end) {
        const char* eol = std::find(p, end, '\n');
        const bool blank = std::all_of(p, eol, is_blank);
        if (blank) {
            blank_seen = true;
        } else {
            if (blank_seen)
                return false; // a line after a blank one
            size_t fields = 0;
            if (separator == 0) {
                for (const auto& t : blank_separated(p, eol)) {
                    double v;
                    if (!whole_number(t.first, t.second, v))
                        return false;
                    values.push_back(v);
                    ++fields;
                }
            } else {
                const char* f = p;
                for (;;) {
                    const char* fe = std::find(f, eol, separator);
                    const char* b = f;
                    const char* e = fe;
                    while (b < e && is_blank(*b))
                        ++b;
                    while (e > b && is_blank(e[-1]))
                        --e;
                    double v;
                    if (!whole_number(b, e, v))
                        return false; // also an empty field
                    values.push_back(v);
                    ++fields;
                    if (fe == eol)
                        break;
                    f = fe + 1;
                }
            }
            if (rows == 0)
                cols = fields;
            else if (fields != cols)
                return false;
            ++rows;
        }
        p = eol < end ? eol + 1 : end;
    }
    m.set_size(rows, cols);
    for (size_t r = 0; r < rows; ++r)
        for (size_t c = 0; c < cols; ++c)
            m.at(r, c) = values[r * cols + c];
    return true;
}

// The library's own text format: the header "ARMA_MAT_TXT_FN008", the numbers of rows
// and columns, then exactly that many numbers, row by row.
bool parse_arma_text(const std::string& content, arma::mat& m)
{
    const auto tokens = blank_separated(content.data(), content.data() + content.size());
    unsigned long long rows = 0, cols = 0;
    if (tokens.size() < 3 || std::string(tokens[0].first, tokens[0].second) != "ARMA_MAT_TXT_FN008" ||
        !whole_count(std::string(tokens[1].first, tokens[1].second), rows) ||
        !whole_count(std::string(tokens[2].first, tokens[2].second), cols))
        return false;
    if (rows != 0 && cols > (tokens.size() - 3) / rows)
        return false; // more numbers than the file holds
    if (rows * cols != tokens.size() - 3)
        return false;
    if (rows * cols == 0) {
        m.reset();
        return true;
    }
    m.set_size(rows, cols);
    for (size_t k = 3; k < tokens.size(); ++k)
        if (!whole_number(tokens[k].first, tokens[k].second, m.at((k - 3) / cols, (k - 3) % cols)))
            return false;
    return true;
}

// Whether the header of the library's binary format asks for no more values than the
// file can hold (the library would reserve them first).
bool binary_header_fits(const std::string& content)
{
    const auto tokens = blank_separated(content.data(), content.data() + std::min<size_t>(content.size(), 80));
    unsigned long long rows = 0, cols = 0;
    if (tokens.size() < 3 || !whole_count(std::string(tokens[1].first, tokens[1].second), rows) ||
        !whole_count(std::string(tokens[2].first, tokens[2].second), cols))
        return false;
    const unsigned long long values = content.size() / sizeof(double);
    return rows == 0 || cols <= values / rows;
}

// A binary grey-level image ("P5"), read as the matrix library reads it: width, height
// and the largest value, each after blanks that may hold comments, one byte, then one
// byte per pixel (two, in the machine's order, above 255), row by row. The library's
// own reading loops for ever on a comment that the file ends in; here it is refused.
bool parse_pgm(const std::string& content, arma::mat& m)
{
    size_t i = 2;
    if (content.size() > 2 && !is_blank(content[2]))
        return false; // the first word is not "P5"
    const auto skip_comments = [&] {
        while (i < content.size() && is_blank(content[i])) {
            while (i < content.size() && is_blank(content[i]))
                ++i;
            if (i < content.size() && content[i] == '#') {
                while (i < content.size() && content[i] != '\r' && content[i] != '\n')
                    ++i;
                if (i == content.size())
                    return false;
            }
        }
        return true;
    };
    const auto count = [&](unsigned long long& v) {
        while (i < content.size() && is_blank(content[i]))
            ++i;
        const size_t b = i;
        while (i < content.size() && content[i] >= '0' && content[i] <= '9')
            ++i;
        return whole_count(content.substr(b, i - b), v);
    };
    unsigned long long cols = 0, rows = 0, maxval = 0;
    if (!skip_comments() || !count(cols) || !skip_comments() || !count(rows) || !skip_comments() || !count(maxval))
        return false;
    if (maxval == 0 || maxval > 65535 || i >= content.size())
        return false;
    ++i; // the one byte after the largest value
    const size_t bytes = maxval <= 255 ? 1 : 2;
    const unsigned long long available = (content.size() - i) / bytes;
    if (rows != 0 && cols > available / rows)
        return false;
    if (rows * cols == 0) {
        m.reset();
        return true;
    }
    m.set_size(rows, cols);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(content.data()) + i;
    for (unsigned long long k = 0; k < rows * cols; ++k, p += bytes)
        m.at(k / cols, k % cols) =
            bytes == 1 ? p[0] : static_cast<double>(static_cast<unsigned>(p[0]) | (static_cast<unsigned>(p[1]) << 8));
    return true;
}

// The rest goes to the matrix library (numbers are not read from text there).
bool library_load(const std::string& content, arma::mat& m)
{
    std::istringstream in(content);
    return in_c_locale([&] { return m.load(in, arma::auto_detect); });
}

} // namespace

// The library looks at its headers first, then at the first 4096 bytes: a byte up to 8
// or from 123 up means binary data; a semicolon, or else a comma, without any
// bracket makes the separator.
TableFormat table_format(const std::string& content, char& separator)
{
    separator = 0;
    if (content.empty())
        return TableFormat::Empty;
    if (starts_with(content, "ARMA_MAT_TXT"))
        return TableFormat::ArmaText;
    if (starts_with(content, "ARMA_MAT_BIN"))
        return TableFormat::ArmaBinary;
    if (starts_with(content, "P5"))
        return TableFormat::Pgm;
    bool bracket = false, comma = false, semicolon = false;
    const size_t n = std::min<size_t>(content.size(), 4096);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(content[i]);
        if (c <= 8 || c >= 123)
            return TableFormat::RawBinary;
        bracket = bracket || c == '(' || c == ')';
        semicolon = semicolon || c == ';';
        comma = comma || c == ',';
    }
    if (semicolon && !bracket)
        separator = ';';
    else if (comma && !bracket)
        separator = ',';
    return TableFormat::Text;
}

bool parse_table(const std::string& content, arma::mat& m)
{
    arma::mat loaded;
    char separator = 0;
    const TableFormat format = table_format(content, separator);
    bool ok = false;
    try {
        switch (format) {
        case TableFormat::Empty:
            ok = false;
            break;
        case TableFormat::Text:
            ok = parse_text(content, separator, loaded);
            break;
        case TableFormat::ArmaText:
            ok = parse_arma_text(content, loaded);
            break;
        case TableFormat::ArmaBinary:
            ok = binary_header_fits(content) && library_load(content, loaded);
            break;
        case TableFormat::Pgm:
            ok = parse_pgm(content, loaded);
            break;
        case TableFormat::RawBinary:
            ok = library_load(content, loaded);
            break;
        }
    } catch (const std::exception&) {
        ok = false; // out of memory
    }
    if (!ok) {
        m.reset();
        return false;
    }
    if (loaded.n_elem == 0)
        loaded.reset(); // no rows of many columns, or the other way round: an empty table
    m = std::move(loaded);
    return true;
}

bool read_file(const std::string& path, std::string& content)
{
    content.clear();
    if (path.empty())
        return false;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        content.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < content.size()) {
            const ssize_t n = ::read(fd, &content[got], content.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                ok = false;
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        content.resize(got);
    }
    ::close(fd);
    if (!ok)
        content.clear();
    return ok;
}

bool read_file(const wxString& path, std::string& content) { return read_file(to_utf8(path), content); }

bool load_table(arma::mat& m, const wxString& path)
{
    std::string content;
    if (!read_file(path, content)) {
        m.reset();
        return false;
    }
    return parse_table(content, m);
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
