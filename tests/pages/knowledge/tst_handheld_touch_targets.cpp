// What a thumb presses on the phone's drive and profile: the selection bar's
// close and seven actions, the filter sheets' "Apply Filter" and the
// profile's Upload / Change / Delete each take a finger over 40 of height,
// each action draws its own icon (rename and tag told apart), the actions
// stay on the bar beside the count, and a tap at a target's lower edge
// still presses it.

#include "generated/l10n.h"
#include "harness/locale_scope.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/knowledge/knowledge_tab.h"
#include "widgets/handheld/handheld_touch.h"

#include <QSet>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

QRectF sceneBox(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// The point `inset` above the lower edge of `item`, in the middle.
QPoint nearBottom(QQuickItem *item, qreal inset = 2)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() - inset)).toPoint();
}

} // namespace

class TestHandheldTouchTargets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void selectionBar_data() { addLocaleRows(); }
    void selectionBar()
    {
        QFETCH(QString, locale);
        KnowledgeTab tab(locale);
        QVERIFY(tab.open());
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(tab.scrollUntil([&tab] { return tab.madeRows(false, 2, true).size() == 2; }));
        const QStringList files = tab.madeRows(false, 2, true);
        QVERIFY(tab.holdRow(files.at(0)));
        QVERIFY(waitUntilStill(tab.window())); // the bar has slid in
        QVERIFY(tab.click(tab.row(files.at(1))));
        QTRY_COMPARE(tab.textOf(QStringLiteral("knowledgeSelectionCount")), S::current().label_items_selected_count(2));
        QVERIFY(waitUntilStill(tab.window()));

        QQuickItem *bar = tab.find(QStringLiteral("knowledgeSelectionHeader"));
        QQuickItem *count = tab.find(QStringLiteral("knowledgeSelectionCount"));
        QVERIFY(bar && count);
        const QRectF barBox = sceneBox(bar);
        QSet<QString> icons;
        const QStringList keys{QStringLiteral("build"), QStringLiteral("move"), QStringLiteral("rename"), QStringLiteral("share"),
                               QStringLiteral("tag"), QStringLiteral("download"), QStringLiteral("delete")};
        for (const QString &key : keys) {
            QQuickItem *action = tab.find(QStringLiteral("knowledgeSelectionAction_") + key);
            QVERIFY2(action, qPrintable(key));
            const QRectF box = sceneBox(action);
            QVERIFY2(box.height() >= 40 && box.width() >= 36, qPrintable(key));
            QVERIFY2(box.right() <= barBox.right() && box.left() >= sceneBox(count).right(), qPrintable(key));
            QString path;
            for (QQuickItem *child : action->childItems()) {
                if (child->property("path").isValid())
                    path = child->property("path").toString();
            }
            QVERIFY2(!path.isEmpty(), qPrintable(key));
            icons.insert(path);
        }
        QCOMPARE(icons.size(), keys.size());
        QVERIFY(sceneBox(tab.find(QStringLiteral("knowledgeSelectionClose"))).height() >= 40);
        QVERIFY(!grabScreenshot(tab.window(), QStringLiteral("drive-selection-bar-handheld-") + locale.left(2)).isEmpty());

        // A thumb at the lower edge of "Move" opens the move page.
        tapByTouch(tab.window(), nearBottom(tab.find(QStringLiteral("knowledgeSelectionAction_move"))));
        QVERIFY(tab.waitFor(QStringLiteral("moveFilesPage")));
    }

    // "Apply Filter" of the drive's filter sheet.
    void applyFilter()
    {
        KnowledgeTab tab;
        QVERIFY(tab.open());
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(tab.click(QStringLiteral("knowledgeFilterButton")));
        QVERIFY(tab.waitFor(QStringLiteral("knowledgeFilterApply")));
        QVERIFY(waitUntilStill(tab.window()));
        QVERIFY(sceneBox(tab.find(QStringLiteral("knowledgeFilterApply"))).height() >= 40);
    }

    // The profile's picture and name buttons and the account's delete.
    void profileButtons()
    {
        SignedInApp app({.deviceType = DeviceType::Mobile});
        QVERIFY(app.waitFor(QStringLiteral("chatPage")));
        QVERIFY(QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000));
        const auto tabs = itemsNamed(app.window().contentItem(), QStringLiteral("bottomTab"));
        QVERIFY(tabs.size() == 5 && app.click(tabs.at(4)));
        QVERIFY(app.waitFor(QStringLiteral("profileScreen")));
        QVERIFY(waitUntilStill(app.window()));
        for (const char *name : {"profileImageButton", "profileChangeName", "profileDeleteAccount"}) {
            QQuickItem *button = app.find(QString::fromLatin1(name));
            QVERIFY2(button && sceneBox(button).height() >= 40, name);
        }
        // A thumb at the lower edge of "Change" starts editing the name.
        tapByTouch(app.window(), nearBottom(app.find(QStringLiteral("profileChangeName"))));
        QVERIFY(app.waitFor(QStringLiteral("profileNameField")));
    }
};

KESTRUM_REGISTER_TEST(TestHandheldTouchTargets)
#include "tst_handheld_touch_targets.moc"
