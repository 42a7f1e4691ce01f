// The data store read in worker threads from the moment the program finds it, so that
// the window has its map and its lines long before a user can use them: the map (a
// reduced first picture, then the whole map in all its sizes), the database table,
// and the line files (their folder watched, listed, every file read).
//
// Hand-over to the GUI thread. Nothing here uses the GUI toolkit. Every result is made
// by one worker and published once, under the loader's mutex; from then on no worker
// touches it. The GUI thread takes a result under the same mutex: it either waits for
// it (the first picture and the table, which the window's constructor needs) or takes
// it when it is there (the whole map). A pyramid never changes after it is built, so
// the shared pointer handed over is read without locks. The line files are handed over
// one by one by the LineReader (see there). A worker that has published something new
// for the GUI thread writes a byte into a pipe (Wakeup); the GUI thread watches the
// pipe in its event loop and takes what is new in its own handler.
#pragma once

#include "line_cache.h"
#include "map_pyramid.h"

#include <armadillo>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace mapview {

// A pipe that a worker writes a byte into when it has something for the GUI thread,
// and that the GUI thread watches and empties.
class Wakeup
{
public:
    Wakeup();
    ~Wakeup();
    Wakeup(const Wakeup&) = delete;
    Wakeup& operator=(const Wakeup&) = delete;
    int fd() const { return readEnd; } // to watch for reading; -1 when there is none
    void signal();                     // any thread
    void drain();                      // the watching thread
private:
    int readEnd = -1, writeEnd = -1;
};

// The map as the window keeps it: its size and the pyramid the canvas draws, the
// reduced first picture until the whole map is in. Empty when no map was loaded.
class MapImage
{
public:
    MapImage() = default;
    explicit MapImage(std::shared_ptr<const MapPyramid> p) : pyramid(std::move(p)) {}
    bool IsOk() const { return pyramid && !pyramid->empty(); }
    int GetWidth() const { return IsOk() ? pyramid->width() : 0; }
    int GetHeight() const { return IsOk() ? pyramid->height() : 0; }
    std::shared_ptr<const MapPyramid> pyramid;
};

class StoreLoader
{
public:
    // The store's files, as UTF-8 paths.
    struct Files {
        std::string map, database, lines;
    };
    // Those of a store folder (UTF-8), by the store's layout.
    static Files files_of(const std::string& store);
    // Starts reading. `lineThreads` workers read the line files (0: as many as there
    // are processors to spare).
    explicit StoreLoader(Files files, unsigned lineThreads = 0);
    // Stops every worker (decodes are cut short) and waits for them.
    ~StoreLoader();
    StoreLoader(const StoreLoader&) = delete;
    StoreLoader& operator=(const StoreLoader&) = delete;

    const Files& files() const { return paths; }
    // Written into by a worker whenever it has published something the GUI thread
    // takes when it is there: the whole map, the last line file read.
    Wakeup& wakeup() { return *wake; }

    // The first picture of the map: reduced for a large map, the whole map for a small
    // one. Waits for it. Failed for a file that is no JPEG or that the library gives up
    // on; Unsupported for a JPEG that only the toolkit's loader reads (CMYK).
    struct FirstMap {
        DecodeStatus status = DecodeStatus::Failed;
        std::shared_ptr<const MapPyramid> pyramid;
    };
    FirstMap first_map();
    // Starts building the whole map after a reduced first picture (in a worker that
    // gives way to the GUI thread); called once the window shows the first picture, so
    // that it does not compete with the window's start. Does nothing for a small map,
    // whose first picture is the whole map, or when it was started before.
    void start_whole_map();
    // The whole map once it is built, handed over once (nullptr before, and after).
    std::shared_ptr<const MapPyramid> take_whole_map();
    // Whether the whole map is still to come (to be started, being built, or not yet taken).
    bool whole_map_pending();

    // The database table (waits for it); false, and the table empty, when it failed.
    bool database(arma::mat& db);

    // The line files as a cache for the GUI thread: their folder watched, listed and
    // being read (read_line_folder). Waits for the listing; handed over once (nullptr
    // after).
    std::unique_ptr<LineCache> take_lines();

private:
    Files paths;
    unsigned lineThreads;
    std::shared_ptr<Wakeup> wake; // shared with the line reader, which may outlive the loader
    std::atomic<bool> cancel{false};

    std::mutex mutex;
    std::condition_variable ready;
    bool firstDone = false, wholeDone = false, databaseDone = false, linesDone = false;
    FirstMap first;
    std::shared_ptr<const MapPyramid> whole;
    bool databaseOk = false;
    arma::mat table;
    std::unique_ptr<LineCache> lineCache;

    std::vector<std::thread> threads; // joined by the destructor
    std::thread wholeThread;          // started by the GUI thread, under the mutex

    void read_map();
    void read_whole_map();
    void read_database();
    void read_lines();
    template <class F> void publish(F f);
};

// The loader of the data store in the working directory ("ZNT_SKLAD"), begun when the
// program starts (before the toolkit) when the folder is there; taken over once by the
// window that finds the same store (nullptr otherwise).
void start_reading_working_directory_store();
std::shared_ptr<StoreLoader> take_early_loader(const std::string& store);

} // namespace mapview
