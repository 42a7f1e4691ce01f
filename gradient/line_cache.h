// The watercourse lines as the map canvas uses them: each line file's map coordinates
// (columns 1 and 2), kept compactly between uses and read again only when the file's
// modification time or size has changed; the line files read in worker threads from
// the start of the program; and the pick of the line nearest to a click.
#pragma once

#include <wx/gdicmn.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace mapview {

// One line file's map coordinates, one entry per row of the file, and where they lie
// in map pixels. The coordinates of a data-store file are decimals of a few places:
// they are kept as whole numbers of the file's last decimal place, 4 bytes each, from
// which the very numbers the file spells come back exactly. Coordinates that cannot be
// kept so (more places, exponents, values that are not finite...) are kept as doubles.
class LineTrace
{
public:
    size_t rows() const { return (fixed ? fixedRows.size() : doubleRows.size()) / 2; }
    double easting(size_t i) const
    {
        return fixed ? static_cast<double>(baseE + fixedRows[2 * i]) / unit : doubleRows[2 * i];
    }
    double northing(size_t i) const
    {
        return fixed ? static_cast<double>(baseN + fixedRows[2 * i + 1]) / unit : doubleRows[2 * i + 1];
    }
    // The map pixel of row i (the map transform of its coordinates).
    double px(size_t i) const;
    double py(size_t i) const;
    // Whether the rows are kept as whole numbers (4 bytes a coordinate).
    bool compact() const { return fixed; }

    // Bounding box in map pixels of the rows whose pixel coordinates are finite
    // (hasBox false when none is).
    bool hasBox = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    // Rows from doubles (a matrix's columns 1 and 2, `stride` apart).
    void assign_rows(size_t n, const double* easting, const double* northing, size_t stride);
    // Rows from the decimals of a file: mantissa / 10^decimals for each coordinate. Kept
    // compactly when they allow it, else as doubles.
    void assign_decimals(const std::vector<int64_t>& mE, const std::vector<int8_t>& dE, const std::vector<int64_t>& mN,
                         const std::vector<int8_t>& dN);

private:
    bool fixed = false;
    double unit = 1;            // 10^decimals
    int64_t baseE = 0, baseN = 0;
    std::vector<int32_t> fixedRows; // compact rows: easting, northing offsets in turn ((base + offset) / unit)
    std::vector<double> doubleRows; // rows as doubles: easting, northing in turn
    void find_box();
};

enum class LineStatus {
    Ok,           // loaded, at least three columns
    LoadFailed,   // missing, unreadable, or rejected by the table loader
    TooFewColumns // loaded, but fewer than three columns (nothing to draw or pick)
};

// Reads a line file as the table loader does (automatic format detection). Plain
// blank-separated text, which is what the data store holds, is read by a parser of its
// own with the table reader's number parser; everything else goes to the table loader.
LineStatus read_line_file(const std::string& path, LineTrace& out);

// What a file looked like when it was read: the cache reads it again when this changes.
struct FileStamp {
    bool exists = false;
    bool regular = false; // a plain file, no link
    bool file = false;    // what it names is a plain file (links followed)
    int64_t mtimeNs = 0;
    int64_t size = 0;
    uint64_t inode = 0;
    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && mtimeNs == o.mtimeNs && size == o.size && inode == o.inode;
    }
};
FileStamp stamp_of(const std::string& path);

// One file as read: its stamp (taken before reading), status and line.
struct ReadLine {
    FileStamp stamp;
    LineStatus status = LineStatus::LoadFailed;
    LineTrace trace;
};
ReadLine read_line(const std::string& path);

// What the pick looks at first for each file, kept for all the files in one array (a
// pick over thousands of files then touches little memory): whether the line can be
// picked at all (loaded, two rows or more, a box), its box in map pixels, and whether
// the file is a plain file (a link's target may change unseen).
struct LineSummary {
    bool pickable = false;   // also what a drawing of all lines draws
    bool plainFile = false;
    bool loadFailed = true;  // missing, unreadable, or no table
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    static LineSummary of(const ReadLine& r);
};

// Lets the calling thread give way to the others of the program (the GUI thread above
// all) where they compete for a processor: work in the background uses what is spare.
void yield_to_foreground();

// Reads a list of line files in worker threads of its own, each file once, into a
// place for each file: the reader's own (handed over by take) or one of the caller's.
// A file that no worker has begun is read by the thread that asks for it, one that a
// worker is reading is waited for, so asking never takes longer than reading.
//
// Hand-over: each file has a state (waiting, being read, read, taken) changed only by
// atomic exchange. The thread that moves a file from waiting to being read is the only
// one that writes its place, and publishes it by setting the state to read (a release
// store, under the mutex for those who wait). Another thread reads the place only
// after it has seen that state (acquire): from then on no worker touches it. So no
// place is ever used by two threads at once.
class LineReader
{
public:
    // Starts `threads` workers (at least one) over the files in list order, the results
    // kept here. `done` is called once, by the thread that read the last file (any
    // thread: it must not use the GUI toolkit).
    LineReader(std::vector<std::string> paths, unsigned threads, std::function<void()> done = {});
    // The same, each file read into the caller's place `into[i]`, which must outlive
    // the reader.
    LineReader(std::vector<std::string> paths, std::vector<ReadLine*> into, unsigned threads,
               std::function<void()> done = {});
    // Stops the workers (a file being read is finished) and waits for them.
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    const std::vector<std::string>& paths() const { return files; }
    // Has file i read: reads it here when no worker has begun it, else waits for it.
    // Its place may be read by this thread afterwards.
    void wait_for(size_t i);
    // Whether file i has been read (its place may then be read by this thread).
    bool is_read(size_t i) const { return states[i].load(std::memory_order_acquire) >= Read; }
    // The summary of file i, once it has been read.
    const LineSummary& summary(size_t i) const { return summaries[i]; }
    // The file's reading from the reader's own place, handed over once; a second take
    // of the same index reads the file again, here.
    ReadLine take(size_t i);
    // Reads here, from the end of the list, every file that no worker has begun, then
    // waits until every file is read.
    void finish();
    // Whether every file has been read.
    bool done() const { return remaining.load(std::memory_order_acquire) == 0; }

private:
    enum State : uint8_t { Waiting, Reading, Read, Taken };
    std::vector<std::string> files;
    std::unique_ptr<std::atomic<uint8_t>[]> states;
    std::vector<ReadLine> own;
    std::vector<ReadLine*> places;
    std::vector<LineSummary> summaries;
    std::atomic<size_t> next{0};
    std::atomic<size_t> remaining;
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::condition_variable readCv;
    std::function<void()> whenDone;
    std::vector<std::thread> workers;

    void start(unsigned threads);
    bool claim(size_t i);
    void read_here(size_t i);
    void work();
};

// A watch on a folder for LineCache::adopt_watch, begun before its files are read so
// that no change after their reading is missed: an inotify descriptor, or -1 when the
// folder cannot be watched (a network file system, say).
int start_watch(const std::string& folder);

// The line files keyed by path, each checked against the file system at every use:
// a file is read again when its modification time or size has changed.
//
// Asking the file system for the time and size of thousands of files costs several
// milliseconds per use, so the folder of the line files is watched: the file system
// names every file changed in it, and only those are asked again. Files outside the
// watched folder, links, and every file when the folder cannot be watched (a network
// file system, or the folder removed) are asked at every use.
//
// The first reading of the files of a LineReader comes from the reader. The cache
// itself belongs to one thread (the GUI thread).
class LineCache
{
public:
    LineCache() = default;
    ~LineCache();
    LineCache(const LineCache&) = delete;
    LineCache& operator=(const LineCache&) = delete;
    // A cache made in one thread may be handed to another, which then owns it alone.
    LineCache(LineCache&& o) noexcept;
    LineCache& operator=(LineCache&& o) noexcept;

    // Watches a folder (at most one).
    void watch(const std::string& folder);
    // Takes over a watch already made on a folder (an inotify descriptor, or -1): the
    // changes reported since it was made count.
    void adopt_watch(int fd, const std::string& folder);
    bool watching() const { return watchFd >= 0; }
    // Takes in the changes the file system reported; call at the start of each use.
    void sync();

    // Adds the files (to an empty cache, in this order: slot i is file i) and has them
    // read by `threads` workers into the cache's own places; a file's first use takes
    // what its worker read, or waits for it, or reads it here when no worker has begun.
    // `done` as for LineReader.
    void read_in_background(std::vector<std::string> paths, unsigned threads, std::function<void()> done = {});
    // Whether every file read in the background has been read.
    bool reader_done() const { return !reader || reader->done(); }
    // Has every file read in the background read (reading here what no worker has begun).
    void finish_reading();

    // A file's place in the cache, the same for the cache's life.
    size_t slot(const std::string& path);
    size_t size() const { return count; }
    const std::string& path(size_t slot) const { return entry(slot).path; }
    // The file's line, parsed again only when its modification time or size changed
    // (a missing file is looked for again at every use). nullptr unless status is Ok.
    const LineTrace* get(size_t slot, LineStatus* status = nullptr);
    // The file's summary, checked as get() checks the file; a file read in the background
    // and unchanged since is taken in without its line being touched.
    const LineSummary& summary(size_t slot);
    const LineTrace* get(const std::string& path, LineStatus* status = nullptr) { return get(slot(path), status); }

    // Changes whenever an entry is read again or a file appears or disappears.
    uint64_t generation() const { return gen; }
    // Number of file reads so far, the reader's included (for tests and measurements).
    uint64_t reads() const { return nReads; }

private:
    struct Entry {
        std::string path;
        ReadLine line; // stamp, status and line as last read
    };
    // The state of each slot, in one array (a pick over all files touches it all):
    enum : uint8_t {
        Fresh = 1,      // never checked yet
        FromReader = 2, // its first reading is the reader's, written into the entry's line
        Direct = 4,     // its path names a file directly in the watched folder
        Watched = 8,    // a plain file directly in the watched folder
        Dirty = 16      // the file system reported a change since the last check
    };
    std::vector<uint8_t> flags;
    std::vector<LineSummary> summaries; // of each slot's line as last read
    // The entries, in blocks that never move (the reader writes into them): thousands of
    // files make a few allocations.
    static const size_t kBlock = 1024;
    std::vector<std::unique_ptr<Entry[]>> blocks;
    size_t count = 0;
    Entry& entry(size_t slot) { return blocks[slot / kBlock][slot % kBlock]; }
    const Entry& entry(size_t slot) const { return blocks[slot / kBlock][slot % kBlock]; }
    std::unordered_map<std::string_view, size_t> slots; // keys are the entries' paths
    std::unique_ptr<LineReader> reader; // writes into entries: ended before them
    uint64_t gen = 1;
    uint64_t nReads = 0;
    int watchFd = -1;
    std::string watchedFolder; // with a trailing separator
    void stop_watching();
    bool watchable(size_t slot, const FileStamp& stamp) const;
    bool directly_in_folder(const std::string& path) const;
};

// The line files of a folder, ready for a cache: the folder watched (before anything is
// read), listed, and every file being read by `threads` workers; the cache holds the
// files in listing order (slot i is file i). `done` as for LineReader. Needs no GUI
// toolkit.
LineCache read_line_folder(const std::string& folder, unsigned threads, std::function<void()> done = {});

// The pick: among the files in list order, the one with the row (every row but a
// file's last) whose pick position (int)(px * fit * step), (int)(py * fit * step) has
// the smallest sum | |X| - P.x | + | |Y| - P.y |; the sum must stay below 9999 * 9999,
// and on equal sums the file listed first wins. Files that cannot be loaded or have
// fewer than three columns are skipped. `files` are the cache slots of the files in
// list order; cache.sync() is called first. Returns the index into files, or -1 when
// no row qualifies (also for an empty list and for a fit factor of 0, that is no map).
int find_nearest(LineCache& cache, const std::vector<size_t>& files, const wxPoint& p, double fit, int step);

// The same by the letter, without a cache and without skipping any row's arithmetic:
// for tests of find_nearest.
int find_nearest_plain(const std::vector<const LineTrace*>& lines, const wxPoint& p, double fit, int step);

// Polylines of a line for drawing at logical coordinates ((int) px, (int) py): the runs
// of consecutive rows whose segments may touch the rectangle `view` (logical units),
// consecutive equal points merged. Rows that do not fit into int break a run.
void visible_runs(const LineTrace& line, const wxRect& view, std::vector<std::vector<wxPoint>>& runs);

} // namespace mapview
