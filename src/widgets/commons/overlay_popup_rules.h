#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>
#include <qqmlintegration.h>

class QQuickItem;
class QQuickWindow;

namespace kestrum {

// Rules every popup of a window follows, kept in one place rather than
// in each popup (they are Qt Quick Controls popups, shown in the window's
// overlay):
// - a popup stays inside the window: one that would run past an edge is
//   moved in (a popup that sets its own margins keeps them; menus also
//   flip to the other side of their anchor first, as Qt does for them);
// - a tooltip hides when the pointer is pressed, and shows again the next
//   time the pointer comes over its control;
// - a modal dialog centred in its parent opens centred and then keeps its
//   top edge while it is open: content that grows or shrinks (a folder
//   list shown, a tag menu opened) moves only what lies below it, never
//   the controls under the pointer;
// - a modal dialog (dimming what is behind it) takes the keyboard as it opens, so that Tab walks its
//   controls and Escape closes it; Qt gives the keyboard back to what held
//   it when the last popup closes;
// - the keyboard never stays behind an open dialog: given back behind it
//   (by a menu that closed as the dialog opened), it goes into the dialog;
// - a popup that holds the keyboard on its own item, which only holds its
//   controls, and has no name there (a dialog names it from its panel),
//   hands it to its first entry (a menu's, as it opens) or its first stop,
//   which a screen reader names; our own menus (entries read as menu
//   items) open on their first entry, as Qt's do;
// - in a menu whose entries are pressables read as menu items, Down and Up
//   move the keyboard to the next and the previous entry, round the menu.
class OverlayPopupRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *overlay READ overlay WRITE setOverlay NOTIFY overlayChanged)
public:
    using QObject::QObject;

    QQuickItem *overlay() const { return m_overlay; }
    void setOverlay(QQuickItem *overlay);

    // The popup shown by `item`, a child of the overlay; none for the
    // overlay's other children (the dimmers of modal popups).
    static QObject *popupOf(const QQuickItem *item);

Q_SIGNALS:
    void overlayChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private Q_SLOTS:
    void handOnKeyboard();

private:
    void keepInside();
    void holdTopEdge(QObject *popup, QQuickItem *item);
    void takeKeyboard(QObject *popup);
    // Moves the keyboard along the menu that holds it; false where it is
    // in no such menu.
    bool stepInMenu(bool forward);
    void hideTooltips();

    QPointer<QQuickItem> m_overlay;
    QPointer<QQuickWindow> m_window;
    QSet<QObject *> m_watched;
};

} // namespace kestrum
