#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

class QQuickItem;

namespace kestrum {

// Where the keyboard is and where it goes next, for the views: whether an
// item lies inside another, a row of a list found by what it holds, a
// focused item brought into its list's view, and the keyboard handed back
// to what opened a menu, a sheet or a dialog once it closes; and whether
// the keyboard is in use, which a focus ring waits for.
class FocusTools : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // A key was pressed since the last press of a pointer: the item that
    // holds the keyboard shows its ring (InputModality).
    Q_PROPERTY(bool keyboardInUse READ keyboardInUse NOTIFY keyboardInUseChanged)
public:
    explicit FocusTools(QObject *parent = nullptr);

    static bool keyboardInUse();

    // `item` lies inside `ancestor`: the visual parents of `item` reach it.
    // No item is its own ancestor.
    Q_INVOKABLE static bool isAncestorOf(const QQuickItem *ancestor, const QQuickItem *item);
    // `item` is `container` or lies inside it.
    Q_INVOKABLE static bool holds(const QQuickItem *container, const QQuickItem *item);

    // The first row of `view` (a ListView or GridView, a Repeater, a Menu
    // or another container with `count` and `itemAt(index)`) whose
    // `property` equals `value`; null when none of the rows made so far
    // does (a list makes only the rows near its view).
    Q_INVOKABLE static QQuickItem *rowWhere(QObject *view, const QString &property, const QVariant &value);
    // The first row of `view` whose `property` holds something (an item, a
    // text); null when none does.
    Q_INVOKABLE static QQuickItem *rowWith(QObject *view, const QString &property);

    // Scrolls the nearest Flickable around `item` (a ListView too) the
    // least that shows the item whole, its top first when it is taller
    // than the view; nothing when it shows already or none is around it.
    Q_INVOKABLE static void scrollIntoView(QQuickItem *item);

    // Gives the keyboard back to `opener` when it is still there and
    // shows, else to `fallback` when there is one, for `reason` (a
    // Qt::FocusReason); the item that took it, or null.
    Q_INVOKABLE static QQuickItem *handBack(QQuickItem *opener, QQuickItem *fallback = nullptr,
                                            int reason = Qt::OtherFocusReason);

Q_SIGNALS:
    void keyboardInUseChanged();
};

} // namespace kestrum
