#include "line_cache.h"

#include "map_view.h"
#include "numparse.h"
#include "table_io.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace mapview {

void LineTrace::assign_rows(size_t n, const double* easting, const double* northing, size_t stride)
{
    px.resize(n);
    py.resize(n);
    hasBox = false;
    for (size_t i = 0; i < n; ++i) {
        const double x = map_px(easting[i * stride]);
        const double y = map_py(northing[i * stride]);
        px[i] = x;
        py[i] = y;
        if (!std::isfinite(x) || !std::isfinite(y))
            continue;
        if (!hasBox) {
            minX = maxX = x;
            minY = maxY = y;
            hasBox = true;
        } else {
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    }
}

namespace {

// Blank-separated text of numbers without header: every line the same number of fields,
// no empty line but an optional final line break, fields separated by blanks and tabs
// only. Such a file is one that the table loader reads as plain text, and the numbers
// are read by the same parser. Anything else gives false.
bool parse_plain(const std::string& text, std::vector<double>& east, std::vector<double>& north, size_t& cols)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end)
        return false;
    cols = 0;
    bool first = true;
    while (p < end) {
        size_t field = 0;
        double e = 0, n = 0;
        while (p < end && *p != '\n') {
            if (*p == ' ' || *p == '\t') {
                ++p;
                continue;
            }
            const char* t = p;
            while (p < end && *p != ' ' && *p != '\t' && *p != '\n')
                ++p;
            double v;
            if (!parse_number(t, p, v))
                return false;
            if (field == 1)
                e = v;
            else if (field == 2)
                n = v;
            ++field;
        }
        if (field == 0)
            return false; // an empty or blank line: the loader's own rules apply
        if (first) {
            cols = field;
            first = false;
        } else if (field != cols) {
            return false;
        }
        if (cols >= 3) {
            east.push_back(e);
            north.push_back(n);
        }
        if (p < end)
            ++p; // the line break
    }
    return true;
}

int64_t mtime_ns(const struct stat& st)
{
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

LineStatus read_line_file(const std::string& path, LineTrace& out)
{
    out = LineTrace();
    std::string text;
    if (!read_file(path, text))
        return LineStatus::LoadFailed;
    std::vector<double> east, north;
    size_t cols = 0;
    if (parse_plain(text, east, north, cols)) {
        if (cols < 3)
            return LineStatus::TooFewColumns;
        out.assign_rows(east.size(), east.data(), north.data(), 1);
        return LineStatus::Ok;
    }
    arma::mat m; // anything else the table loader's way, from the text already read
    if (!parse_table(text, m))
        return LineStatus::LoadFailed;
    if (m.n_cols < 3)
        return LineStatus::TooFewColumns;
    if (m.n_rows > 0) // an empty matrix has no columns to point into
        out.assign_rows(m.n_rows, m.colptr(1), m.colptr(2), 1);
    return LineStatus::Ok;
}

LineCache::~LineCache() { stop_watching(); }

void LineCache::stop_watching()
{
    if (watchFd >= 0)
        ::close(watchFd);
    watchFd = -1;
    for (auto& e : entries)
        e->watched = false;
}

namespace {

// File systems whose changes made elsewhere are not reported to a watch.
bool reports_changes(const std::string& folder)
{
    struct statfs fs;
    if (::statfs(folder.c_str(), &fs) != 0)
        return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case V9FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case 0x00C36400UL: // Ceph
    case 0x6A656A63UL: // virtiofs
        return false;
    default:
        return true;
    }
}

} // namespace

void LineCache::watch(const std::string& folder)
{
    stop_watching();
    if (folder.empty() || !reports_changes(folder))
        return;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return;
    const uint32_t mask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                          IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd, folder.c_str(), mask) < 0) {
        ::close(fd);
        return;
    }
    watchFd = fd;
    watchedFolder = folder;
    if (watchedFolder.back() != '/')
        watchedFolder += '/';
    // What was read before the watch began is checked once more.
    for (auto& e : entries)
        e->dirty = true;
}

void LineCache::sync()
{
    if (watchFd < 0)
        return;
    alignas(struct inotify_event) char buf[16384];
    for (;;) {
        const ssize_t n = ::read(watchFd, buf, sizeof buf);
        if (n <= 0)
            break; // nothing more (EAGAIN), or the watch failed
        for (ssize_t off = 0; off < n;) {
            const auto* ev = reinterpret_cast<const struct inotify_event*>(buf + off);
            off += static_cast<ssize_t>(sizeof(struct inotify_event) + ev->len);
            if (ev->mask & IN_Q_OVERFLOW) {
                for (auto& e : entries)
                    e->dirty = true;
            }
            if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                stop_watching(); // from now on every file is asked at every use
                return;
            }
            if (ev->len > 0) {
                const auto it = slots.find(watchedFolder + ev->name);
                if (it != slots.end())
                    entries[it->second]->dirty = true;
            }
        }
    }
}

size_t LineCache::slot(const std::string& path)
{
    const auto it = slots.find(path);
    if (it != slots.end())
        return it->second;
    entries.push_back(std::make_unique<Entry>());
    entries.back()->path = path;
    slots.emplace(path, entries.size() - 1);
    return entries.size() - 1;
}

const LineTrace* LineCache::get(size_t slot, LineStatus* status)
{
    Entry& e = *entries.at(slot);
    const std::string& path = e.path;
    const bool fresh = e.fresh;
    e.fresh = false;
    if (!fresh && e.watched && !e.dirty && watchFd >= 0) {
        if (status)
            *status = e.status;
        return e.status == LineStatus::Ok ? &e.trace : nullptr;
    }
    e.dirty = false;
    struct stat st;
    const bool exists = ::stat(path.c_str(), &st) == 0;
    // A plain file directly in the watched folder need not be asked again until the
    // file system names it (a link's target may change elsewhere).
    if (watchFd >= 0 && exists && path.size() > watchedFolder.size() &&
        path.compare(0, watchedFolder.size(), watchedFolder) == 0 &&
        path.find('/', watchedFolder.size()) == std::string::npos) {
        struct stat lst;
        e.watched = ::lstat(path.c_str(), &lst) == 0 && S_ISREG(lst.st_mode);
    } else {
        e.watched = false;
    }
    if (!exists) {
        if (fresh || e.exists) {
            e.exists = false;
            e.status = LineStatus::LoadFailed;
            e.trace = LineTrace();
            ++gen;
        }
    } else if (!e.exists || e.mtimeNs != mtime_ns(st) || e.size != static_cast<int64_t>(st.st_size) ||
               e.inode != static_cast<uint64_t>(st.st_ino)) {
        e.exists = true;
        e.mtimeNs = mtime_ns(st);
        e.size = static_cast<int64_t>(st.st_size);
        e.inode = static_cast<uint64_t>(st.st_ino);
        e.status = read_line_file(path, e.trace);
        ++nReads;
        ++gen;
    }
    if (status)
        *status = e.status;
    return e.status == LineStatus::Ok ? &e.trace : nullptr;
}

namespace {

const int64_t kNoCandidate = 99980001; // 9999 * 9999: a sum must stay below it

// Smallest | |X| - c | over the truncated positions between lo and hi (lo <= hi).
double axis_gap(double lo, double hi, double c)
{
    lo = std::trunc(lo);
    hi = std::trunc(hi);
    double alo, ahi; // range of |X|
    if (lo >= 0) {
        alo = lo;
        ahi = hi;
    } else if (hi <= 0) {
        alo = -hi;
        ahi = -lo;
    } else {
        alo = 0;
        ahi = std::max(-lo, hi);
    }
    if (c < alo)
        return alo - c;
    if (c > ahi)
        return c - ahi;
    return 0;
}

inline int64_t row_sum(int x, int y, const wxPoint& p)
{
    const int64_t ax = x < 0 ? -static_cast<int64_t>(x) : x;
    const int64_t ay = y < 0 ? -static_cast<int64_t>(y) : y;
    const int64_t dx = ax - p.x, dy = ay - p.y;
    return (dx < 0 ? -dx : dx) + (dy < 0 ? -dy : dy);
}

} // namespace

int find_nearest(LineCache& cache, const std::vector<size_t>& files, const wxPoint& p, double fit, int step)
{
    cache.sync();
    if (!(fit > 0) || step < 1)
        return -1; // no map, nothing to pick on
    int result = -1;
    int64_t best = kNoCandidate;
    for (size_t i = 0; i < files.size(); ++i) {
        const LineTrace* line = cache.get(files[i]);
        if (!line || line->rows() < 2 || !line->hasBox)
            continue;
        // No row of this file can come closer than its box (the scale is monotone).
        const double gap = axis_gap(line->minX * fit * step, line->maxX * fit * step, p.x) +
                           axis_gap(line->minY * fit * step, line->maxY * fit * step, p.y);
        if (!(gap < static_cast<double>(best)))
            continue;
        const size_t n = line->rows() - 1; // the last row is never a candidate
        for (size_t j = 0; j < n; ++j) {
            int x, y;
            if (!pick_coord(line->px[j], fit, step, x) || !pick_coord(line->py[j], fit, step, y))
                continue;
            const int64_t sum = row_sum(x, y, p);
            if (sum < best) {
                best = sum;
                result = static_cast<int>(i);
            }
        }
    }
    return result;
}

int find_nearest_plain(const std::vector<const LineTrace*>& lines, const wxPoint& p, double fit, int step)
{
    int result = -1;
    double best = 9999.0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const LineTrace* line = lines[i];
        if (!line || line->rows() < 2)
            continue;
        for (size_t j = 0; j + 1 < line->rows(); ++j) {
            int x, y;
            if (!pick_coord(line->px[j], fit, step, x) || !pick_coord(line->py[j], fit, step, y))
                continue;
            const double d = std::sqrt(static_cast<double>(row_sum(x, y, p)));
            if (d < best) {
                best = d;
                result = static_cast<int>(i);
            }
        }
    }
    return result;
}

void visible_runs(const LineTrace& line, const wxRect& view, std::vector<std::vector<wxPoint>>& runs)
{
    runs.clear();
    if (!line.hasBox || line.rows() == 0)
        return;
    const double l = view.GetLeft(), r = view.GetRight(), t = view.GetTop(), b = view.GetBottom();
    if (std::trunc(line.maxX) < l || std::trunc(line.minX) > r || std::trunc(line.maxY) < t ||
        std::trunc(line.minY) > b)
        return;
    std::vector<wxPoint> run;
    auto close = [&] {
        if (run.size() == 1)
            run.push_back(run.front()); // a segment of length 0 still shows as a dot
        if (!run.empty())
            runs.push_back(std::move(run));
        run.clear();
    };
    int x0 = 0, y0 = 0;
    bool have0 = truncate(line.px[0], x0) && truncate(line.py[0], y0);
    for (size_t i = 1; i < line.rows(); ++i) {
        int x1, y1;
        const bool have1 = truncate(line.px[i], x1) && truncate(line.py[i], y1);
        const bool seen = have0 && have1 && std::max(x0, x1) >= view.GetLeft() && std::min(x0, x1) <= view.GetRight() &&
                          std::max(y0, y1) >= view.GetTop() && std::min(y0, y1) <= view.GetBottom();
        if (seen) {
            if (run.empty())
                run.emplace_back(x0, y0);
            if (run.back().x != x1 || run.back().y != y1)
                run.emplace_back(x1, y1);
        } else {
            close();
        }
        x0 = x1;
        y0 = y1;
        have0 = have1;
    }
    close();
}

} // namespace mapview
