/*
 * Reads a store's map, database table and line files in worker threads and hands each result to
 * the GUI thread. The constructor starts one thread each for the line files, the map's first
 * picture and the table. Each worker publishes its result once under the mutex and then wakes
 * every waiter on the condition variable. The GUI thread's getters either wait for a done flag or
 * move the result out, so most results are handed over once. The whole map is built on a later
 * thread that start_whole_map begins only after the first picture is published; it writes to the
 * pipe when it is done.
 */
#include "store_loader.h"

#include "datastore.h"
#include "paths.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace mapview {

// ---- the pipe -----------------------------------------------------------------------

Wakeup::Wakeup()
{
    int fds[2];
    // Non-blocking ends keep signal from blocking on a full pipe and let drain stop once the pipe
    // is empty. When pipe2 fails both ends stay -1, and signal and drain do nothing.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) == 0) {
        readEnd = fds[0];
        writeEnd = fds[1];
    }
}

Wakeup::~Wakeup()
{
    if (readEnd >= 0)
        ::close(readEnd);
    if (writeEnd >= 0)
        ::close(writeEnd);
}

void Wakeup::signal()
{
    if (writeEnd < 0)
        return;
    const char byte = 1;
    // A full pipe already holds a signal that has not been taken.
    while (::write(writeEnd, &byte, 1) < 0 && errno == EINTR) {
    }
}

void Wakeup::drain()
{
    if (readEnd < 0)
        return;
    char buf[64];
    // Reads until read returns -1 (EAGAIN on an empty pipe) or 0.
    while (::read(readEnd, buf, sizeof buf) > 0) {
    }
}

// ---- the loader ---------------------------------------------------------------------

StoreLoader::Files StoreLoader::files_of(const std::string& store)
{
    using namespace datastore;
    return {store + "/" + kImagesFolder + "/" + kMapFile, store + "/" + kDatabaseFile, store + "/" + kLinesFolder};
}

StoreLoader::StoreLoader(Files files, unsigned readers)
    : paths(std::move(files)), lineThreads(readers), wake(std::make_shared<Wakeup>())
{
    if (lineThreads == 0) {
        // The GUI thread and the map's first decode keep two processors busy.
        const unsigned cpus = std::max(1u, std::thread::hardware_concurrency());
        // Eight processors give 6 line readers; three or fewer give 1.
        lineThreads = cpus > 3 ? cpus - 2 : 1;
    }
    // The workers start only here, after every member they use has been initialised.
    threads.emplace_back(&StoreLoader::read_lines, this);
    threads.emplace_back(&StoreLoader::read_map, this);
    threads.emplace_back(&StoreLoader::read_database, this);
}

StoreLoader::~StoreLoader()
{
    // The decodes and pyramid builds watch this flag and stop early.
    cancel.store(true);
    for (std::thread& t : threads)
        t.join();
    // wholeThread is moved out under the mutex because start_whole_map writes it under the mutex.
    // It is joined outside the lock, because that worker takes the mutex to publish and would
    // never finish if the lock were held.
    std::thread whole;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        whole = std::move(wholeThread);
    }
    if (whole.joinable())
        whole.join();
    // The cache is moved out under the mutex but destroyed after the lock is released.
    std::unique_ptr<LineCache> lines;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        lines = std::move(lineCache);
    }
    lines.reset(); // its reader stops its workers
}

template <class F> void StoreLoader::publish(F f)
{
    {
        const std::lock_guard<std::mutex> lock(mutex);
        f();
    }
    // The waiters are notified after the lock is released, so they can take the mutex as soon as
    // they wake.
    ready.notify_all();
}

void StoreLoader::read_map()
{
    FirstMap result;
    try {
        int width = 0, height = 0;
        result.status = read_jpeg_size(paths.map, width, height);
        // The denominator depends only on the width. A value of 1 means the map is small enough to
        // decode whole at once.
        const int denom = result.status == DecodeStatus::Ok ? preview_denominator(width) : 1;
        if (result.status == DecodeStatus::Ok && denom > 1) {
            // The reduced picture, in a fraction of the time of the whole map, which
            // follows once the window shows it (start_whole_map).
            RgbImage reduced;
            result.status = decode_rgb(paths.map, denom, reduced, cancel);
            if (result.status == DecodeStatus::Ok) {
                int level = 0;
                // The level is the smallest with 2^level >= denom: denom 8 gives level 3, and so
                // does denom 6.
                while ((1 << level) < denom)
                    ++level;
                auto p = std::make_shared<MapPyramid>(MapPyramid::preview(std::move(reduced), level, width, height));
                // A reduced picture that produces an empty pyramid counts as a failed load.
                if (p->empty())
                    result.status = DecodeStatus::Failed;
                result.pyramid = std::move(p);
            }
        } else if (result.status == DecodeStatus::Ok) {
            RgbImage full;
            result.status = decode_rgb(paths.map, 1, full, cancel);
            if (result.status == DecodeStatus::Ok)
                result.pyramid = std::make_shared<MapPyramid>(MapPyramid::from_rgb(std::move(full), &cancel));
        }
    } catch (...) {
        // Resetting drops any partial pyramid; a default FirstMap has the status Failed.
        result = FirstMap(); // out of memory: the map failed to load
    }
    publish([&] {
        // When the first picture failed, or is already the complete map, there is no whole map to
        // build. Setting wholeDone makes start_whole_map do nothing and whole_map_pending return
        // false.
        if (result.status != DecodeStatus::Ok || result.pyramid->complete())
            wholeDone = true; // nothing more of this map will come
        first = std::move(result);
        firstDone = true;
    });
}

void StoreLoader::start_whole_map()
{
    const std::lock_guard<std::mutex> lock(mutex);
    // Starts at most one whole-map thread, and only after a reduced first picture.
    if (!firstDone || wholeDone || wholeThread.joinable())
        return;
    wholeThread = std::thread(&StoreLoader::read_whole_map, this);
}

void StoreLoader::read_whole_map()
{
    yield_to_foreground(); // the first picture and the window come first
    std::shared_ptr<const MapPyramid> p;
    try {
        PlanarImage planes;
        DecodeStatus status = decode_planes(paths.map, planes, cancel);
        if (status == DecodeStatus::Ok) {
            p = std::make_shared<MapPyramid>(MapPyramid::from_planes(std::move(planes), &cancel));
        } else if (status == DecodeStatus::Unsupported) {
            RgbImage full;
            if (decode_rgb(paths.map, 1, full, cancel) == DecodeStatus::Ok)
                p = std::make_shared<MapPyramid>(MapPyramid::from_rgb(std::move(full), &cancel));
        }
        // An incomplete pyramid means the build was cancelled, and it is not published.
        if (p && !p->complete())
            p.reset(); // cut short
    } catch (...) {
        p.reset(); // out of memory: the first picture stays
    }
    publish([&] {
        whole = std::move(p);
        wholeDone = true;
    });
    // The pipe is written after publishing, so the GUI thread finds whole already set when it
    // wakes.
    wake->signal();
}

void StoreLoader::read_database()
{
    arma::mat db;
    bool ok = false;
    try {
        ok = datastore::load_database(db, paths.database);
    } catch (...) {
        ok = false;
        db.reset();
    }
    publish([&] {
        table = std::move(db);
        databaseOk = ok;
        databaseDone = true;
    });
}

void StoreLoader::read_lines()
{
    std::unique_ptr<LineCache> cache;
    try {
        std::shared_ptr<Wakeup> w = wake;
        // The callback holds its own copy of the shared Wakeup, so it still has a valid pipe if
        // the line reader outlives the loader.
        cache = std::make_unique<LineCache>(read_line_folder(paths.lines, lineThreads, [w] { w->signal(); }));
    } catch (...) {
        cache = std::make_unique<LineCache>(); // out of memory: no line file
    }
    publish([&] {
        lineCache = std::move(cache);
        linesDone = true;
    });
}

StoreLoader::FirstMap StoreLoader::first_map()
{
    std::unique_lock<std::mutex> lock(mutex);
    ready.wait(lock, [&] { return firstDone; });
    return first;
}

std::shared_ptr<const MapPyramid> StoreLoader::take_whole_map()
{
    const std::lock_guard<std::mutex> lock(mutex);
    // Moving the pointer out leaves it null, so later calls return nullptr, and whole_map_pending
    // turns false once wholeDone is set.
    return std::move(whole);
}

bool StoreLoader::whole_map_pending()
{
    const std::lock_guard<std::mutex> lock(mutex);
    return !wholeDone || whole;
}

bool StoreLoader::database(arma::mat& db)
{
    std::unique_lock<std::mutex> lock(mutex);
    ready.wait(lock, [&] { return databaseDone; });
    // The table is copied, not moved, so database can be called again with the same result.
    db = table;
    return databaseOk;
}

std::unique_ptr<LineCache> StoreLoader::take_lines()
{
    std::unique_lock<std::mutex> lock(mutex);
    ready.wait(lock, [&] { return linesDone; });
    return std::move(lineCache);
}

namespace {

struct Early {
    std::mutex mutex;
    std::string store;
    std::shared_ptr<StoreLoader> loader;
};

Early& early()
{
    // A function-local static is initialised once, on first use, even when several threads call at
    // once.
    static Early e;
    return e;
}

} // namespace

void start_reading_working_directory_store()
{
    // When the working directory's path does not fit in this buffer, no early loader is started.
    char cwd[4096];
    struct stat st;
    if (!::getcwd(cwd, sizeof cwd))
        return;
    const std::string store = std::string(cwd) + "/" + datastore::kStoreFolder;
    if (::stat(store.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return;
    // The loader, and with it its threads, starts before the lock is taken. Only storing it needs
    // the lock.
    auto loader = std::make_shared<StoreLoader>(StoreLoader::files_of(store));
    Early& e = early();
    const std::lock_guard<std::mutex> lock(e.mutex);
    e.store = store;
    e.loader = std::move(loader);
}

std::shared_ptr<StoreLoader> take_early_loader(const std::string& store)
{
    Early& e = early();
    const std::lock_guard<std::mutex> lock(e.mutex);
    // The store path must match the early loader's path exactly, as a string.
    if (!e.loader || e.store != store)
        return nullptr;
    return std::move(e.loader);
}

} // namespace mapview
