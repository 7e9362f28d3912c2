#pragma once

#include <QQuickImageProvider>

namespace kestrum {

// The numbered citation badges of rendered answers ("image://badge/3",
// "image://badge/3/selected"): a rounded pill with the number, painted at
// three times the size the text shows it, so it stays sharp on dense screens.
class BadgeImageProvider : public QQuickImageProvider {
public:
    BadgeImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QImage paint(const QString &number, bool selected, int height);
};

} // namespace kestrum
