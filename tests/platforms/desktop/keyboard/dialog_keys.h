#pragma once

// One desktop dialog by the keyboard: opened by the controls a person
// presses, Tab round all its stops (each named, on screen, inside it),
// Escape closes it; opened again, its action pressed by a key does what it
// says (closes it, or shows what it leads to).

#include "desktop_walk.h"
#include "harness/screenshot.h"

#include <QPointer>

#include <functional>

namespace kestrum::testing::walk {

inline void addDialogColumns()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("after");
    // False for a dialog that stays open on Escape by design (a destructive
    // confirmation): the keyboard then stays in it.
    QTest::addColumn<bool>("escapes");
}

// Waits for the keyboard to be in a dialog, and for the dialog to stand
// still with the keyboard on a stop fit for it.
inline bool openedDialog(QQuickWindow &window, QPointer<QQuickItem> &dialog)
{
    if (!QTest::qWaitFor([&] { return (dialog = dialogOf(window.activeFocusItem())) != nullptr; }, 10000)) {
        qWarning().noquote() << "no dialog has the keyboard:" << describe(window.activeFocusItem());
        return false;
    }
    if (!waitUntilStill(window, kLooping, 10000))
        return false;
    QString fault;
    (void)QTest::qWaitFor([&] { return (fault = focusFault(window)).isEmpty(); }, 1500);
    if (!fault.isEmpty())
        qWarning().noquote() << fault;
    return fault.isEmpty() && dialog;
}

// `prepare` fills the stand-in before the walk (a conversation to open).
inline void runDialogByKeys(const std::function<void(SignedInApp &)> &prepare = {})
{
    QFETCH(QString, destination);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, before);
    QFETCH(QString, action);
    QFETCH(QString, after);
    QFETCH(bool, escapes);
    SignedInApp app;
    if (prepare)
        prepare(app);
    QQuickWindow &window = app.window();
    const QStringList faults = walk(app, destination, steps);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // A dialog may open only once an answer has come (a file's preview).
    QPointer<QQuickItem> dialog;
    QVERIFY(openedDialog(window, dialog));

    const QStringList stops = tabRound(window, dialog);
    qInfo().noquote() << QString::fromLatin1(QTest::currentDataTag()) << "stops:" << stops.join(QStringLiteral(" | "));
    QVERIFY2(!stops.isEmpty() && !stops.constLast().startsWith(QLatin1Char('!')), qPrintable(stops.join(QLatin1Char('\n'))));
    QTest::keyClick(&window, Qt::Key_Tab, Qt::ShiftModifier);
    QVERIFY2(focusFault(window).isEmpty(), qPrintable(focusFault(window)));
    QVERIFY(dialog->isAncestorOf(window.activeFocusItem()) || window.activeFocusItem() == dialog);
    // As a person sees it, the keyboard's ring on its last stop, in both languages.
    const QString shot = QStringLiteral("dialog_keys_") + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    QVERIFY(waitUntilStill(window, kLooping, 10000));
    QVERIFY(!grabScreenshot(window, shot + QStringLiteral("_en")).isEmpty());
    app.setLocale(QStringLiteral("ko_KR"));
    QVERIFY(waitUntilStill(window, kLooping, 10000));
    QVERIFY(!grabScreenshot(window, shot + QStringLiteral("_ko")).isEmpty());
    app.setLocale(QStringLiteral("en_US"));
    QVERIFY(waitUntilStill(window, kLooping, 10000));

    QTest::keyClick(&window, Qt::Key_Escape);
    if (escapes) {
        QTRY_VERIFY2(!dialog || !dialog->isVisible(), "Escape left the dialog open");
        QVERIFY(waitUntilStill(window, kLooping, 10000));
        // Once more, to press its action: the page it opens from still
        // shows, or the dialog it opens from (then only the last step).
        const QStringList again = dialogOf(window.activeFocusItem()) ? steps.mid(steps.size() - 1) : steps;
        for (const QString &what : again)
            QVERIFY2(step(app, what), qPrintable(what));
        QVERIFY(openedDialog(window, dialog));
    } else {
        QVERIFY(waitUntilStill(window, kLooping, 10000));
        QVERIFY(dialog && dialog->isVisible());
        QCOMPARE(dialogOf(window.activeFocusItem()), dialog.data());
    }
    for (const QString &what : before) {
        QVERIFY2(step(app, what), qPrintable(what));
        QVERIFY(waitUntilStill(window, kLooping, 10000));
    }
    // "space:<name>": pressed by Space, else by Return.
    const bool space = action.startsWith(QStringLiteral("space:"));
    if (space)
        action = action.mid(6);
    QQuickItem *button = keyboardPartOf(dialog, action);
    QVERIFY2(button, qPrintable(action));
    QVERIFY2(tabTo(window, button, 40), qPrintable(action + QStringLiteral(" is out of Tab's reach")));
    QVERIFY2(focusFault(window).isEmpty(), qPrintable(focusFault(window)));
    QTest::keyClick(&window, space ? Qt::Key_Space : Qt::Key_Return);
    if (after.isEmpty())
        QTRY_VERIFY2(!dialog || !dialog->isVisible(), qPrintable(action + QStringLiteral(" left the dialog open")));
    else
        QTRY_VERIFY2_WITH_TIMEOUT(showsAfter(window, after), qPrintable(after), 10000);
}

} // namespace kestrum::testing::walk
