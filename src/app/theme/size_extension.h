#pragma once

#include <QObject>
#include <QPointer>
#include <QSizeF>

class QQuickWindow;

namespace kestrum {

// Design units: measurements of the 390 x 844 design frame scaled to the
// window. W(x) = x * width / 390, H(x) = x * height / 844, and text follows
// the width: SP(x) = W(x). The window size is kept current by `track`;
// before any window is known the design size is assumed (factors of 1).
class SizeExtension : public QObject {
    Q_OBJECT
public:
    static constexpr qreal kDesignWidth = 390;
    static constexpr qreal kDesignHeight = 844;

    static SizeExtension &instance();

    static qreal W(qreal value);
    static qreal H(qreal value);
    static qreal SP(qreal value);

    QSizeF windowSize() const { return m_windowSize; }
    void setWindowSize(QSizeF size);
    // Follows the logical size of `window` from now on.
    void track(QQuickWindow *window);

Q_SIGNALS:
    void changed();

private:
    SizeExtension() = default;
    QSizeF m_windowSize{kDesignWidth, kDesignHeight};
    QPointer<QQuickWindow> m_window;
};

} // namespace kestrum
