#pragma once

#include <QQuickImageProvider>
#include <QRgb>

namespace kestrum {

// "image://tinted/<AARRGGBB>/<asset path>": a packaged SVG icon drawn in one
// colour (every painted pixel takes the colour, keeping its coverage), so an
// icon can sit on a fill of about its own colour. Drawn by the painter, it
// looks the same with every Qt Quick renderer, the software one included.
class TintedIconProvider : public QQuickImageProvider {
public:
    TintedIconProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The Image source of the asset `path` ("assets/app/svg/…") in `tint`;
    // a fully transparent tint keeps the icon's own colours.
    static QString source(const QString &path, QRgb tint);
};

} // namespace kestrum
