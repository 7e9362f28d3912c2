#pragma once

#include <QQuickImageProvider>

namespace kestrum {

// The numbered citation badges of rendered answers ("image://badge/3",
// "image://badge/3/selected"): a rounded pill with the number; and the
// labelled citation chips ("image://badge/@<width>@<percent-encoded label>",
// also with "/selected"): a bordered box with the label, cut with an
// ellipsis where it does not fit. Painted at three times the size the text
// shows them, so they stay sharp on dense screens.
class BadgeImageProvider : public QQuickImageProvider {
public:
    BadgeImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    static QImage paint(const QString &number, bool selected, int height);
    // `width` and `height` are the chip's size as painted.
    static QImage paintChip(const QString &label, bool selected, int width, int height);
};

} // namespace kestrum
