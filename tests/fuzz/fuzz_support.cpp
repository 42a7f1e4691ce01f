/*
 * Carries out the helpers the fuzz targets share: a private temporary folder made on first use and
 * removed at process exit, file writing into it that aborts on failure, a notion of sameness under
 * which two NaNs match, and an independent table reader. reference_table decides first whether the
 * content is text at all, then picks a separator from the first 4096 bytes, splits the content
 * into lines and fields, and reads each field through number(). It gives a matrix only when every
 * line yields the same number of fields.
 */
#include "fuzz_support.h"

#include "numparse.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace fuzz {

namespace {

struct WorkDir {
    std::string path;
    WorkDir()
    {
        const char* tmp = std::getenv("TMPDIR");
        // TMPDIR is used only when set and non-empty; otherwise the folder goes under /tmp.
        std::string tmpl = std::string(tmp && *tmp ? tmp : "/tmp") + "/tarvella-fuzz-XXXXXX";
        // mkdtemp replaces the XXXXXX in place, so the buffer must stay writable; without a folder
        // no target can write its input, hence the abort.
        if (!mkdtemp(tmpl.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        path = tmpl;
    }
    ~WorkDir()
    {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of a destructor at
        // exit.
        std::filesystem::remove_all(path, ec);
    }
};

WorkDir& dir()
{
    // A function-local static, made on the first call and destroyed at exit, which is what removes
    // the folder.
    static WorkDir d;
    return d;
}

} // namespace

const std::string& work_dir() { return dir().path; }

std::string work_path(const std::string& relative) { return work_dir() + "/" + relative; }

std::string write_file(const std::string& relative, const uint8_t* data, size_t size)
{
    const std::string path = work_path(relative);
    // Relative names such as "ZNT_SKLAD/3d_linie/tok_101000001.txt" need their folders made first.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing before the check lets a failed flush on close also count as a write failure.
    f.close();
    if (!f) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

void fail(const char* file, int line, const char* cond, const std::string& detail)
{
    std::fprintf(stderr, "\nFUZZ CHECK FAILED at %s:%d: %s\n%s\n", file, line, cond, detail.c_str());
    std::abort();
}

bool use_czech_locale() { return std::setlocale(LC_ALL, "cs_CZ.UTF-8") != nullptr; }

// Under a plain == a NaN never equals itself; note that 0.0 and -0.0 still count as the same here.
bool same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool same(const arma::mat& a, const arma::mat& b)
{
    if (a.n_rows != b.n_rows || a.n_cols != b.n_cols)
        return false;
    for (arma::uword i = 0; i < a.n_elem; ++i)
        if (!same(a[i], b[i]))
            return false;
    return true;
}

namespace {

// No newline here, since getline has already split the lines on it.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string trimmed(const std::string& s)
{
    size_t a = 0, b = s.size();
    while (a < b && blank(s[a]))
        ++a;
    while (b > a && blank(s[b - 1]))
        --b;
    return s.substr(a, b - a);
}

bool number(const std::string& field, Numbers how, double& v)
{
    if (field.empty())
        return false;
    if (how == Numbers::FromChars) {
        const char* b = field.data();
        const char* e = b + field.size();
        // std::from_chars takes no leading '+', so one is skipped; a lone "+" then leaves nothing
        // and is refused.
        if (*b == '+')
            ++b;
        if (b == e)
            return false;
        const auto r = std::from_chars(b, e, v);
        return r.ec == std::errc() && r.ptr == e;
    }
    // strtod would skip leading blanks itself, so they are refused here; the end check refuses
    // trailing text, e.g. "1.5x" stops at 'x'.
    if (blank(field[0]))
        return false;
    char* end = nullptr;
    v = strtod_l(field.c_str(), &end, c_locale());
    return end == field.c_str() + field.size();
}

} // namespace

std::optional<arma::mat> reference_table(const std::string& content, Numbers how, bool& text)
{
    text = false;
    // rfind(prefix, 0) == 0 is a starts-with test.
    if (content.empty() || content.rfind("ARMA_MAT_TXT", 0) == 0 || content.rfind("ARMA_MAT_BIN", 0) == 0 ||
        content.rfind("P5", 0) == 0)
        return std::nullopt;
    const std::string head = content.substr(0, 4096);
    // Byte 123 is '{', so braces, '|', '~' and every non-ASCII byte mark the file as not text.
    for (unsigned char c : head)
        if (c <= 8 || c >= 123)
            return std::nullopt;
    text = true;
    const bool bracket = head.find_first_of("()") != std::string::npos;
    char sep = 0;
    if (!bracket && head.find(';') != std::string::npos)
        sep = ';';
    else if (!bracket && head.find(',') != std::string::npos)
        sep = ',';

    std::vector<std::string> lines;
    std::string line;
    std::istringstream in(content);
    while (std::getline(in, line))
        lines.push_back(line);
    // Blank lines at the end are dropped; any blank line left before them refuses the table below.
    while (!lines.empty() && trimmed(lines.back()).empty())
        lines.pop_back();

    std::vector<std::vector<double>> rows;
    for (const std::string& l : lines) {
        if (trimmed(l).empty())
            return std::nullopt;
        std::vector<std::string> fields;
        if (sep == 0) {
            size_t i = 0;
            while (i < l.size()) {
                while (i < l.size() && blank(l[i]))
                    ++i;
                size_t j = i;
                // Runs of blanks count as one separator, so "1  2" gives two fields.
                while (j < l.size() && !blank(l[j]))
                    ++j;
                if (j > i)
                    fields.push_back(l.substr(i, j - i));
                i = j;
            }
        } else {
            size_t i = 0;
            for (;;) {
                const size_t j = l.find(sep, i);
                // Each separator ends a field, so "1;;2" or "1;2;" gives an empty field, which
                // number() refuses.
                fields.push_back(trimmed(l.substr(i, j == std::string::npos ? std::string::npos : j - i)));
                if (j == std::string::npos)
                    break;
                i = j + 1;
            }
        }
        std::vector<double> row;
        for (const std::string& f : fields) {
            double v;
            if (!number(f, how, v))
                return std::nullopt;
            row.push_back(v);
        }
        if (!rows.empty() && row.size() != rows.front().size())
            return std::nullopt;
        rows.push_back(std::move(row));
    }
    // Content of only blank lines reaches here with no rows and gives a 0 x 0 matrix with `text`
    // true.
    arma::mat m(rows.size(), rows.empty() ? 0 : rows.front().size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            m.at(r, c) = rows[r][c];
    return m;
}

} // namespace fuzz
