#include "line_cache.h"

#include "map_view.h"
#include "numparse.h"
#include "paths.h"
#include "table_io.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace mapview {

double LineTrace::px(size_t i) const { return map_px(easting(i)); }

double LineTrace::py(size_t i) const { return map_py(northing(i)); }

void LineTrace::find_box()
{
    hasBox = false;
    for (size_t i = 0; i < rows(); ++i) {
        const double x = px(i), y = py(i);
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

void LineTrace::assign_rows(size_t n, const double* easting, const double* northing, size_t stride)
{
    fixed = false;
    fe.clear();
    fn.clear();
    de.resize(n);
    dn.resize(n);
    for (size_t i = 0; i < n; ++i) {
        de[i] = easting[i * stride];
        dn[i] = northing[i * stride];
    }
    find_box();
}

namespace {

const int64_t kExact = int64_t(1) << 53; // whole numbers below it are exact doubles

// The mantissas brought to `decimals` places; false when one leaves the exact range.
bool scale_to(const std::vector<int64_t>& m, const std::vector<int8_t>& d, int decimals, std::vector<int64_t>& out)
{
    static const int64_t p10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000,
                                  10000000000, 100000000000, 1000000000000, 10000000000000, 100000000000000,
                                  1000000000000000};
    out.resize(m.size());
    for (size_t i = 0; i < m.size(); ++i) {
        const int up = decimals - d[i];
        if (up >= 16)
            return false;
        const int64_t a = m[i] < 0 ? -m[i] : m[i];
        if (a >= kExact / p10[up])
            return false;
        out[i] = m[i] * p10[up];
    }
    return true;
}

// Whole numbers as a base and offsets of 32 bits; false when they spread too far.
bool offsets(const std::vector<int64_t>& v, int64_t& base, std::vector<int32_t>& out)
{
    if (v.empty()) {
        base = 0;
        out.clear();
        return true;
    }
    const auto mm = std::minmax_element(v.begin(), v.end());
    if (*mm.second - *mm.first > int64_t(0xFFFFFFFE))
        return false;
    base = *mm.first + (*mm.second - *mm.first) / 2;
    out.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out[i] = static_cast<int32_t>(v[i] - base);
    return true;
}

} // namespace

void LineTrace::assign_decimals(const std::vector<int64_t>& mE, const std::vector<int8_t>& dE,
                                const std::vector<int64_t>& mN, const std::vector<int8_t>& dN)
{
    int decimals = 0;
    for (int8_t d : dE)
        decimals = std::max<int>(decimals, d);
    for (int8_t d : dN)
        decimals = std::max<int>(decimals, d);
    thread_local std::vector<int64_t> e, n;
    fixed = decimals <= 15 && scale_to(mE, dE, decimals, e) && scale_to(mN, dN, decimals, n) &&
            offsets(e, baseE, fe) && offsets(n, baseN, fn);
    if (fixed) {
        unit = std::pow(10.0, decimals); // exact up to 10^22
        de.clear();
        dn.clear();
        de.shrink_to_fit();
        dn.shrink_to_fit();
    } else {
        // Every mantissa and 10^decimals are exact doubles here: the quotient is the
        // number the text spells, correctly rounded.
        fe.clear();
        fn.clear();
        de.resize(mE.size());
        dn.resize(mN.size());
        for (size_t i = 0; i < mE.size(); ++i) {
            de[i] = static_cast<double>(mE[i]) / std::pow(10.0, dE[i]);
            dn[i] = static_cast<double>(mN[i]) / std::pow(10.0, dN[i]);
        }
    }
    find_box();
}

namespace {

// Blank-separated text of numbers without header: every line the same number of fields,
// no empty line but an optional final line break, fields separated by blanks and tabs
// only. Such a file is one that the table loader reads as plain text, with the same
// number parser. The coordinates (fields 1 and 2) come as decimals. Plain text whose
// coordinates are no plain decimals of an exact mantissa gives General; anything else
// NotPlain.
enum class Plain { Decimals, General, NotPlain };

Plain parse_plain(const std::string& text, std::vector<int64_t>& mE, std::vector<int8_t>& dE,
                  std::vector<int64_t>& mN, std::vector<int8_t>& dN, size_t& cols)
{
    mE.clear();
    dE.clear();
    mN.clear();
    dN.clear();
    const char* p = text.data();
    const char* const end = p + text.size();
    if (p == end)
        return Plain::NotPlain;
    cols = 0;
    bool first = true, decimalsOnly = true;
    while (p < end) {
        size_t field = 0;
        int64_t m[3] = {0, 0, 0};
        int d[3] = {0, 0, 0};
        while (p < end && *p != '\n') {
            if (*p == ' ' || *p == '\t') {
                ++p;
                continue;
            }
            const char* t = p;
            while (p < end && *p != ' ' && *p != '\t' && *p != '\n')
                ++p;
            // Every field must be a number for the table reader. A plain decimal is one
            // by its look alone; the coordinates are kept as decimals while each is a
            // plain decimal of an exact mantissa.
            const bool coordinate = field == 1 || field == 2;
            bool number;
            if (coordinate && decimalsOnly && parse_fixed(t, p, m[field], d[field]) && m[field] < kExact &&
                m[field] > -kExact) {
                number = true;
            } else if (!coordinate && plain_decimal(t, p)) {
                number = true;
            } else {
                double v;
                number = parse_number(t, p, v);
                decimalsOnly = decimalsOnly && !coordinate;
            }
            if (!number)
                return Plain::NotPlain;
            ++field;
        }
        if (field == 0)
            return Plain::NotPlain; // an empty or blank line: the loader's own rules apply
        if (first) {
            cols = field;
            first = false;
        } else if (field != cols) {
            return Plain::NotPlain;
        }
        if (cols >= 3 && decimalsOnly) {
            mE.push_back(m[1]);
            dE.push_back(static_cast<int8_t>(d[1]));
            mN.push_back(m[2]);
            dN.push_back(static_cast<int8_t>(d[2]));
        }
        if (p < end)
            ++p; // the line break
    }
    return decimalsOnly ? Plain::Decimals : Plain::General;
}

int64_t mtime_ns(const struct stat& st)
{
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
}

} // namespace

LineStatus read_line_file(const std::string& path, LineTrace& out)
{
    out = LineTrace();
    thread_local std::string text; // one buffer a thread, for thousands of files
    if (!read_file(path, text))
        return LineStatus::LoadFailed;
    thread_local std::vector<int64_t> mE, mN;
    thread_local std::vector<int8_t> dE, dN;
    size_t cols = 0;
    const Plain plain = parse_plain(text, mE, dE, mN, dN, cols);
    if (plain == Plain::Decimals) {
        if (cols < 3)
            return LineStatus::TooFewColumns;
        out.assign_decimals(mE, dE, mN, dN);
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

FileStamp stamp_of(const std::string& path)
{
    FileStamp s;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.mtimeNs = mtime_ns(st);
    s.size = static_cast<int64_t>(st.st_size);
    s.inode = static_cast<uint64_t>(st.st_ino);
    struct stat lst;
    s.regular = ::lstat(path.c_str(), &lst) == 0 && S_ISREG(lst.st_mode);
    return s;
}

ReadLine read_line(const std::string& path)
{
    ReadLine r;
    r.stamp = stamp_of(path);
    if (r.stamp.exists)
        r.status = read_line_file(path, r.trace);
    return r;
}

// ---- reading in worker threads ------------------------------------------------------

LineReader::LineReader(std::vector<std::string> paths, unsigned threads)
    : files(std::move(paths)), states(new std::atomic<uint8_t>[files.size()]), results(files.size()),
      remaining(files.size())
{
    for (size_t i = 0; i < files.size(); ++i)
        states[i].store(Waiting, std::memory_order_relaxed);
    const size_t n = std::min<size_t>(std::max(1u, threads), std::max<size_t>(1, files.size()));
    for (size_t t = 0; t < n && !files.empty(); ++t)
        workers.emplace_back(&LineReader::work, this);
}

LineReader::~LineReader()
{
    stopping.store(true, std::memory_order_relaxed);
    for (std::thread& t : workers)
        t.join();
}

bool LineReader::claim(size_t i)
{
    uint8_t expected = Waiting;
    return states[i].compare_exchange_strong(expected, Reading, std::memory_order_acq_rel);
}

void LineReader::read_here(size_t i)
{
    ReadLine r;
    try {
        r = read_line(files[i]);
    } catch (...) {
        r = ReadLine(); // out of memory: the file counts as not loaded
        r.stamp = stamp_of(files[i]);
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        results[i] = std::move(r);
        states[i].store(Read, std::memory_order_release);
        remaining.fetch_sub(1, std::memory_order_acq_rel);
    }
    readCv.notify_all();
}

void yield_to_foreground()
{
    // The nice value of this thread alone (Linux keeps one for each thread).
    ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 5);
}

void LineReader::work()
{
    yield_to_foreground();
    for (size_t i; !stopping.load(std::memory_order_relaxed) && (i = next.fetch_add(1)) < files.size();)
        if (claim(i))
            read_here(i);
}

ReadLine LineReader::take(size_t i)
{
    if (claim(i))
        read_here(i);
    // Read already: the state was set after the result was written (release), and seen
    // here (acquire); the exchange makes this the only taker.
    uint8_t read = Read;
    if (states[i].compare_exchange_strong(read, Taken, std::memory_order_acq_rel))
        return std::move(results[i]);
    std::unique_lock<std::mutex> lock(mutex);
    readCv.wait(lock, [&] { return states[i].load(std::memory_order_acquire) != Reading; });
    uint8_t expected = Read;
    if (!states[i].compare_exchange_strong(expected, Taken, std::memory_order_acq_rel)) {
        lock.unlock();
        return read_line(files[i]); // taken before: read afresh
    }
    return std::move(results[i]);
}

void LineReader::finish()
{
    for (size_t i = files.size(); i-- > 0 && next.load(std::memory_order_relaxed) <= i;)
        if (claim(i))
            read_here(i);
    std::unique_lock<std::mutex> lock(mutex);
    readCv.wait(lock, [&] { return remaining.load(std::memory_order_acquire) == 0; });
}

// ---- the cache ----------------------------------------------------------------------

LineCache::~LineCache() { stop_watching(); }

LineCache::LineCache(LineCache&& o) noexcept { *this = std::move(o); }

LineCache& LineCache::operator=(LineCache&& o) noexcept
{
    if (this == &o)
        return *this;
    stop_watching();
    entries = std::move(o.entries);
    slots = std::move(o.slots);
    reader = std::move(o.reader);
    gen = o.gen;
    nReads = o.nReads;
    watchFd = o.watchFd;
    watchedFolder = std::move(o.watchedFolder);
    o.watchFd = -1;
    return *this;
}

LineCache read_line_folder(const std::string& folder, unsigned threads)
{
    LineCache cache;
    // The watch first: a file changed after its reading is then seen changed.
    cache.adopt_watch(start_watch(folder), folder);
    std::vector<std::string> files;
    for (const std::string& name : list_file_names(folder))
        files.push_back(folder + "/" + name);
    cache.attach(std::make_shared<LineReader>(std::move(files), threads));
    return cache;
}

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

namespace {

int watch_folder(const std::string& folder)
{
    if (folder.empty() || !reports_changes(folder))
        return -1;
    const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd < 0)
        return -1;
    const uint32_t mask = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_CREATE | IN_DELETE | IN_MOVED_FROM |
                          IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
    if (::inotify_add_watch(fd, folder.c_str(), mask) < 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

int start_watch(const std::string& folder) { return watch_folder(folder); }

void LineCache::watch(const std::string& folder)
{
    adopt_watch(watch_folder(folder), folder);
    // What was read before the watch began is checked once more.
    for (auto& e : entries)
        e->dirty = true;
}

void LineCache::adopt_watch(int fd, const std::string& folder)
{
    stop_watching();
    if (fd < 0)
        return;
    watchFd = fd;
    watchedFolder = folder;
    if (watchedFolder.empty() || watchedFolder.back() != '/')
        watchedFolder += '/';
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

std::vector<size_t> LineCache::attach(std::shared_ptr<LineReader> r)
{
    std::vector<size_t> out;
    if (!r)
        return out;
    const bool empty = entries.empty();
    if (empty)
        reader = r;
    out.reserve(r->paths().size());
    entries.reserve(entries.size() + r->paths().size());
    slots.reserve(slots.size() + r->paths().size());
    for (const std::string& path : r->paths()) {
        out.push_back(slot(path));
        if (empty)
            entries[out.back()]->fromReader = true;
    }
    return out;
}

void LineCache::finish_reading()
{
    if (reader)
        reader->finish();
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

bool LineCache::in_watched_folder(const Entry& e) const
{
    // A plain file directly in the watched folder need not be asked again until the
    // file system names it (a link's target may change elsewhere).
    const std::string& path = e.path;
    return watchFd >= 0 && e.stamp.exists && e.stamp.regular && path.size() > watchedFolder.size() &&
           path.compare(0, watchedFolder.size(), watchedFolder) == 0 &&
           path.find('/', watchedFolder.size()) == std::string::npos;
}

const LineTrace* LineCache::get(size_t slot, LineStatus* status)
{
    Entry& e = *entries.at(slot);
    bool fresh = e.fresh;
    e.fresh = false;
    bool check = true;
    if (fresh && e.fromReader) {
        // The first reading, done by a worker (or here, when none has begun it). A
        // change the file system reported since then, or a file that is not watched,
        // is looked at at once.
        ReadLine r = reader->take(slot);
        e.stamp = r.stamp;
        e.status = r.stamp.exists ? r.status : LineStatus::LoadFailed;
        e.trace = std::move(r.trace);
        e.watched = in_watched_folder(e);
        ++nReads;
        ++gen;
        fresh = false;
        check = !e.watched || e.dirty;
    } else if (!fresh && e.watched && !e.dirty && watchFd >= 0) {
        check = false; // unchanged since it was read
    }
    if (check) {
        e.dirty = false;
        const FileStamp now = stamp_of(e.path);
        if (!now.exists) {
            if (fresh || e.stamp.exists) {
                e.status = LineStatus::LoadFailed;
                e.trace = LineTrace();
                ++gen;
            }
            e.stamp = now;
        } else if (!e.stamp.exists || !(now == e.stamp)) {
            e.stamp = now;
            e.status = read_line_file(e.path, e.trace);
            ++nReads;
            ++gen;
        } else {
            e.stamp.regular = now.regular;
        }
        e.watched = in_watched_folder(e);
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
            if (!pick_coord(line->px(j), fit, step, x) || !pick_coord(line->py(j), fit, step, y))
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
            if (!pick_coord(line->px(j), fit, step, x) || !pick_coord(line->py(j), fit, step, y))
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
    bool have0 = truncate(line.px(0), x0) && truncate(line.py(0), y0);
    for (size_t i = 1; i < line.rows(); ++i) {
        int x1, y1;
        const bool have1 = truncate(line.px(i), x1) && truncate(line.py(i), y1);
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
