#include "os/media_module.h"

#include "core/logging.h"
#include "os/camera.h"
#include "os/video_frames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QSet>
#include <QTimer>

#include <dlfcn.h>
#include <malloc.h>
#include <sys/mman.h>

namespace kestrum::platform::media {

namespace {

// The module sits in the folder of this library.
QString moduleFolder()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void *>(&moduleFolder), &info) == 0 || !info.dli_fname)
        return {};
    return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
}

// A mapping of /proc/self/maps: its addresses, whether it is the image of
// a file, and the file.
struct Mapping {
    quintptr start = 0;
    quintptr end = 0;
    QByteArray file;
};

QList<Mapping> fileMappings()
{
    QList<Mapping> found;
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return found;
    // "start-end perms offset device inode path"
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 6 || !parts.at(5).startsWith('/'))
            continue;
        const QList<QByteArray> range = parts.at(0).split('-');
        if (range.size() != 2)
            continue;
        found.append({range.at(0).toULongLong(nullptr, 16), range.at(1).toULongLong(nullptr, 16), parts.at(5)});
    }
    return found;
}

// The files mapped before the module loaded: what the stack brings is what
// is mapped beside them later.
QSet<QByteArray> &filesBeforeModule()
{
    static QSet<QByteArray> files;
    return files;
}

struct Users {
    int clips = 0;
    bool camera = false;
};

Users &users()
{
    static Users count;
    return count;
}

// The read-only mappings of library files that the media stack brought
// and that hold no page of their own (no page written since the load): the
// mappings whose pages may leave the resident memory and come back from
// the files. Pages the loader wrote (relocations, even where they are
// read-only now) count as the process's own and rule their mapping out.
QList<Mapping> cleanStackMappings()
{
    QList<Mapping> found;
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return found;
    const QSet<QByteArray> &before = filesBeforeModule();
    Mapping current;
    bool candidate = false;
    const auto close = [&] {
        if (candidate)
            found.append(current);
        candidate = false;
    };
    // A mapping's line ("start-end perms offset device inode path"), then
    // its "Key: value kB" lines.
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const qsizetype colon = line.indexOf(':');
        const qsizetype space = line.indexOf(' ');
        if (colon < 0 || (space >= 0 && space < colon)) {
            close();
            const QList<QByteArray> parts = line.simplified().split(' ');
            const QList<QByteArray> range = parts.value(0).split('-');
            if (parts.size() < 6 || range.size() != 2 || !parts.at(5).startsWith('/'))
                continue;
            current = {range.at(0).toULongLong(nullptr, 16), range.at(1).toULongLong(nullptr, 16), parts.at(5)};
            candidate = !parts.at(1).contains('w') && current.file.contains(".so") && !before.contains(current.file);
        } else if (candidate && line.startsWith("Anonymous:")) {
            candidate = line.mid(colon + 1).trimmed().startsWith("0 ");
        }
    }
    close();
    return found;
}

// The heap the stack freed goes back to the system, and the pages of the
// libraries it brought leave the resident memory (read again from their
// files when they run again). Pages a library wrote to stay: without swap
// the system keeps them.
void releaseStack()
{
    if (users().clips > 0 || users().camera)
        return;
    malloc_trim(0);
    // Pages shared with other programs stay resident for a page-out; the
    // clean read-only ones are dropped from this process's map instead.
    for (const Mapping &mapping : cleanStackMappings())
        madvise(reinterpret_cast<void *>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED);
}

// One entry of the module, loading it on the first call (once: a module
// that failed to load is not tried again).
QFunctionPointer entry(const char *name)
{
    static QLibrary *module = [] {
        for (const Mapping &mapping : fileMappings())
            filesBeforeModule().insert(mapping.file);
        auto *library = new QLibrary(moduleFolder() + QStringLiteral("/KestrumMedia"));
        if (!library->load())
            qCWarning(lcApp).noquote() << "the media module could not be loaded:" << library->errorString();
        return library;
    }();
    return module->isLoaded() ? module->resolve(name) : nullptr;
}

} // namespace

VideoFrames *videoFrames(QObject *parent)
{
    using Make = VideoFrames *(*)(QObject *);
    const auto make = reinterpret_cast<Make>(entry("kestrumMediaVideoFrames"));
    VideoFrames *frames = make ? make(parent) : nullptr;
    if (!frames)
        return nullptr;
    ++users().clips;
    QObject::connect(frames, &QObject::destroyed, [] {
        --users().clips;
        // The clip's player and its decoder go with its children, after
        // this signal: the release waits for them.
        QTimer::singleShot(0, QCoreApplication::instance(), releaseStack);
    });
    return frames;
}

std::unique_ptr<Camera> camera()
{
    using Make = Camera *(*)();
    // A camera, once asked for, keeps the stack for the session.
    users().camera = true;
    const auto make = reinterpret_cast<Make>(entry("kestrumMediaCamera"));
    return std::unique_ptr<Camera>(make ? make() : nullptr);
}

} // namespace kestrum::platform::media
