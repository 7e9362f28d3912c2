#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QRectF>
#include <QSizeF>
#include <qqmlintegration.h>

namespace kestrum {

// The small rules and looks of the handheld controls that QML reads:
// moving between tabs, the tab and page-dot colours, where a popover goes.
class HandheldControls : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The index `step` places from `index` among `count`, going round at
    // the ends (the arrow keys between tabs); -1 when there is none.
    Q_INVOKABLE static int stepIndex(int index, int step, int count);
    // A tab's icon and label colour.
    Q_INVOKABLE static QColor tabColor(bool selected);
    // A page dot's colour.
    Q_INVOKABLE static QColor dotColor(bool current);
    // The top-left of a popover of `size` under `anchor` (both in the
    // coordinates of `bounds`): left edges aligned, `gap` below the
    // anchor's bottom, moved as little as needed to stay inside `bounds`
    // (above the anchor when there is no room under it).
    Q_INVOKABLE static QPointF popoverPosition(const QRectF &anchor, const QSizeF &size, const QRectF &bounds,
                                               qreal gap);
    // Whether a key press means "back": Escape, the system back key or
    // Alt+Left.
    Q_INVOKABLE static bool isBackKey(int key, int modifiers);
    // The pages of a PDF view (PdfMultiPageView): the table view inside it
    // that lays the pages out and scrolls them; null when it has none.
    Q_INVOKABLE static QQuickItem *pdfPages(QQuickItem *view);
};

} // namespace kestrum
