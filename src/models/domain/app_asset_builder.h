#pragma once

// A reference to one picture, animation or video: a packaged path
// ("assets/app/svg/search_icon.svg") or a network address. Records hand these
// out (a model's provider logo); the asset catalogue (app/assets) names every
// packaged one.

#include <QObject>
#include <QString>
#include <QUrl>

namespace kestrum {

// QML hands `path` to an AssetBuilder; `url` is where the path is loaded
// from. The App library registers it with QML (widgets/qml_foreign_types.h).
struct AppAssetBuilder {
    Q_GADGET
    Q_PROPERTY(QString path MEMBER path CONSTANT)
    Q_PROPERTY(QUrl url READ url CONSTANT)
public:
    QString path;

    QUrl url() const { return urlOf(path); }
    bool operator==(const AppAssetBuilder &) const = default;

    // Where a path is loaded from: network addresses as they are, packaged
    // paths from the application's resources, nothing for an empty path.
    static QUrl urlOf(const QString &path)
    {
        if (path.isEmpty())
            return {};
        if (path.startsWith(QLatin1StringView("http")))
            return QUrl(path);
        return packagedUrlOf(path);
    }

    // Where a packaged path is loaded from, whatever its form.
    static QUrl packagedUrlOf(const QString &path)
    {
        if (path.isEmpty())
            return {};
        QUrl url;
        url.setScheme(QStringLiteral("qrc"));
        url.setPath(QLatin1Char('/') + path);
        return url;
    }
};

} // namespace kestrum
