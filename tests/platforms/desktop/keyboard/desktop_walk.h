#pragma once

// A person opening what the desktop layout opens, by the controls they
// press, and what the keyboard holds after each press: a walk is a
// destination of the sidebar and a list of steps, each a click on a named
// control or a key. After every step the item that holds the keyboard must
// have an accessible node with a name (its own, or the popup's it lies in
// where it is no control itself) and lie in the window, shown.

#include "harness/accessible_tree.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"

#include <QAccessible>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStringList>
#include <QTest>

#include <cmath>

namespace kestrum::testing::walk {

// What loops for ever on some screens, left out of the still picture.
inline const QStringList kLooping{QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton"),
                                  QStringLiteral("promptConnectorSyncing"), QStringLiteral("popupSkeleton")};

inline QString describe(QQuickItem *item)
{
    if (!item)
        return QStringLiteral("(nothing)");
    QString name = item->objectName();
    for (QQuickItem *up = item->parentItem(); name.isEmpty() && up; up = up->parentItem()) {
        if (!up->objectName().isEmpty())
            name = QStringLiteral("in ") + up->objectName();
    }
    QString type = QString::fromLatin1(item->metaObject()->className());
    type.truncate(type.indexOf(QStringLiteral("_QML")) >= 0 ? type.indexOf(QStringLiteral("_QML")) : type.size());
    return type + QStringLiteral(" \"") + name + QLatin1Char('"');
}

// Whether `item` and every item around it are shown (visible, not see-through).
inline bool shown(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (!up->isVisible() || up->opacity() <= 0.0)
            return false;
    }
    return true;
}

// The popup's item (in the window's overlay) that `item` lies in.
inline QQuickItem *popupItemOf(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem"))
            return up;
    }
    return nullptr;
}

// The topmost modal dialog that shows: a modal popup's item in the
// window's overlay, or a dialog of the window's dialog layer ("dialog").
inline QQuickItem *topDialog(QQuickWindow &window)
{
    QQuickItem *top = nullptr;
    for (QQuickItem *item : itemsNamed(window.contentItem(), QStringLiteral("dialog"))) {
        if (shown(item))
            top = item;
    }
    if (top)
        return top;
    for (QQuickItem *layer : window.contentItem()->childItems()) {
        if (!layer->inherits("QQuickOverlay"))
            continue;
        qreal z = -1e9;
        for (QQuickItem *item : layer->childItems()) {
            QObject *popup = item->parent();
            if (item->inherits("QQuickPopupItem") && shown(item) && popup && popup->property("modal").toBool()
                && item->z() >= z) {
                z = item->z();
                top = item;
            }
        }
    }
    return top;
}

// Empty when the keyboard's item is a named node on screen; else what is wrong.
inline QString focusFault(QQuickWindow &window)
{
    QQuickItem *focused = window.activeFocusItem();
    if (!focused || focused == window.contentItem() || focused == window.contentItem()->parentItem())
        return QStringLiteral("nothing holds the keyboard");
    QString fault;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
    const bool ownName = node && !node->text(QAccessible::Name).trimmed().isEmpty();
    if (!ownName) {
        // A box that only holds the keyboard for what lies in it (a menu's
        // or a dialog's own scope) is read by the popup's name.
        const bool control = node
            && (node->role() == QAccessible::Button || node->role() == QAccessible::MenuItem
                || node->role() == QAccessible::CheckBox || node->role() == QAccessible::EditableText
                || node->role() == QAccessible::ListItem || node->role() == QAccessible::ComboBox);
        QQuickItem *popup = popupItemOf(focused);
        if (control || !popup || accessibleNameOf(popup).trimmed().isEmpty())
            fault = QStringLiteral("no accessible name");
    }
    // The popup or the dialog layer's dialog the keyboard is in reads a
    // name on its own node, not only on a leaf beside what it holds.
    for (QQuickItem *up = focused; up; up = up->parentItem()) {
        if (!up->inherits("QQuickPopupItem") && up->objectName() != QLatin1String("dialog"))
            continue;
        if (accessibleNameOf(up).trimmed().isEmpty())
            fault += (fault.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("in an unnamed ")
                + describe(up);
        break;
    }
    // While a dialog shows, the keyboard is in it (the topmost, where
    // dialogs stand over dialogs): what lies behind takes no keys.
    // (A popup opened over it, a menu of the dialog's, is in it too.)
    if (QQuickItem *dialog = topDialog(window);
        dialog && focused != dialog && !dialog->isAncestorOf(focused) && !popupItemOf(focused))
        fault = QStringLiteral("outside the dialog that shows (") + describe(dialog) + QLatin1Char(')');
    if (!shown(focused)) {
        fault += (fault.isEmpty() ? QString() : QStringLiteral(", ")) + QStringLiteral("not shown");
    } else {
        const QRectF place = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
        const QRectF frame(0, 0, window.width(), window.height());
        if (!frame.contains(place.center()) || place.isEmpty())
            fault += (fault.isEmpty() ? QString() : QStringLiteral(", "))
                + QStringLiteral("off the window at %1,%2 %3x%4").arg(place.x()).arg(place.y()).arg(place.width()).arg(
                    place.height());
    }
    return fault.isEmpty() ? QString() : describe(focused) + QStringLiteral(": ") + fault;
}

// The first shown item below the window whose name begins with `prefix`.
inline QQuickItem *firstStarting(QQuickWindow &window, const QString &prefix)
{
    QList<QQuickItem *> todo{window.contentItem()};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (item->objectName().startsWith(prefix) && shown(item) && item->width() > 0)
            return item;
        todo += item->childItems();
    }
    return nullptr;
}

// The first shown file row (not a folder) of the drive.
inline QQuickItem *firstFileRow(QQuickWindow &window)
{
    for (QQuickItem *row : itemsNamed(window.contentItem(), QStringLiteral("desktopKnowledgeFileRow"))) {
        if (shown(row) && !row->property("isFolder").toBool())
            return row;
    }
    return nullptr;
}

// The item a step names: "name" (the first shown one), "name*" (the first
// whose name begins so), "file:name" (inside the drive's first file row).
inline QQuickItem *target(QQuickWindow &window, QString name)
{
    QQuickItem *root = window.contentItem();
    if (name.startsWith(QStringLiteral("file:"))) {
        root = firstFileRow(window);
        name = name.mid(5);
        if (!root)
            return nullptr;
    }
    if (name.endsWith(QLatin1Char('*'))) {
        name.chop(1);
        if (root == window.contentItem())
            return firstStarting(window, name);
        QList<QQuickItem *> todo{root};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName().startsWith(name) && shown(item))
                return item;
            todo += item->childItems();
        }
        return nullptr;
    }
    for (QQuickItem *item : itemsNamed(root, name)) {
        if (shown(item) && item->width() > 0)
            return item;
    }
    return nullptr;
}

// One step: "key:Escape" (and Return, Space, Tab, Up, Down, or any key
// written as a shortcut is: "key:Shift+End"), "right:<item>"
// (a right click), "double:<item>" (a double click), "hover:<item>" (the
// pointer moved onto it), "type:<text>", else a click on the item. False, with a
// warning, when the item never showed.
inline bool step(SignedInApp &app, const QString &what)
{
    QQuickWindow &window = app.window();
    if (what.startsWith(QStringLiteral("key:"))) {
        static const QHash<QString, Qt::Key> keys{{QStringLiteral("Escape"), Qt::Key_Escape},
                                                  {QStringLiteral("Return"), Qt::Key_Return},
                                                  {QStringLiteral("Space"), Qt::Key_Space},
                                                  {QStringLiteral("Tab"), Qt::Key_Tab},
                                                  {QStringLiteral("Up"), Qt::Key_Up},
                                                  {QStringLiteral("Down"), Qt::Key_Down}};
        // Else a key with its modifiers, as a shortcut is written ("Shift+End").
        const QKeyCombination key = keys.contains(what.mid(4)) ? QKeyCombination(keys.value(what.mid(4)))
                                                                : QKeySequence::fromString(what.mid(4))[0];
        QTest::keyClick(&window, key.key(), key.keyboardModifiers());
        return true;
    }
    if (what.startsWith(QStringLiteral("type:"))) {
        typeText(window, what.mid(5));
        return true;
    }
    if (what.startsWith(QStringLiteral("hover:"))) {
        QQuickItem *item = nullptr;
        if (!QTest::qWaitFor([&] { return (item = target(window, what.mid(6))) != nullptr; }, 10000))
            return false;
        QTest::mouseMove(&window, centreOf(item));
        return true;
    }
    const bool right = what.startsWith(QStringLiteral("right:"));
    const bool twice = what.startsWith(QStringLiteral("double:"));
    const QString name = right ? what.mid(6) : twice ? what.mid(7) : what;
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = target(window, name)) != nullptr; }, 10000)) {
        qWarning("the step %s found nothing to press", qPrintable(what));
        return false;
    }
    if (!waitUntilStill(window, kLooping, 10000))
        qWarning("the window did not stand still before %s", qPrintable(what));
    item = target(window, name);
    if (twice)
        return app.doubleClick(item);
    return app.click(item, {}, right ? Qt::RightButton : Qt::LeftButton);
}

// Opens the sidebar's `destination` (none: stays on the home), then takes
// `steps` in turn; after each, once the window stands still, the keyboard's
// item is checked. Returns every fault, each with the step after which it was
// found; a step that found nothing to press is one too and ends the walk.
inline QStringList walk(SignedInApp &app, const QString &destination, const QStringList &steps)
{
    QStringList faults;
    QQuickWindow &window = app.window();
    if (!QTest::qWaitFor([&] { return app.find(QStringLiteral("desktopNavigationShell")) && app.app().navigatorSettled(); },
                         15000))
        return {QStringLiteral("the shell never came")};
    const auto check = [&](const QString &what) {
        (void)waitUntilStill(window, kLooping, 10000);
        // Focus may move a moment after the press (a popup's opened handler).
        QString fault;
        (void)QTest::qWaitFor([&] { return (fault = focusFault(window)).isEmpty(); }, 1500);
        if (!fault.isEmpty())
            faults << QStringLiteral("after %1: %2").arg(what, fault);
    };
    if (!destination.isEmpty()) {
        if (!app.openDestination(destination, QString()))
            return {QStringLiteral("the sidebar's %1 could not be opened").arg(destination)};
        check(QStringLiteral("sidebarItem_") + destination);
    }
    for (const QString &what : steps) {
        if (!step(app, what)) {
            faults << QStringLiteral("%1: nothing to press").arg(what);
            break;
        }
        check(what);
    }
    return faults;
}

// Asks the open conversation for a canvas draft and lets the app's clock run
// until the answer (not the question's bubble) is written to its end, its
// card's Open button shown.
inline bool answerWithACanvas(SignedInApp &app, QStringList &faults)
{
    faults = walk(app, QStringLiteral("chat"),
                  {QStringLiteral("composerField"), QStringLiteral("type:Write a canvas draft"),
                   QStringLiteral("key:Return")});
    const auto answered = [&] {
        for (QQuickItem *bubble : itemsNamed(app.window().contentItem(), QStringLiteral("agentChatBubble"))) {
            const QObject *state = bubble->property("bubble").value<QObject *>();
            if (state && !state->property("isUser").toBool()
                && state->property("statusWord").toString() == QLatin1String("complete")
                && !state->property("timelineActive").toBool())
                return target(app.window(), QStringLiteral("canvasOpen")) != nullptr;
        }
        return false;
    };
    return faults.isEmpty() && app.clock().advanceUntil(answered, 32, 15000);
}

} // namespace kestrum::testing::walk

namespace kestrum::testing::walk {

// The dialog the keyboard is in: the popup's item, or a dialog of the
// window's dialog layer ("dialog").
inline QQuickItem *dialogOf(QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem()) {
        if (up->inherits("QQuickPopupItem") || up->objectName() == QLatin1String("dialog"))
            return up;
    }
    return nullptr;
}

// The item called `name` inside `holder` that the keyboard presses: itself
// when Tab stops at it, else the first such item inside it.
inline QQuickItem *keyboardPartOf(QQuickItem *holder, const QString &name)
{
    QList<QQuickItem *> todo{holder};
    QQuickItem *named = nullptr;
    while (!todo.isEmpty() && !named) {
        QQuickItem *item = todo.takeFirst();
        if (item->objectName() == name && shown(item))
            named = item;
        todo += item->childItems();
    }
    if (!named || named->activeFocusOnTab())
        return named;
    todo = {named};
    while (!todo.isEmpty()) {
        QQuickItem *item = todo.takeFirst();
        if (item->activeFocusOnTab() && shown(item))
            return item;
        todo += item->childItems();
    }
    return named;
}

// "name" shows, or "name=text": an item called so whose text reads so.
inline bool showsAfter(QQuickWindow &window, const QString &after)
{
    const qsizetype equals = after.indexOf(QLatin1Char('='));
    const QString name = equals < 0 ? after : after.left(equals);
    for (QQuickItem *item : itemsNamed(window.contentItem(), name)) {
        if (shown(item) && (equals < 0 || item->property("text").toString() == after.mid(equals + 1)))
            return true;
    }
    return false;
}

// Whether Tab from `from` to `to` goes against the reading order: both on
// one line (their middles within a few points of each other) and `to`
// wholly to the left of `from`.
inline bool goesBackOnItsLine(QQuickItem *from, QQuickItem *to)
{
    if (!from || !to)
        return false;
    const QRectF a = from->mapRectToScene(from->boundingRect());
    const QRectF b = to->mapRectToScene(to->boundingRect());
    return std::abs(a.center().y() - b.center().y()) <= 4 && b.right() <= a.left();
}

// Tab from where the keyboard is in `dialog` until it comes round: every
// stop named, on screen and inside the dialog, each after the one before
// in reading order where they share a line; Shift+Tab from the first stays
// inside too. The stops' names in order, or the faults (prefixed "!").
inline QStringList tabRound(QQuickWindow &window, QQuickItem *dialog)
{
    QStringList stops{accessibleNameOf(window.activeFocusItem())};
    QList<QQuickItem *> seen{window.activeFocusItem()};
    for (int press = 0; press < 40; ++press) {
        QTest::keyClick(&window, Qt::Key_Tab);
        QQuickItem *focused = window.activeFocusItem();
        if (seen.contains(focused))
            return stops;
        const QString fault = focusFault(window);
        if (!fault.isEmpty())
            stops << QStringLiteral("!") + fault;
        else if (!focused || !(focused == dialog || dialog->isAncestorOf(focused)))
            stops << QStringLiteral("!Tab left the dialog for ") + describe(focused);
        else if (goesBackOnItsLine(seen.constLast(), focused))
            stops << QStringLiteral("!Tab went right to left, from %1 to %2").arg(describe(seen.constLast()), describe(focused));
        else
            stops << accessibleNameOf(focused);
        seen << focused;
        if (stops.constLast().startsWith(QLatin1Char('!')))
            return stops;
    }
    stops << QStringLiteral("!Tab never came round");
    return stops;
}

} // namespace kestrum::testing::walk
