// The watercourse lines as the map canvas uses them: each line file read into map
// pixels (columns 1 and 2 through the map transform), kept between uses and read again
// only when the file's modification time or size has changed; and the pick of the line
// nearest to a click.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mapview {

// One line file in map pixels, one entry per row of the file.
struct LineTrace {
    std::vector<double> px, py;
    // Bounding box of the rows whose pixel coordinates are finite (empty when none is).
    bool hasBox = false;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;

    size_t rows() const { return px.size(); }
    // Fills px, py and the box from a matrix's columns 1 and 2 (at least three columns).
    void assign_rows(size_t n, const double* easting, const double* northing, size_t stride);
};

enum class LineStatus {
    Ok,           // loaded, at least three columns
    LoadFailed,   // missing, unreadable, or rejected by the table loader
    TooFewColumns // loaded, but fewer than three columns (nothing to draw or pick)
};

// Reads a line file as the table loader does (automatic format detection). Plain
// blank-separated decimal text, which is what the data store holds, is read by a
// parser of its own that gives the same numbers; everything else goes to the loader.
LineStatus read_line_file(const std::string& path, LineTrace& out);

// The line files keyed by path, each checked against the file system at every use:
// a file is read again when its modification time or size has changed.
//
// Asking the file system for the time and size of thousands of files costs several
// milliseconds per use, so the folder of the line files is watched: the file system
// names every file changed in it, and only those are asked again. Files outside the
// watched folder, links, and every file when the folder cannot be watched (a network
// file system, or the folder removed) are asked at every use.
class LineCache
{
public:
    LineCache() = default;
    ~LineCache();
    LineCache(const LineCache&) = delete;
    LineCache& operator=(const LineCache&) = delete;

    // Watches a folder (at most one).
    void watch(const std::string& folder);
    bool watching() const { return watchFd >= 0; }
    // Takes in the changes the file system reported; call at the start of each use.
    void sync();

    // A file's place in the cache, the same for the cache's life.
    size_t slot(const std::string& path);
    // The file's line, parsed again only when its modification time or size changed
    // (a missing file is looked for again at every use). nullptr unless status is Ok.
    const LineTrace* get(size_t slot, LineStatus* status = nullptr);
    const LineTrace* get(const std::string& path, LineStatus* status = nullptr) { return get(slot(path), status); }

    // Changes whenever an entry is read again or a file appears or disappears.
    uint64_t generation() const { return gen; }
    // Number of file reads so far (for tests and measurements).
    uint64_t reads() const { return nReads; }

private:
    struct Entry {
        std::string path;
        bool fresh = true;    // never checked yet
        bool watched = false; // a plain file directly in the watched folder
        bool dirty = false;   // the file system reported a change since the last check
        bool exists = false;
        int64_t mtimeNs = 0;
        int64_t size = 0;
        uint64_t inode = 0;
        LineStatus status = LineStatus::LoadFailed;
        LineTrace trace;
    };
    std::vector<std::unique_ptr<Entry>> entries;
    std::unordered_map<std::string, size_t> slots;
    uint64_t gen = 1;
    uint64_t nReads = 0;
    int watchFd = -1;
    std::string watchedFolder; // with a trailing separator
    void stop_watching();
};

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
