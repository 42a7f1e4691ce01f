#include "line_cache.h"

#include "map_view.h"
#include "numparse.h"
#include "paths.h"
#include "table_io.h"
#include "text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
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
    fixedRows = std::vector<int32_t>();
    doubleRows.resize(2 * n);
    for (size_t i = 0; i < n; ++i) {
        doubleRows[2 * i] = easting[i * stride];
        doubleRows[2 * i + 1] = northing[i * stride];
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

// A base for whole numbers from which each lies within 32 bits; false when they spread
// too far for that.
bool offset_base(const std::vector<int64_t>& v, int64_t& base)
{
    base = 0;
    if (v.empty())
        return true;
    const auto mm = std::minmax_element(v.begin(), v.end());
    if (*mm.second - *mm.first > int64_t(0xFFFFFFFE))
        return false;
    base = *mm.first + (*mm.second - *mm.first) / 2;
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
            offset_base(e, baseE) && offset_base(n, baseN);
    if (fixed) {
        unit = std::pow(10.0, decimals); // exact up to 10^22
        doubleRows = std::vector<double>();
        fixedRows.resize(2 * e.size());
        for (size_t i = 0; i < e.size(); ++i) {
            fixedRows[2 * i] = static_cast<int32_t>(e[i] - baseE);
            fixedRows[2 * i + 1] = static_cast<int32_t>(n[i] - baseN);
        }
    } else {
        // Every mantissa and 10^decimals are exact doubles here: the quotient is the
        // number the text spells, correctly rounded.
        fixedRows = std::vector<int32_t>();
        doubleRows.resize(2 * mE.size());
        for (size_t i = 0; i < mE.size(); ++i) {
            doubleRows[2 * i] = static_cast<double>(mE[i]) / std::pow(10.0, dE[i]);
            doubleRows[2 * i + 1] = static_cast<double>(mN[i]) / std::pow(10.0, dN[i]);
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
            // Every field must be a number for the table reader. A plain decimal is one
            // by its look alone, read in one pass; the coordinates are kept as decimals
            // while each is a plain decimal of an exact mantissa.
            const bool coordinate = field == 1 || field == 2;
            const bool keep = coordinate && decimalsOnly;
            const char* q = keep ? scan_plain(p, end, &m[field], &d[field]) : scan_plain(p, end);
            if (q && (!keep || (m[field] < kExact && m[field] > -kExact))) {
                p = q;
                ++field;
                continue;
            }
            const char* t = p;
            while (p < end && *p != ' ' && *p != '\t' && *p != '\n')
                ++p;
            double v;
            if (!parse_number(t, p, v))
                return Plain::NotPlain;
            decimalsOnly = decimalsOnly && !coordinate;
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

namespace {

// A file's line from its text.
LineStatus parse_line_text(const std::string& text, LineTrace& out)
{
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

// A plain file's content, its size known (it may have changed since): open, read, close.
bool read_sized(const std::string& path, int64_t size, std::string& text)
{
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    text.resize(static_cast<size_t>(std::max<int64_t>(size, 0)) + 1);
    size_t got = 0;
    bool ok = true;
    for (;;) {
        if (got == text.size())
            text.resize(text.size() * 2);
        const ssize_t n = ::read(fd, &text[got], text.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(ok ? got : 0);
    return ok;
}

} // namespace

LineStatus read_line_file(const std::string& path, LineTrace& out)
{
    out = LineTrace();
    thread_local std::string text; // one buffer a thread, for thousands of files
    if (!read_file(path, text))
        return LineStatus::LoadFailed;
    return parse_line_text(text, out);
}

FileStamp stamp_of(const std::string& path)
{
    // The link itself first: for a plain file that is all there is to ask.
    FileStamp s;
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return s;
    s.regular = S_ISREG(st.st_mode);
    if (!s.regular && ::stat(path.c_str(), &st) != 0)
        return FileStamp(); // a link to nothing
    s.exists = true;
    s.file = S_ISREG(st.st_mode);
    s.mtimeNs = mtime_ns(st);
    s.size = static_cast<int64_t>(st.st_size);
    s.inode = static_cast<uint64_t>(st.st_ino);
    return s;
}

namespace {

// The line of a file as it was just asked (stamp).
LineStatus read_stamped(const std::string& path, const FileStamp& stamp, LineTrace& out)
{
    out = LineTrace();
    thread_local std::string text;
    if (!stamp.file || !read_sized(path, stamp.size, text))
        return LineStatus::LoadFailed;
    return parse_line_text(text, out);
}

} // namespace

LineSummary LineSummary::of(const ReadLine& r)
{
    LineSummary s;
    const LineTrace& t = r.trace;
    s.pickable = r.stamp.exists && r.status == LineStatus::Ok && t.rows() >= 2 && t.hasBox;
    s.plainFile = r.stamp.exists && r.stamp.regular;
    s.loadFailed = !r.stamp.exists || r.status == LineStatus::LoadFailed;
    s.minX = t.minX;
    s.maxX = t.maxX;
    s.minY = t.minY;
    s.maxY = t.maxY;
    return s;
}

ReadLine read_line(const std::string& path)
{
    ReadLine r;
    r.stamp = stamp_of(path);
    r.status = read_stamped(path, r.stamp, r.trace);
    return r;
}

// ---- reading in worker threads ------------------------------------------------------

LineReader::LineReader(std::vector<std::string> paths, unsigned threads, std::function<void()> done)
    : files(std::move(paths)), states(new std::atomic<uint8_t>[files.size()]), own(files.size()),
      summaries(files.size()), remaining(files.size()), whenDone(std::move(done))
{
    for (ReadLine& r : own)
        places.push_back(&r);
    start(threads);
}

LineReader::LineReader(std::vector<std::string> paths, std::vector<ReadLine*> into, unsigned threads,
                       std::function<void()> done)
    : files(std::move(paths)), states(new std::atomic<uint8_t>[files.size()]), places(std::move(into)),
      summaries(files.size()), remaining(files.size()), whenDone(std::move(done))
{
    places.resize(files.size(), nullptr);
    start(threads);
}

void LineReader::start(unsigned threads)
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
    ReadLine& place = *places[i];
    try {
        place = read_line(files[i]);
    } catch (...) {
        place = ReadLine(); // out of memory: the file counts as not loaded
        place.stamp = stamp_of(files[i]);
    }
    bool last;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        states[i].store(Read, std::memory_order_release);
        last = remaining.fetch_sub(1, std::memory_order_acq_rel) == 1;
    }
    readCv.notify_all();
    if (last && whenDone)
        whenDone();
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

void LineReader::wait_for(size_t i)
{
    if (is_read(i))
        return;
    if (claim(i)) {
        read_here(i);
        return;
    }
    std::unique_lock<std::mutex> lock(mutex);
    readCv.wait(lock, [&] { return states[i].load(std::memory_order_acquire) != Reading; });
}

ReadLine LineReader::take(size_t i)
{
    wait_for(i);
    uint8_t read = Read;
    if (own.empty() || !states[i].compare_exchange_strong(read, Taken, std::memory_order_acq_rel))
        return read_line(files[i]); // taken before (or no place of its own): read afresh
    return std::move(own[i]);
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

LineCache::~LineCache()
{
    reader.reset(); // its workers write into the entries
    stop_watching();
}

LineCache::LineCache(LineCache&& o) noexcept { *this = std::move(o); }

LineCache& LineCache::operator=(LineCache&& o) noexcept
{
    if (this == &o)
        return *this;
    reader.reset(); // before the entries it writes into go
    stop_watching();
    flags = std::move(o.flags);
    summaries = std::move(o.summaries);
    blocks = std::move(o.blocks);
    count = o.count;
    o.count = 0;
    slots = std::move(o.slots);
    reader = std::move(o.reader);
    gen = o.gen;
    nReads = o.nReads;
    watchFd = o.watchFd;
    watchedFolder = std::move(o.watchedFolder);
    o.watchFd = -1;
    return *this;
}

LineCache read_line_folder(const std::string& folder, unsigned threads, std::function<void()> done)
{
    LineCache cache;
    // The watch first: a file changed after its reading is then seen changed.
    cache.adopt_watch(start_watch(folder), folder);
    std::vector<std::string> files;
    for (const std::string& name : list_file_names(folder))
        files.push_back(folder + "/" + name);
    cache.read_in_background(std::move(files), threads, std::move(done));
    return cache;
}

void LineCache::stop_watching()
{
    if (watchFd >= 0)
        ::close(watchFd);
    watchFd = -1;
    for (uint8_t& f : flags)
        f &= static_cast<uint8_t>(~Watched);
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
    for (uint8_t& f : flags)
        f |= Dirty;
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
    for (size_t i = 0; i < count; ++i)
        flags[i] = static_cast<uint8_t>(directly_in_folder(entry(i).path) ? flags[i] | Direct : flags[i] & ~Direct);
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
                for (uint8_t& f : flags)
                    f |= Dirty;
            }
            if (ev->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
                stop_watching(); // from now on every file is asked at every use
                return;
            }
            if (ev->len > 0) {
                const auto it = slots.find(watchedFolder + ev->name);
                if (it != slots.end())
                    flags[it->second] |= Dirty;
            }
        }
    }
}

void LineCache::read_in_background(std::vector<std::string> paths, unsigned threads, std::function<void()> done)
{
    const bool empty = count == 0 && !reader;
    std::vector<ReadLine*> places;
    flags.reserve(flags.size() + paths.size());
    summaries.reserve(summaries.size() + paths.size());
    slots.reserve(slots.size() + paths.size());
    for (const std::string& path : paths) {
        const size_t i = slot(path);
        if (empty)
            flags[i] |= FromReader;
        places.push_back(&entry(i).line);
    }
    if (empty) // else the files are read when used
        reader = std::make_unique<LineReader>(std::move(paths), std::move(places), threads, std::move(done));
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
    if (count % kBlock == 0)
        blocks.push_back(std::make_unique<Entry[]>(kBlock));
    Entry& e = entry(count);
    e.path = path;
    flags.push_back(static_cast<uint8_t>(Fresh | (directly_in_folder(path) ? Direct : 0)));
    summaries.emplace_back();
    slots.emplace(std::string_view(e.path), count);
    return count++;
}

bool LineCache::directly_in_folder(const std::string& path) const
{
    return watchFd >= 0 && path.size() > watchedFolder.size() &&
           path.compare(0, watchedFolder.size(), watchedFolder) == 0 &&
           path.find('/', watchedFolder.size()) == std::string::npos;
}

bool LineCache::watchable(size_t slot, const FileStamp& stamp) const
{
    // A plain file directly in the watched folder need not be asked again until the
    // file system names it (a link's target may change elsewhere).
    return watchFd >= 0 && (flags[slot] & Direct) && stamp.exists && stamp.regular;
}

const LineSummary& LineCache::summary(size_t slot)
{
    uint8_t& f = flags.at(slot);
    if (!(f & (Fresh | Dirty)) && (f & Watched) && watchFd >= 0)
        return summaries[slot]; // unchanged since it was read
    if ((f & Fresh) && (f & FromReader) && !(f & Dirty) && watchFd >= 0 && (f & Direct) && reader->is_read(slot) &&
        reader->summary(slot).plainFile) {
        // Read by a worker, watched since, unchanged: taken in by its summary alone.
        f = static_cast<uint8_t>((f & ~Fresh) | Watched);
        summaries[slot] = reader->summary(slot);
        ++nReads;
        ++gen;
        return summaries[slot];
    }
    get(slot);
    return summaries[slot];
}

const LineTrace* LineCache::get(size_t slot, LineStatus* status)
{
    if (slot >= count)
        throw std::out_of_range("no such slot");
    Entry& e = entry(slot);
    uint8_t& f = flags[slot];
    bool fresh = f & Fresh;
    f &= static_cast<uint8_t>(~Fresh);
    bool check = true;
    if (fresh && (f & FromReader)) {
        // The first reading, written into the entry by a worker (or here, when none
        // has begun it). A change the file system reported since, or a file that is
        // not watched, is looked at at once.
        reader->wait_for(slot);
        if (!e.line.stamp.exists)
            e.line.status = LineStatus::LoadFailed;
        summaries[slot] = LineSummary::of(e.line);
        f = static_cast<uint8_t>(watchable(slot, e.line.stamp) ? f | Watched : f & ~Watched);
        ++nReads;
        ++gen;
        fresh = false;
        check = !(f & Watched) || (f & Dirty);
    } else if (!fresh && (f & Watched) && !(f & Dirty) && watchFd >= 0) {
        check = false; // unchanged since it was read
    }
    if (check) {
        f &= static_cast<uint8_t>(~Dirty);
        FileStamp& stamp = e.line.stamp;
        const FileStamp now = stamp_of(e.path);
        if (!now.exists) {
            if (fresh || stamp.exists) {
                e.line.status = LineStatus::LoadFailed;
                e.line.trace = LineTrace();
                ++gen;
            }
            stamp = now;
        } else if (!stamp.exists || !(now == stamp)) {
            stamp = now;
            e.line.status = read_stamped(e.path, now, e.line.trace);
            ++nReads;
            ++gen;
        } else {
            stamp.regular = now.regular;
        }
        summaries[slot] = LineSummary::of(e.line);
        f = static_cast<uint8_t>(watchable(slot, stamp) ? f | Watched : f & ~Watched);
    }
    if (status)
        *status = e.line.status;
    return e.line.status == LineStatus::Ok ? &e.line.trace : nullptr;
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
        const LineSummary& s = cache.summary(files[i]);
        if (!s.pickable)
            continue;
        // No row of this file can come closer than its box (the scale is monotone).
        const double gap = axis_gap(s.minX * fit * step, s.maxX * fit * step, p.x) +
                           axis_gap(s.minY * fit * step, s.maxY * fit * step, p.y);
        if (!(gap < static_cast<double>(best)))
            continue;
        const LineTrace* line = cache.get(files[i]);
        if (!line)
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
