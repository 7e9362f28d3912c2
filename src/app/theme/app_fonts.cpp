#include "app/theme/app_fonts.h"

#include "core/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QSaveFile>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace kestrum {

namespace {

bool g_registered = false;
// The registered fonts whose bytes are the library's own.
QList<QByteArray> g_mapped;

// The bytes of a packaged font where the library holds them. A font added
// by its resource path is copied into memory for the database and once more
// for each face drawn: 1.5 MB a copy, for each of the four weights.
// `mapped` tells whether they are the library's own bytes (not a copy).
QByteArray packagedBytes(const QString &path, bool &mapped)
{
    mapped = false;
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    mapped = true;
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

// Registration reads a font whole (the font configuration scans its tables),
// which leaves all of its pages resident, and each page drawing touches
// later brings its neighbours in with it: 6.2 MB for the four weights, of
// which drawing the home uses 1.4 MB. The pages are given back to the file
// they map once the font is registered and come back as they are drawn,
// with the neighbours the kernel maps around each fault (no read-ahead,
// should the file have left the page cache): 2.7-3.3 MB are resident once
// the home is drawn, until the start's memory goes back (releaseDrawnPages).
// Only for the library's read-only bytes: a copy's pages would read back as
// zeros. Returns the bytes given back (whole pages).
qint64 releasePages(const QByteArray &bytes)
{
#ifdef Q_OS_LINUX
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const auto begin = (quintptr(bytes.constData()) + page - 1) & ~(page - 1);
    const auto end = (quintptr(bytes.constData()) + quintptr(bytes.size())) & ~(page - 1);
    if (page == 0 || end <= begin)
        return 0;
    if (madvise(reinterpret_cast<void *>(begin), end - begin, MADV_DONTNEED) != 0)
        return 0;
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_RANDOM);
    return qint64(end - begin);
#else
    Q_UNUSED(bytes)
    return 0;
#endif
}

} // namespace

qint64 AppFonts::releaseDrawnPages()
{
    qint64 released = 0;
    for (const QByteArray &bytes : std::as_const(g_mapped))
        released += releasePages(bytes);
    return released;
}

QStringList AppFonts::resourcePaths()
{
    return {QStringLiteral(":/fonts/Pretendard-Regular.otf"), QStringLiteral(":/fonts/Pretendard-Medium.otf"),
            QStringLiteral(":/fonts/Pretendard-SemiBold.otf"), QStringLiteral(":/fonts/Pretendard-Bold.otf"),
            QStringLiteral(":/fonts/JetBrainsMono-Regular.ttf"), QStringLiteral(":/fonts/JetBrainsMono-Italic.ttf")};
}

QStringList AppFonts::withEmoji(const QString &family)
{
    return {family, QStringLiteral("Noto Color Emoji")};
}

bool AppFonts::registered()
{
    return g_registered;
}

QStringList AppFonts::registerAll()
{
    static const QStringList families = [] {
        g_registered = true;
        QStringList result;
        for (const QString &path : resourcePaths()) {
            bool mapped = false;
            const QByteArray bytes = packagedBytes(path, mapped);
            const int id = QFontDatabase::addApplicationFontFromData(bytes);
            if (mapped) {
                releasePages(bytes);
                g_mapped.append(bytes);
            }
            if (id < 0) {
                qCWarning(lcApp) << "the font" << path << "could not be registered";
                continue;
            }
            for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
                if (!result.contains(family))
                    result << family;
            }
        }
        // Views name the code font as one word, as its files do.
        if (result.contains(QLatin1String("JetBrains Mono")))
            QFont::insertSubstitution(QStringLiteral("JetBrainsMono"), QStringLiteral("JetBrains Mono"));
        return result;
    }();
    return families;
}

bool AppFonts::shareWithWebViews(const QString &folder)
{
    // Shared again only when the copies went (the cache was emptied).
    static QString sharedIn;
    const QDir dir(folder);
    const QStringList paths = resourcePaths();
    const auto copyOf = [&dir](const QString &path) { return dir.filePath(QFileInfo(path).fileName()); };
    if (sharedIn == folder
        && std::all_of(paths.cbegin(), paths.cend(), [&](const QString &path) { return QFileInfo::exists(copyOf(path)); }))
        return true;
    if (!QDir().mkpath(folder)) {
        qCWarning(lcApp) << "the fonts for web pages have no folder";
        return false;
    }
    bool any = false;
    for (const QString &path : paths) {
        const QResource resource(path);
        const QString copy = copyOf(path);
        if (QFileInfo(copy).size() != resource.uncompressedSize()) {
            QSaveFile out(copy);
            const QByteArray bytes = resource.uncompressedData();
            if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
                qCWarning(lcApp) << "the font" << path << "could not be written for web pages";
                continue;
            }
        }
        if (QFontDatabase::addApplicationFont(copy) < 0) {
            qCWarning(lcApp) << "the font" << copy << "could not be registered for web pages";
            continue;
        }
        any = true;
    }
    if (any)
        sharedIn = folder;
    return any;
}

} // namespace kestrum
