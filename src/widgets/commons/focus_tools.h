#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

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

    // Walks `view` (a ListView or GridView) from the row at `index`, `step`
    // rows at a time (1 down, -1 up), each brought into view, and gives the
    // keyboard to the first that is enabled; that row, or null past the
    // list's ends.
    Q_INVOKABLE static QQuickItem *focusRow(QObject *view, int index, int step);
    // Along the `parts` of `row` (the row, then its buttons), from the one
    // with the keyboard (else the first) `step` at a time, gives the
    // keyboard to the next that shows and is enabled; that part, or null.
    Q_INVOKABLE static QQuickItem *focusPart(QQuickItem *row, int step);

    // Scrolls each Flickable around `item` (a ListView too, and the page
    // around it), from the nearest outwards, the least that shows the item
    // whole, its top (or its left edge, along a flickable wider inside than
    // out) first when it is larger than the view; nothing when it shows
    // already or none is around it.
    Q_INVOKABLE static void scrollIntoView(QQuickItem *item);

    // Scrolls `flickable` as a document's reader expects of `key`: the
    // arrows by a line, Page Up/Down by a view less a line, Home/End (with
    // or without Ctrl) to either end; true when `key` is one of those along
    // a way the flickable scrolls (the key is then taken, also at an end).
    Q_INVOKABLE static bool scrollByKey(QQuickItem *flickable, int key, int modifiers = 0);

    // Gives the keyboard back to `opener` when it is still there and
    // shows, else to `fallback` when there is one, for `reason` (a
    // Qt::FocusReason); the item that took it, or null.
    Q_INVOKABLE static QQuickItem *handBack(QQuickItem *opener, QQuickItem *fallback = nullptr,
                                            int reason = Qt::OtherFocusReason);

    // Gives the keyboard to what Tab stops at first in `item` (`item`
    // itself when it is such a stop: a row's clickable, a field), for
    // `reason`; the item that took it, or null when `item` holds none.
    Q_INVOKABLE static QQuickItem *focusInto(QQuickItem *item, int reason = Qt::TabFocusReason);
    // When the item that holds the keyboard in `item`'s window no longer
    // shows (its page was covered or left), or none or the window itself
    // holds it, gives the
    // keyboard into `item` as focusInto does; the item that took it, or
    // null when the keyboard stayed where it was.
    Q_INVOKABLE static QQuickItem *takeOverFromHidden(QQuickItem *item, int reason = Qt::OtherFocusReason);

    // A page pushed over others has come in: it takes the keyboard on its
    // first stop that is not a text field, unless a stop of it holds the
    // keyboard already or a popup open over it does (not one closing). The
    // item that took it, or null.
    Q_INVOKABLE static QQuickItem *landOn(QQuickItem *page, int reason = Qt::OtherFocusReason);
    // What a page shows came after the page came in (a slow answer): when
    // the keyboard is still on the page's own item, which reads nothing, it
    // lands as landOn gives it; wherever the person moved it since, it
    // stays. The item that took it, or null.
    Q_INVOKABLE static QQuickItem *landOnArrival(QQuickItem *page, int reason = Qt::OtherFocusReason);
    // A screen that is one scope for its keyboard shortcuts comes in (or is
    // clicked where nothing takes the press): the keyboard goes to its first
    // stop that takes no typed text, which a screen reader names, and
    // the shortcuts still reach the scope from there; to the scope itself
    // when it has no such stop. A control in it that holds the keyboard
    // already keeps it. The item that holds it then.
    Q_INVOKABLE static QQuickItem *enter(QQuickItem *scope, int reason = Qt::OtherFocusReason);

    // `item` lies in an open popup (a menu, a sheet, a dialog).
    Q_INVOKABLE static bool inPopup(const QQuickItem *item);

    // Whether the keyboard works `item` itself: Tab stops at it, it takes
    // typed text, or it lies in an open popup (a menu, a sheet, a dialog).
    // A page or the window around the controls is no such place.
    static bool isKeyboardPlace(const QQuickItem *item);

Q_SIGNALS:
    void keyboardInUseChanged();
};

// Keeps the keyboard in sight and from falling nowhere, for the whole
// window: the control that takes it is scrolled into view, and when
// what held it goes away (a popup, a sheet, a dialog or a menu closes, a
// pushed page leaves) and the keyboard falls to what lies around the
// controls, it goes back to the control that held it before, the newest of
// them still shown: mostly the one that opened what closed. A view that
// hands it back itself (FocusTools.handBack) is left alone, and so is a
// view that takes the keyboard off a control on purpose: then what held
// it is still there.
class FocusKeeper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY windowChanged)
public:
    using QObject::QObject;

    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    // Controls kept; the oldest goes first.
    static constexpr int kKept = 16;

Q_SIGNALS:
    void windowChanged();

private:
    void focusMoved();
    void lookAtFall();
    void stopWatching();
    void giveBack();
    bool shown(const QQuickItem *item) const;
    bool leaving(const QQuickItem *item) const;

    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_watch;
    QPointer<QQuickItem> m_current;
    // The item that let the keyboard fall, watched until it goes.
    QPointer<QQuickItem> m_fellFrom;
    QMetaObject::Connection m_fallWatch;
    QList<QPointer<QQuickItem>> m_held; // newest last
    bool m_pending = false;
};

} // namespace kestrum
