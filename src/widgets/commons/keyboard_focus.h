#pragma once

// Whether an item holds the keyboard because the keyboard brought it there
// (Tab, Shift+Tab, a shortcut), for a focus frame that is the keyboard's
// alone: focus that a click, a closed list row or a reopened screen leaves
// on the item draws no frame. The program's own moves (a row made again,
// the window given back) keep what brought the keyboard.

#include <QObject>
#include <QPointer>
#include <qqmlintegration.h>

class QQuickItem;

namespace kestrum {

class KeyboardFocus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    // The target holds the keyboard, brought by the keyboard.
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
public:
    using QObject::QObject;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);
    bool shown() const { return m_shown; }

Q_SIGNALS:
    void targetChanged();
    void shownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setShown(bool shown);

    QPointer<QQuickItem> m_target;
    bool m_shown = false;
};

} // namespace kestrum
