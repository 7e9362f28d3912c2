// The quick-prompt chips of the home's recommended items, in both layouts:
// a chip with nothing to say (an action the app has no label for) is drawn
// and still takes a tap, but neither Tab nor a screen reader stops at it;
// every other chip is a named stop of Tab.

#include "harness/accessible_tree.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/home/recommendations/recommendations_notifier.h"

#include <QAccessible>
#include <QQuickItem>
#include <QSet>
#include <QTest>

using namespace kestrum;

class TestQuickPromptChips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testing::activateScreenReader(); }

    void noEmptyChipOnTab_data() { testing::addLayoutAndLocaleRows(); }
    void noEmptyChipOnTab()
    {
        QFETCH(bool, desktop);
        QFETCH(QString, locale);
        const bool phone = !desktop;
        using Json = nlohmann::ordered_json;
        testing::SignedInApp app({.deviceType = phone ? DeviceType::Mobile : DeviceType::Desktop, .locale = locale});
        QQuickWindow &window = app.window();
        // One more action, with neither key nor label, on a recent chat:
        // an empty chip in both layouts (the phone also draws the actions
        // whose key it does not know empty).
        for (Json &item : app.standin().data()[QStringLiteral("home")]["recommendations"]["items"]) {
            if (item["id"] == "conv_01HX8C0001")
                item["quickActions"].push_back(Json{{"key", ""}, {"label", ""}, {"prompt", "Keep going"}, {"icon", "chat"}});
        }
        const QString chipName = phone ? QStringLiteral("homeQuickPromptChip") : QStringLiteral("quickPromptChip");
        const char *label = phone ? "text" : "label";
        const QString recommendations = QStringLiteral("/v1/home/recommendations");
        QTRY_VERIFY_WITH_TIMEOUT(app.clock().activeTimers() > 0 && !app.standin().requests("GET", recommendations).isEmpty(),
                                 10000);
        app.clock().advance(RecommendationsNotifier::kMinimumLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(testing::firstVisible(window.contentItem(), chipName), 10000);
        QVERIFY(testing::waitUntilStill(window));

        QList<QQuickItem *> empty, named;
        for (QQuickItem *chip : testing::itemsNamed(window.contentItem(), chipName)) {
            if (chip->isVisible())
                (chip->property(label).toString().isEmpty() ? empty : named) << chip;
        }
        QVERIFY(!empty.isEmpty());
        QVERIFY(!named.isEmpty());

        // Once round the window by Tab: no stop in an empty chip, and each
        // stop in a chip has its label for a name.
        const auto chipOf = [&](QQuickItem *item) -> QQuickItem * {
            for (QQuickItem *chip : empty + named) {
                if (chip == item || chip->isAncestorOf(item))
                    return chip;
            }
            return nullptr;
        };
        QSet<QQuickItem *> reached;
        QQuickItem *first = nullptr;
        for (int press = 0; press < 200; ++press) {
            QTest::keyClick(&window, Qt::Key_Tab);
            QQuickItem *focused = window.activeFocusItem();
            if (!focused || focused == first)
                break;
            if (!first)
                first = focused;
            if (QQuickItem *chip = chipOf(focused)) {
                QVERIFY2(!empty.contains(chip), "Tab stops at a chip without a label");
                QCOMPARE(testing::accessibleNameOf(focused), chip->property(label).toString());
                if (reached.isEmpty()) {
                    QVERIFY(testing::waitUntilStill(window));
                    QVERIFY(testing::firstVisible(focused, QStringLiteral("focusRing")));
                    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QStringLiteral(", "), QStringLiteral("_"));
                    QVERIFY(!testing::grabScreenshot(window, QStringLiteral("keyboard_home_chip_") + tag).isEmpty());
                }
                reached << chip;
            }
        }
        QCOMPARE(reached.size(), named.size());

        // A screen reader finds no empty chip, nor a pointer area without
        // its control, in the chips.
        const testing::AccessibleTreeReport report = testing::checkAccessibleTree(window);
        for (const QString &fault : report.faults + report.unreachable) {
            QVERIFY2(!fault.startsWith(QLatin1String("HomeRecommendationCard.qml"))
                         && !fault.startsWith(QLatin1String("DesktopHomeChip.qml")),
                     qPrintable(fault));
        }
        for (QQuickItem *chip : std::as_const(empty)) {
            QQuickItem *control = phone ? chip : testing::itemsNamed(chip, QStringLiteral("homeChipArea")).value(0);
            QVERIFY(control);
            QCOMPARE(testing::accessibleNameOf(control), QString());
            QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control);
            QAccessibleInterface *parent = node ? node->parent() : nullptr;
            QVERIFY(!parent || parent->indexOfChild(node) < 0);
        }
    }
    // The stand-in's own recommendations name their quick actions by keys
    // the app knows: on the phone, which labels a chip by its key, every
    // chip shows its label.
    void theDemoChipsAreLabelled_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("summarize");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("Summarize");
        QTest::newRow("ko") << QStringLiteral("ko_KR") << QStringLiteral("요약");
    }
    void theDemoChipsAreLabelled()
    {
        QFETCH(QString, locale);
        QFETCH(QString, summarize);
        testing::SignedInApp app({.deviceType = DeviceType::Mobile, .locale = locale});
        QQuickWindow &window = app.window();
        QTRY_VERIFY_WITH_TIMEOUT(app.clock().activeTimers() > 0
                                     && !app.standin().requests("GET", QStringLiteral("/v1/home/recommendations")).isEmpty(),
                                 10000);
        app.clock().advance(RecommendationsNotifier::kMinimumLoadMs);
        QTRY_VERIFY_WITH_TIMEOUT(testing::firstVisible(window.contentItem(), QStringLiteral("homeQuickPromptChip")), 10000);
        QVERIFY(testing::waitUntilStill(window));

        QStringList labels;
        QList<QQuickItem *> chips;
        for (QQuickItem *chip : testing::itemsNamed(window.contentItem(), QStringLiteral("homeQuickPromptChip"))) {
            if (chip->isVisible()) {
                labels << chip->property("text").toString();
                chips << chip;
            }
        }
        QVERIFY(labels.size() >= 3);
        QVERIFY2(!labels.contains(QString()), qPrintable(labels.join(u'|')));
        QVERIFY(labels.contains(summarize));
        QVERIFY(QSet<QString>(labels.begin(), labels.end()).size() >= 3); // not one label for every chip
        // Tab brings the chips into view.
        QVERIFY(testing::tabTo(window, chips.first(), 200));
        QVERIFY(testing::waitUntilStill(window));
        QVERIFY(!testing::grabScreenshot(window, QStringLiteral("handheld_home_chips_") + QString::fromLatin1(QTest::currentDataTag())).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestQuickPromptChips)
#include "tst_quick_prompt_chips.moc"
