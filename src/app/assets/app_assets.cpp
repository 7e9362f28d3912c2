/*
 * Turns one macro list of assets into an enum, a table and a getter for each entry, so the three
 * cannot drift apart. A getter passes its index to pathAt, which builds the path on first use and
 * keeps it for the process. The static helpers work on such paths or on plain numbers: they sort a
 * path into a drawing kind, pick and cache the QML component that shows it, and work out fill
 * modes and animation sizes. Path cache, component cache and size cache are each filled on demand.
 */
#include "app/assets/app_assets.h"

#include <QtMath>

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QQmlEngine>

#include <array>

namespace kestrum {

namespace {

// Expanded from the same list as kEntries, so k_name is also the row of that asset; kAssetCount
// comes last and therefore equals the number of rows.
enum AssetIndex {
#define KESTRUM_APP_ASSET_INDEX(name, folder, file) k_##name,
    KESTRUM_APP_ASSET_LIST(KESTRUM_APP_ASSET_INDEX)
#undef KESTRUM_APP_ASSET_INDEX
        kAssetCount
};

// An empty `file` means that the file name is derived from `getter`.
struct Entry {
    const char *getter;
    AssetFolder folder;
    const char *file;
};

constexpr std::array<Entry, kAssetCount> kEntries{{
#define KESTRUM_APP_ASSET_ENTRY(name, folder, file) {#name, AssetFolder::folder, file},
    KESTRUM_APP_ASSET_LIST(KESTRUM_APP_ASSET_ENTRY)
#undef KESTRUM_APP_ASSET_ENTRY
}};

QLatin1StringView folderName(AssetFolder folder)
{
    switch (folder) {
    case AssetFolder::Svg:
        return QLatin1StringView("svg");
    case AssetFolder::Png:
        return QLatin1StringView("png");
    case AssetFolder::Lottie:
        return QLatin1StringView("lottie");
    case AssetFolder::Video:
        return QLatin1StringView("video");
    }
    return {};
}

QLatin1StringView extension(AssetFolder folder)
{
    switch (folder) {
    case AssetFolder::Svg:
        return QLatin1StringView(".svg");
    case AssetFolder::Png:
        return QLatin1StringView(".png");
    case AssetFolder::Lottie:
        return QLatin1StringView(".json");
    case AssetFolder::Video:
        // A clip is packaged as its frames (os/clip_frames_file.h).
        return QLatin1StringView(".frames");
    }
    return {};
}

// Each path is worked out the first time it is asked for: the splash asks
// for one before the first frame, and working out all of them took 1.5
// million instructions there. Getters hand out copies (shared text); image
// providers ask from their own threads.
QString pathAt(int index)
{
    static QMutex mutex;
    static std::array<QString, kAssetCount> made;
    const QMutexLocker lock(&mutex);
    QString &path = made[index];
    // Null marks a path not made yet; a made one starts with "assets/app/" and so is never null.
    if (path.isNull()) {
        const Entry &entry = kEntries[index];
        // For example, a getter homeIcon in Svg with an empty file gives
        // assets/app/svg/home_icon.svg.
        const QString file = *entry.file ? QString::fromLatin1(entry.file)
                                         : AppAssets::snakeCase(QString::fromLatin1(entry.getter));
        path = QStringLiteral("assets/app/") + folderName(entry.folder) + QLatin1Char('/') + file
               + extension(entry.folder);
    }
    return path;
}

const QLatin1StringView kFontFamily("Pretendard");
// QRgb is laid out as 0xAARRGGBB, so the leading FF makes both colours opaque.
constexpr QRgb kPageBackground = 0xFFFAFAF0;
constexpr QRgb kSurfaceColor = 0xFFFFFFFF;

} // namespace

AppAssets::AppAssets()
    : m_fontFamily(kFontFamily)
    , m_pageBackground(QColor::fromRgba(kPageBackground))
    , m_surfaceColor(QColor::fromRgba(kSurfaceColor))
{
}

AppAssets::AppAssets(core::Container &)
    : AppAssets()
{
}

AppAssets &AppAssets::init()
{
    static AppAssets shared;
    return shared;
}

// Unlike init(), which hands out one shared instance, each call makes a new object that the caller
// owns.
std::unique_ptr<AppAssets> AppAssets::origin()
{
    return std::make_unique<AppAssets>();
}

#define KESTRUM_APP_ASSET_DEFINITION(name, folder, file) \
    AppAssetBuilder AppAssets::name() const { return AppAssetBuilder{pathAt(k_##name)}; }
KESTRUM_APP_ASSET_LIST(KESTRUM_APP_ASSET_DEFINITION)
#undef KESTRUM_APP_ASSET_DEFINITION

QStringList AppAssets::allPaths()
{
    QStringList all;
    all.reserve(kAssetCount);
    for (int index = 0; index < kAssetCount; ++index)
        all << pathAt(index);
    return all;
}

// Splits at changes between digits, capitals and other characters, then joins the lower-cased
// words. "iconHTTPServer2x" is cut into icon, HTTP, Server, 2 and x, giving
// "icon_http_server_2_x": the capital run HTTPS gives its S back because a lower-case letter
// follows. Each pass consumes at least one character, since stepping back only happens after a run
// of two or more capitals.
QString AppAssets::snakeCase(QStringView name)
{
    QStringList words;
    qsizetype i = 0;
    const qsizetype n = name.size();
    while (i < n) {
        const qsizetype start = i;
        const QChar c = name[i];
        if (c.isDigit()) {
            while (i < n && name[i].isDigit())
                ++i;
        } else if (c.isUpper()) {
            while (i < n && name[i].isUpper())
                ++i;
            if (i - start == 1) {
                // A capitalised word: the capital and the lower-case run after it.
                while (i < n && name[i].isLower())
                    ++i;
            } else if (i < n && name[i].isLower()) {
                // The last capital of the run starts the next word.
                --i;
            }
        } else {
            while (i < n && !name[i].isUpper() && !name[i].isDigit())
                ++i;
        }
        words << name.sliced(start, i - start).toString().toLower();
    }
    return words.join(QLatin1Char('_'));
}

QUrl AppAssets::urlOf(const QString &path)
{
    return AppAssetBuilder::urlOf(path);
}

QUrl AppAssets::packagedUrlOf(const QString &path)
{
    return AppAssetBuilder::packagedUrlOf(path);
}

// The order of the tests matters: suffixes are checked before the scheme, so an http address
// ending in "svg" is Vector, not NetworkRaster. The comparisons are case-sensitive, so a local
// path ending in "SVG" falls through to Raster.
AppAssets::DrawKind AppAssets::drawKindOf(const QString &path)
{
    if (path.isEmpty())
        return DrawKind::Placeholder;
    if (path.endsWith(QLatin1StringView("svg")))
        return DrawKind::Vector;
    if (path.endsWith(QLatin1StringView("json")))
        return DrawKind::Animation;
    if (path.startsWith(QLatin1StringView("http")))
        return DrawKind::NetworkRaster;
    return DrawKind::Raster;
}

int AppAssets::viewOf(const QString &path, const QColor &color)
{
    return static_cast<int>(viewKindOf(path, color));
}

// An invalid colour means no tint. Only vector and local raster pictures react to the colour;
// placeholders, animations and network pictures ignore it.
AppAssets::View AppAssets::viewKindOf(const QString &path, const QColor &color)
{
    switch (drawKindOf(path)) {
    case DrawKind::Placeholder:
        return View::Placeholder;
    case DrawKind::Vector:
        return color.isValid() ? View::TintedPicture : View::Picture;
    case DrawKind::Animation:
        return View::Animation;
    case DrawKind::NetworkRaster:
        return View::NetworkPicture;
    case DrawKind::Raster:
        break;
    }
    return color.isValid() ? View::TintedPicture : View::Picture;
}

// Makes at most one component per engine and view, found again by its object name among the
// engine's direct children. Returns null when the builder is null or belongs to no engine, or when
// the view is out of range. `view` indexes the array directly, so a change to the order of View
// must be made here too.
QQmlComponent *AppAssets::viewComponent(QObject *builder, int view)
{
    // In the order of View.
    static constexpr std::array<const char *, 5> files = {"AssetPlaceholderView.qml", "AssetPictureView.qml",
                                                          "AssetTintedPictureView.qml", "AssetAnimationView.qml",
                                                          "AssetNetworkPictureView.qml"};
    QQmlEngine *engine = builder ? qmlEngine(builder) : nullptr;
    if (!engine || view < 0 || view >= int(files.size()))
        return nullptr;
    const QString name = QStringLiteral("assetView_") + QLatin1String(files[size_t(view)]);
    auto *component = engine->findChild<QQmlComponent *>(name, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, QUrl(QStringLiteral("qrc:/Kestrum/app/assets/") + QLatin1String(files[size_t(view)])),
                                      QQmlComponent::PreferSynchronous, engine);
        component->setObjectName(name);
        // The engine, as parent, deletes the component; without this, the JavaScript garbage
        // collector could claim one that was handed to QML.
        QQmlEngine::setObjectOwnership(component, QQmlEngine::CppOwnership);
    }
    return component;
}

int AppAssets::fillModeOf(BoxFit fit)
{
    switch (fit) {
    case BoxFit::Cover:
        return image_fill::PreserveAspectCrop;
    case BoxFit::Fill:
        return image_fill::Stretch;
    case BoxFit::None:
        return image_fill::Pad;
    // These four share one result, the aspect-preserving fit after the switch.
    case BoxFit::Contain:
    case BoxFit::FitWidth:
    case BoxFit::FitHeight:
    case BoxFit::ScaleDown:
        break;
    }
    return image_fill::PreserveAspectFit;
}

// Reads the "w" and "h" of the animation's JSON once per path. An empty path or a file that does
// not open yields the invalid default size of -1 by -1, a missing key yields 0, and these results
// are cached as well, so a failed read is not repeated.
QSizeF AppAssets::animationSizeOf(const QString &path)
{
    static QHash<QString, QSizeF> sizes;
    if (const auto known = sizes.constFind(path); known != sizes.cend())
        return *known;
    QSizeF size;
    // A leading colon makes QFile read from the compiled-in Qt resources.
    QFile file(QLatin1Char(':') + packagedUrlOf(path).path());
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly)) {
        const QJsonObject animation = QJsonDocument::fromJson(file.readAll()).object();
        size = QSizeF(animation.value(QLatin1String("w")).toDouble(), animation.value(QLatin1String("h")).toDouble());
    }
    sizes.insert(path, size);
    return size;
}

qreal AppAssets::fillScale(qreal box, qreal natural)
{
    // An unknown or empty side leaves the scale at 1 and avoids dividing by zero; otherwise a box
    // of 200 over a natural 50 gives 4.
    if (box <= 0 || natural <= 0)
        return 1;
    return box / natural;
}

// Each side falls back to the frame on its own: a box of 100 by 0 with a frame of 50 by 30 at
// ratio 1.25 becomes 125 by 38, as 37.5 is rounded up. The clamp to 0 keeps the -1 sides of an
// unread animation from producing a negative buffer.
QSize AppAssets::animationBufferSize(QSizeF box, QSizeF frame, qreal ratio)
{
    const qreal width = box.width() > 0 ? box.width() : frame.width();
    const qreal height = box.height() > 0 ? box.height() : frame.height();
    return QSize(qCeil(std::max<qreal>(width, 0) * ratio), qCeil(std::max<qreal>(height, 0) * ratio));
}

int AppAssets::animationLoops(bool repeat)
{
    constexpr int kInfinite = -1; // LottieAnimation.Infinite
    return repeat ? kInfinite : 1;
}

} // namespace kestrum
