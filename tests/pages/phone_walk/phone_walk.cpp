/*
 * Drives the app's window with key presses and taps and tells what went wrong as text, an empty
 * string meaning that all held. walk() is the main path: it chooses a tab, hands each written step
 * to step(), reads the keyboard's place with focusFault() after it, and then examines what the
 * last step opened. Items are looked up by name through named(), and settle() stands between
 * acting and looking, so that nothing is judged in mid-animation. Nearly every wait has a time
 * limit of its own, so a walk that gets stuck ends with a reason.
 */
#include "phone_walk.h"

#include "harness/accessible_tree.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"

#include <QAccessible>
#include <QDebug>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace kestrum::testing {

// settle() hands these object names to waitUntilStill(). An animation that runs without end on a
// phone screen belongs in this list, since a wait for stillness could otherwise run to its limit.
QStringList phoneLoops()
{
    return {QStringLiteral("canvasChatButtonPing"), QStringLiteral("canvasChatSkeleton"),
            QStringLiteral("promptConnectorSyncing"), QStringLiteral("signInAnimation"),
            QStringLiteral("uploadCheckSpinner"), QStringLiteral("drawerSearchSpinner"),
            // A web page's loading overlay, while the page comes.
            QStringLiteral("webviewLoading")};
}

// The lambda changes the by-value parameter before the base class is built from it, so the mobile
// layout wins over whatever device type the caller put in the options.
PhoneWalk::PhoneWalk(Options options)
    : SignedInApp([&] {
        options.deviceType = DeviceType::Mobile;
        return options;
    }())
{
}

bool PhoneWalk::settle()
{
    // Navigation has to end first: a page still on its way could start new movement after the
    // window had looked still. The two waits have 10 seconds each, and the second is not begun
    // when the first fails.
    if (!QTest::qWaitFor([this] { return !pageStacksBusy(window()) && app().navigatorSettled(); }, 10000))
        return false;
    return waitUntilStill(window(), phoneLoops(), 10000);
}

bool PhoneWalk::chooseTab(int index)
{
    if (!waitFor(QStringLiteral("homeScreen")) || !settle())
        return false;
    const QList<QQuickItem *> tabs = itemsNamed(window().contentItem(), QStringLiteral("bottomTab"));
    // `index` must be 0 to 4, as it is used to read this list of five. For index 2 the keyboard
    // goes to the first tab, Right is pressed twice, and the third tab must then hold the focus.
    if (tabs.size() != 5 || !tabTo(window(), tabs.at(0)))
        return false;
    for (int i = 0; i < index; ++i)
        QTest::keyClick(&window(), Qt::Key_Right);
    // Checked before Return is pressed, so that a lost key press ends the walk here and does not
    // open some other tab.
    if (!tabs.at(index)->hasActiveFocus())
        return false;
    QTest::keyClick(&window(), Qt::Key_Return);
    return settle();
}

QQuickItem *PhoneWalk::named(const QString &written)
{
    // "agentDetailTab[index=1]" is split into the name agentDetailTab, the property index and the
    // value 1. The property is compared as text, so a number matches its written digits.
    static const QRegularExpression filtered(QStringLiteral(R"(^([^\[]+)\[([^=]+)=(.*)\]$)"));
    const QRegularExpressionMatch match = filtered.match(written);
    if (written.endsWith(QLatin1Char('*'))) {
        // The first shown item whose name starts so, from the top.
        const QString start = written.chopped(1);
        QQuickItem *first = nullptr;
        const std::function<void(QQuickItem *)> look = [&](QQuickItem *item) {
            if (!item->isVisible())
                return;
            // The comparison is strict, so of two items at the same height the one met first in
            // the tree is kept.
            if (item->objectName().startsWith(start)
                && (!first || item->mapToScene(QPointF()).y() < first->mapToScene(QPointF()).y()))
                first = item;
            for (QQuickItem *child : item->childItems())
                look(child);
        };
        look(window().contentItem());
        return first;
    }
    if (!match.hasMatch())
        return find(written);
    const QByteArray property = match.captured(2).toLatin1();
    for (QQuickItem *item : itemsNamed(window().contentItem(), match.captured(1))) {
        if (item->isVisible() && item->property(property.constData()).toString() == match.captured(3))
            return item;
    }
    return nullptr;
}

bool PhoneWalk::step(const QString &step, QString *why)
{
    // Only the first colon splits, so "type:a:b" types "a:b". A step without a colon leaves `how`
    // empty and is a name as a whole.
    const qsizetype colon = step.indexOf(QLatin1Char(':'));
    const QString how = colon > 0 ? step.left(colon) : QString();
    const QString what = colon > 0 ? step.mid(colon + 1) : step;
    // The kinds key, clock, right and type act on whatever has the focus or on the clock, so they
    // return before the lookup and the settling further down.
    if (how == QLatin1String("key")) {
        const QKeyCombination key = QKeySequence::fromString(what)[0];
        QTest::keyClick(&window(), key.key(), key.keyboardModifiers());
        return true;
    }
    if (how == QLatin1String("clock")) {
        clock().advance(what.toInt());
        return true;
    }
    if (how == QLatin1String("right")) {
        const auto there = [&] {
            QQuickItem *focused = window().activeFocusItem();
            // The object name is compared as written: the "[property=value]" and "*" forms, which
            // named() understands, do not work for a "right" step. No key is pressed when the
            // keyboard is already there, and eight presses are the limit.
            return focused && focused->objectName() == what;
        };
        for (int i = 0; i < 8 && !there(); ++i)
            QTest::keyClick(&window(), Qt::Key_Right);
        if (!there()) {
            *why = QStringLiteral("Right never reached %1").arg(what);
            return false;
        }
        return true;
    }
    if (how == QLatin1String("type")) {
        typeText(window(), what);
        return true;
    }
    QQuickItem *item = nullptr;
    if (!QTest::qWaitFor([&] { return (item = named(what)) != nullptr; }, 10000)) {
        *why = QStringLiteral("%1 never showed").arg(what);
        return false;
    }
    if (!settle()) {
        *why = QStringLiteral("the window never stood still before %1").arg(step);
        return false;
    }
    // Looked up a second time because the window may have rebuilt its items while it settled, and
    // the pointer found before that may no longer be the one on show.
    item = named(what);
    if (how == QLatin1String("tap")) {
        if (!clickItem(window(), item)) {
            *why = QStringLiteral("%1 could not be tapped").arg(what);
            return false;
        }
        return true;
    }
    if (how == QLatin1String("to")) {
        if (!tabTo(window(), item, 150)) {
            *why = QStringLiteral("Tab never reached %1").arg(what);
            return false;
        }
        return true;
    }
    if (how == QLatin1String("down")) {
        const auto there = [&] {
            QQuickItem *focused = window().activeFocusItem();
            // Focus on a child counts too, since a row may pass the keyboard on to a control
            // inside it.
            return focused && (focused == item || item->isAncestorOf(focused));
        };
        for (int i = 0; i < 60 && !there(); ++i)
            QTest::keyClick(&window(), Qt::Key_Down);
        if (!there()) {
            *why = QStringLiteral("Down never reached %1").arg(what);
            return false;
        }
        return true;
    }
    if (!tabTo(window(), item, 150)) {
        *why = QStringLiteral("Tab never reached %1 (the keyboard stayed on %2)")
                   .arg(what, QDebug::toString(window().activeFocusItem()));
        return false;
    }
    QTest::keyClick(&window(), how == QLatin1String("menu")    ? Qt::Key_Menu
                               : how == QLatin1String("space") ? Qt::Key_Space
                                                               : Qt::Key_Return);
    return true;
}

QQuickItem *PhoneWalk::popupOf(QQuickItem *item)
{
    // Climbs to the item that lies directly in the overlay. On a page the climb ends at the root,
    // which has no parent, and the result is null; a null `item` gives null as well.
    while (item && item->parentItem() && !item->parentItem()->inherits("QQuickOverlay"))
        item = item->parentItem();
    return item && item->parentItem() ? item : nullptr;
}

QString PhoneWalk::focusFault()
{
    QQuickItem *focused = window().activeFocusItem();
    if (!focused)
        return QStringLiteral("nothing holds the keyboard");
    const QString where = QDebug::toString(focused);
    if (!focused->isVisible())
        return QStringLiteral("the keyboard is on a hidden item: ") + where;
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(focused);
    if (!node || node->text(QAccessible::Name).trimmed().isEmpty())
        return QStringLiteral("the keyboard is on an item without a name: ") + where;
    if (node->role() == QAccessible::NoRole || node->role() == QAccessible::Client)
        return QStringLiteral("the keyboard is on a bare item (%1): %2").arg(node->text(QAccessible::Name), where);
    // A popup the keyboard is in reads a name on its own node, not only on
    // a leaf beside what it holds.
    if (QQuickItem *popup = popupOf(focused); popup && accessibleNameOf(popup).trimmed().isEmpty())
        return QStringLiteral("the keyboard is in a popup without a name of its own: ") + QDebug::toString(popup);
    // What of it shows: inside the window and each item around it that
    // clips what it holds (a list scrolled past it shows none of it).
    QRectF shown = focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()));
    shown &= QRectF(0, 0, window().width(), window().height());
    // Starts at the parent, as an item's own clipping does not hide the item itself, and stops as
    // soon as nothing is left.
    for (QQuickItem *around = focused->parentItem(); around && !shown.isEmpty(); around = around->parentItem()) {
        if (around->clip())
            shown &= around->mapRectToScene(QRectF(0, 0, around->width(), around->height()));
    }
    // Being partly in view is enough. In a window 844 high, an item 40 high at y 830 keeps a strip
    // of 14 and passes; at y 850 nothing is left and it is reported.
    if (shown.isEmpty() || shown.width() < 1 || shown.height() < 1)
        return QStringLiteral("the keyboard is off screen, on %1 at %2")
            .arg(where, QDebug::toString(focused->mapRectToScene(QRectF(0, 0, focused->width(), focused->height()))));
    return {};
}

QString PhoneWalk::walk(int tab, const QStringList &steps, const QString &shown, QString *report, const QString &shot)
{
    if (!chooseTab(tab))
        return QStringLiteral("the tab %1 was not chosen").arg(tab);
    // The keyboard's place, once what a step did has come to rest.
    const auto placeAfter = [&](const QString &step) -> QString {
        // The focus may arrive a moment after the step, so the place is read again until it has no
        // fault; the fault read last is the one reported.
        QString fault;
        (void)QTest::qWaitFor([&] { return settle() && (fault = focusFault()).isEmpty(); }, 10000);
        return fault.isEmpty() ? QString() : QStringLiteral("after %1: %2").arg(step, fault);
    };
    for (const QString &one : steps) {
        QString why;
        if (!step(one, &why))
            return why;
        if (const QString fault = placeAfter(one); !fault.isEmpty())
            return fault;
    }
    if (!QTest::qWaitFor([&] { return named(shown) != nullptr; }, 15000))
        return QStringLiteral("%1 never showed (the keyboard is on %2)").arg(shown, QDebug::toString(window().activeFocusItem()));
    if (!settle())
        return QStringLiteral("the window never stood still with %1").arg(shown);
    QQuickItem *item = named(shown);
    // With a popup, the keyboard may be on anything inside it, not just on `shown`: naming one
    // entry of a menu accepts the focus on another. On a page, `shown` itself must hold or contain
    // the focus.
    QQuickItem *holder = popupOf(item);
    if (!holder)
        holder = item;
    const auto inside = [&] {
        QQuickItem *focused = window().activeFocusItem();
        return focused && (focused == holder || holder->isAncestorOf(focused));
    };
    if (!QTest::qWaitFor(inside, 10000))
        return QStringLiteral("what opened (%1) does not hold the keyboard: %2 does")
            .arg(QDebug::toString(holder), QDebug::toString(window().activeFocusItem()));
    if (const QString fault = focusFault(); !fault.isEmpty())
        return QStringLiteral("in what opened: ") + fault;
    // Read while the popup is still open, as closeAll() comes later. A walk that fails before this
    // point leaves the name from the walk before it.
    openedName = popupOf(item) ? accessibleNameOf(holder) : QString();
    AccessibleTreeReport tree = checkAccessibleTree(window());
    // A web page's view reads the page to a screen reader through the
    // browser engine's own tree, which the walk over Qt Quick's items does
    // not see (nor does the engine make it without a graphics device).
    const auto ofTheWebEngine = [](const QString &fault) { return fault.contains(QLatin1String("\"webviewBrowser\"")); };
    // The match is on the quoted object name in the fault's text, so it depends on how
    // checkAccessibleTree() words its faults. Removing them here also keeps them out of the counts
    // in the report.
    tree.faults.removeIf(ofTheWebEngine);
    tree.unreachable.removeIf(ofTheWebEngine);
    // Filled in before the faults are judged, so the caller gets the counts of a failing tree too.
    if (report)
        *report = QStringLiteral("%1 interactive items, %2 without a name, %3 out of Tab's reach, keyboard on \"%4\"")
                      .arg(tree.interactive)
                      .arg(tree.faults.size())
                      .arg(tree.unreachable.size())
                      .arg(accessibleNameOf(window().activeFocusItem()));
    if (!tree.faults.isEmpty() || !tree.unreachable.isEmpty())
        return (tree.faults + tree.unreachable).join(QLatin1Char('\n'));
    // The picture has to be taken before closeAll(), which would close the popup it is meant to
    // show.
    if (!shot.isEmpty() && grabScreenshot(window(), shot).isEmpty())
        return QStringLiteral("no picture of %1 was taken").arg(shot);
    // Reached only when all held; after a failure the window stays as the walk left it.
    closeAll();
    return {};
}

void PhoneWalk::closeAll()
{
    // One popup may have been opened from another, so Escape is repeated, with the window settled
    // in between so that the focus has moved before it is read again. Four presses are the limit,
    // which ends the loop for a popup that does not close.
    for (int i = 0; i < 4 && popupOf(window().activeFocusItem()); ++i) {
        QTest::keyClick(&window(), Qt::Key_Escape);
        (void)settle();
    }
}

} // namespace kestrum::testing
