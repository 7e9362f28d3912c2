/*
 * Stateless helpers for QML: index stepping, colours, popover placement, the back key and a search
 * for a PDF view's pages.
 */
#include "widgets/handheld/handheld_controls.h"

#include "app/theme/app_colors.h"

#include <algorithm>

namespace kestrum {

int HandheldControls::stepIndex(int index, int step, int count)
{
    if (count <= 0)
        return -1;
    // An index outside the range starts from the nearest end. The second modulo is for negative
    // steps: 0 stepped by -1 among 3 gives (-1 + 3) % 3 = 2.
    const int from = std::clamp(index, 0, count - 1);
    return ((from + step) % count + count) % count;
}

QColor HandheldControls::tabColor(bool selected)
{
    return selected ? AppColors::gray900() : AppColors::gray400();
}

QColor HandheldControls::dotColor(bool current)
{
    return current ? AppColors::gray900() : AppColors::gray300();
}

QPointF HandheldControls::popoverPosition(const QRectF &anchor, const QSizeF &size, const QRectF &bounds,
                                          qreal gap)
{
    // A popover wider than the bounds would put the upper limit below the lower one, which
    // std::clamp does not allow.
    const qreal maxX = std::max(bounds.left(), bounds.right() - size.width());
    const qreal x = std::clamp(anchor.left(), bounds.left(), maxX);
    qreal y = anchor.bottom() + gap;
    if (y + size.height() > bounds.bottom()) {
        const qreal above = anchor.top() - gap - size.height();
        y = above >= bounds.top() ? above : bounds.bottom() - size.height();
    }
    // One taller than the bounds keeps its top in view.
    return {x, std::max(bounds.top(), y)};
}

bool HandheldControls::isBackKey(int key, int modifiers)
{
    if (key == Qt::Key_Escape || key == Qt::Key_Back)
        return true;
    // The keypad flag can come with arrow keys, so it does not count; Ctrl+Alt+Left is no back
    // key.
    const int others = modifiers & ~(Qt::KeypadModifier | Qt::AltModifier);
    return key == Qt::Key_Left && (modifiers & Qt::AltModifier) && others == 0;
}

QQuickItem *HandheldControls::pdfPages(QQuickItem *view)
{
    if (!view)
        return nullptr;
    // Only direct children are searched, and matched by class name.
    const QList<QQuickItem *> children = view->childItems();
    const auto found = std::find_if(children.cbegin(), children.cend(),
                                    [](const QQuickItem *child) { return child->inherits("QQuickTableView"); });
    return found != children.cend() ? *found : nullptr;
}

} // namespace kestrum
