// What the phone's chat shows while something is under way, through the
// real shell at 390 x 844 against the stand-in: the three dots of an answer
// that thinks, read at chosen moments of their cycle on a clock moved by
// hand; the placeholder rows over the messages while a conversation loads;
// and the scroll-to-end button's blurred circle over the messages.

#include "phone_chat.h"
#include "harness/home_drawer.h"
#include "harness/stepped_animations.h"
#include "harness/test_registry.h"
#include "widgets/handheld/handheld_touch.h"

#include <QImage>

#include <cmath>

using namespace kestrum;
using standin::Json;

namespace {

const QString kLoadingClassicTitle = QStringLiteral("3분기 매출 보고서 요약");
const QString kLoadingAgentsPath = QStringLiteral("/v1/agent");
const QString kLoadingAgentTitle = QStringLiteral("Onboarding checklist for new hires");
constexpr int kLoadingDotsCycleMs = 1200;

// Opens the conversation `title` from the drawer; `loaded` waits for its
// messages as well.
bool loadingOpen(testing::SignedInApp &app, const QString &title, bool loaded)
{
    if (!app.waitFor(QStringLiteral("chatPage")) || !QTest::qWaitFor([&] { return app.app().navigatorSettled(); }, 10000))
        return false;
    if (!app.click(QStringLiteral("chatMenuButton")))
        return false;
    if (!QTest::qWaitFor([&] {
            return testing::homeDrawerOpen(app) && testing::drawerRowTitled(app, title);
        }, 5000))
        return false;
    (void)testing::waitUntilStill(app.window());
    if (!app.click(testing::drawerRowTitled(app, title)))
        return false;
    if (!app.waitFor(QStringLiteral("chatConversation")))
        return false;
    return !loaded || QTest::qWaitFor([&] {
        QQuickItem *list = app.find(QStringLiteral("chatMessages"));
        return list && list->property("count").toInt() > 2 && testing::homeDrawerClosed(app);
    }, 10000);
}

// The darkest pixel's lightness (0 to 255) inside the circle of `item`,
// less a ring at its edge, moved `shift` to the side.
int loadingDarkestInside(const QImage &shot, QQuickItem *item, qreal shift = 0)
{
    const qreal dpr = shot.devicePixelRatio();
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2 + shift, item->height() / 2)) * dpr;
    const qreal radius = (item->width() / 2 - 3) * dpr;
    int darkest = 255;
    for (int y = int(centre.y() - radius); y <= int(centre.y() + radius); ++y) {
        for (int x = int(centre.x() - radius); x <= int(centre.x() + radius); ++x) {
            if (std::hypot(x - centre.x(), y - centre.y()) > radius || !shot.rect().contains(x, y))
                continue;
            darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        }
    }
    return darkest;
}

} // namespace

class TestChatLoadingViews : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The three dots at five moments of their cycle: each dot's scale and
    // opacity. Opacities go evenly, so they are exact; a scale on its way
    // is past the even value (it eases out going up, in coming down).
    void threeDotsPulse_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qreal>("fraction");
        QTest::addColumn<QList<qreal>>("opacities");
        // Per dot: the even scale, and whether the eased one lies past it
        // (towards 1.4) rather than on it.
        QTest::addColumn<QList<qreal>>("evenScales");
        QTest::addColumn<QList<bool>>("eased");
        QTest::newRow("start: all at rest") << "en_US" << 0.0 << QList<qreal>{0.35, 0.35, 0.35} << QList<qreal>{1, 1, 1}
                                            << QList<bool>{false, false, false};
        QTest::newRow("0.1: the first lights") << "en_US" << 0.1 << QList<qreal>{0.61, 0.35, 0.35} << QList<qreal>{1.16, 1, 1}
                                               << QList<bool>{true, false, false};
        QTest::newRow("0.25: the first at its peak") << "en_US" << 0.25 << QList<qreal>{1.0, 0.48, 0.35}
                                                     << QList<qreal>{1.4, 1.08, 1} << QList<bool>{false, true, false};
        QTest::newRow("0.5: the first back, the second fading, the third lighting")
            << "ko_KR" << 0.5 << QList<qreal>{0.35, 0.87, 0.61} << QList<qreal>{1, 1.32, 1.16} << QList<bool>{false, true, true};
        QTest::newRow("0.95: all at rest again") << "en_US" << 0.95 << QList<qreal>{0.35, 0.35, 0.35} << QList<qreal>{1, 1, 1}
                                                 << QList<bool>{false, false, false};
    }
    void threeDotsPulse()
    {
        QFETCH(QString, locale);
        QFETCH(qreal, fraction);
        QFETCH(QList<qreal>, opacities);
        QFETCH(QList<qreal>, evenScales);
        QFETCH(QList<bool>, eased);
        PhoneChat f(locale);
        // The answer is held before its first piece: it thinks.
        f.standin().data()[QStringLiteral("agent")]["streamOptions"] = {{"holdAfter", 0}};
        QVERIFY(f.ask(QStringLiteral("tour")));
        QQuickItem *dots = nullptr;
        const bool thinking = f.settle([&] {
            QQuickItem *row = f.answer(0) ? f.inAnswer(0, QStringLiteral("thinkingRow")) : nullptr;
            dots = row ? testing::firstVisible(row, QStringLiteral("agentThreeDots")) : nullptr;
            return dots != nullptr;
        }, 8000);
        if (!thinking) {
            qWarning() << "answers" << f.answerBubbles().size() << "status" << (f.answer(0) ? f.answer(0)->statusWord() : QString())
                       << "thinking" << (f.answer(0) ? f.answer(0)->showThinking() : false)
                       << "row" << (f.answer(0) ? testing::itemsNamed(f.answerBubbles().at(0), QStringLiteral("thinkingRow")).size() : -1);
            f.grab(QStringLiteral("debug-dots"));
        }
        QVERIFY(thinking);
        QVERIFY(f.grab(QStringLiteral("phone-agent-thinking-dots-") + locale.left(2)));

        testing::SteppedAnimations time;
        time.step(0);
        // From where the cycle stands to the moment asked for.
        const qreal now = dots->property("phase").toReal();
        qreal ahead = fraction - now;
        if (ahead < 0)
            ahead += 1;
        time.step(qRound64(ahead * kLoadingDotsCycleMs));
        QVERIFY(qAbs(dots->property("phase").toReal() - fraction) < 0.002
                || (fraction == 0 && dots->property("phase").toReal() > 0.998));
        for (int i = 0; i < 3; ++i) {
            QQuickItem *dot = testing::itemsNamed(dots, QStringLiteral("agentThreeDot_%1").arg(i)).value(0);
            QVERIFY(dot);
            QVERIFY2(qAbs(dot->opacity() - opacities.at(i)) < 0.005, qPrintable(QStringLiteral("dot %1: %2").arg(i).arg(dot->opacity())));
            if (eased.at(i))
                QVERIFY2(dot->scale() > evenScales.at(i) + 0.02 && dot->scale() < 1.4,
                         qPrintable(QStringLiteral("dot %1: %2").arg(i).arg(dot->scale())));
            else
                QVERIFY2(qAbs(dot->scale() - evenScales.at(i)) < 0.005,
                         qPrintable(QStringLiteral("dot %1: %2").arg(i).arg(dot->scale())));
        }
        f.standin().releaseHeldStreams(1000);
    }

    // A conversation whose messages are on their way shows five
    // placeholder rows over the list, the prompts' to the right and the
    // answers' to the left, each a box of three bars of falling length
    // over a short narrow bar; they go once the messages have come.
    void placeholderWhileLoading_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void placeholderWhileLoading()
    {
        QFETCH(QString, locale);
        PhoneChat f(locale);
        testing::SignedInApp &app = f.app();
        // A conversation with one of the workspace's agents: the agent is
        // looked up (the system ones and all) while it loads; every look-up
        // of the agents is held, as others (the prompt's) come between.
        for (Json &conversation : app.standin().data()[QStringLiteral("chat")]["conversations"]) {
            if (conversation.value("id", "") == "conv-102")
                conversation["agentId"] = "agent-hr";
        }
        app.standin().faults().delay("GET", kLoadingAgentsPath, 6000, standin::FaultSwitches::kAlways);
        QVERIFY(loadingOpen(app, kLoadingAgentTitle, false));
        QQuickItem *cover = nullptr;
        QTRY_VERIFY((cover = app.find(QStringLiteral("chatLoadingPlaceholder"))) != nullptr);
        const QList<QQuickItem *> rows = testing::itemsNamed(cover, QStringLiteral("chatPlaceholderRow"));
        QCOMPARE(rows.size(), 5);
        for (QQuickItem *row : rows) {
            const int index = row->property("index").toInt();
            QQuickItem *box = testing::itemsNamed(row, QStringLiteral("chatPlaceholderBox")).value(0);
            QQuickItem *under = testing::itemsNamed(row, QStringLiteral("chatPlaceholderUnder")).value(0);
            QVERIFY(box && under);
            // Between 100 and 280 units wide (a unit is a pixel at 390 x 844).
            QVERIFY2(box->width() >= 99.5 && box->width() <= 280.5, qPrintable(QString::number(box->width())));
            // The prompts' rows stand at the right, the answers' at the left.
            const qreal left = box->mapToItem(cover, QPointF(0, 0)).x();
            const qreal right = cover->width() - (left + box->width());
            QVERIFY2(index % 2 == 0 ? right < left : left < right, qPrintable(QString::number(index)));
            QVERIFY(under->mapToItem(cover, QPointF(0, 0)).y() >= box->mapToItem(cover, QPointF(0, box->height())).y());
            QVERIFY(under->width() < box->width() && under->height() < box->height());
            const QList<QQuickItem *> bars = testing::itemsNamed(box, QStringLiteral("chatPlaceholderBar"));
            QCOMPARE(bars.size(), 3);
            QVERIFY(bars.at(0)->width() > bars.at(1)->width() && bars.at(1)->width() > bars.at(2)->width());
        }
        // Grabbed while it shows (its rows shimmer for as long as it does).
        (void)testing::waitUntilStill(app.window(), {QStringLiteral("chatLoadingPlaceholder")}, 3000);
        QVERIFY(app.find(QStringLiteral("chatLoadingPlaceholder")));
        QVERIFY(!testing::grabScreenshot(app.window(), QStringLiteral("phone-chat-loading-placeholder-") + locale.left(2)).isEmpty());
        app.standin().faults().clear();
        QTRY_VERIFY_WITH_TIMEOUT(!app.find(QStringLiteral("chatLoadingPlaceholder")), 15000);
        QVERIFY(f.content() && !f.content()->isResolving());
    }

    // Scrolled up a long way, the scroll-to-end button shows over the
    // messages: a circle whose inside is what lies behind it blurred, so
    // no sharp dark letter shows through.
    void scrollToEndBlursWhatIsBehind_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void scrollToEndBlursWhatIsBehind()
    {
        QFETCH(QString, locale);
        PhoneChat f(locale);
        testing::SignedInApp &app = f.app();
        // Enough long answers that the list runs well past the screen.
        Json &messages = app.standin().data()[QStringLiteral("chat")]["messages"]["conv-101"];
        const Json answer = messages.back();
        for (int i = 0; i < 6; ++i) {
            Json more = answer;
            more["id"] = "msg-more-" + std::to_string(i);
            // Words that fill every line but the last from side to side.
            std::string words;
            for (int word = 0; word < 80; ++word)
                words += "WWWWW ";
            more["content"] = words;
            messages.push_back(more);
        }
        QVERIFY(loadingOpen(app, kLoadingClassicTitle, true));
        QQuickItem *list = app.find(QStringLiteral("chatMessages"));
        QVERIFY(list);
        QQuickItem *button = nullptr;
        // A swipe down at a time, until the button shows at full size.
        for (int swipe = 0; swipe < 8 && !button; ++swipe) {
            const QPoint from(195, 250);
            (void)testing::dragByTouch(app.window(), app.clock(), from, from + QPoint(0, 300), 8, 40);
            (void)testing::waitUntilStill(app.window(), {}, 3000);
            QQuickItem *shown = app.find(QStringLiteral("chatScrollToEnd"));
            if (shown && shown->opacity() > 0.99 && shown->scale() > 0.99)
                button = shown;
        }
        QVERIFY2(button, qPrintable(QString::number(list->property("contentY").toReal())));
        // Moved a little at a time until an answer's text lies under the
        // button and on both sides of it.
        const auto textBehind = [&] {
            const QRectF around = button->mapRectToScene(QRectF(-1.5 * button->width(), 0, 4 * button->width(), button->height()));
            for (QQuickItem *text : testing::itemsNamed(list, QStringLiteral("chatMessageText"))) {
                if (text->isVisible() && text->mapRectToScene(text->boundingRect()).contains(around))
                    return true;
            }
            return false;
        };
        for (int nudge = 0; nudge < 12 && !textBehind(); ++nudge) {
            const QPoint from(195, 300);
            (void)testing::dragByTouch(app.window(), app.clock(), from, from + QPoint(0, 40), 4, 40);
            (void)testing::waitUntilStill(app.window(), {}, 3000);
        }
        QVERIFY(textBehind());
        QTRY_VERIFY(button->opacity() > 0.99);
        // The same rows of letters cross the circle and the places beside
        // it: beside it they are sharp, near black; inside, blurred over the
        // white page and under the circle's light tint, they stay light.
        int sharp = 0;
        int blurred = 0;
        const bool looked = QTest::qWaitFor([&] {
            const QImage shot = app.window().grabWindow();
            sharp = std::min(loadingDarkestInside(shot, button, -1.5 * button->width()),
                             loadingDarkestInside(shot, button, 1.5 * button->width()));
            blurred = loadingDarkestInside(shot, button);
            return sharp < 90 && blurred > 110;
        }, 5000);
        QVERIFY2(looked, qPrintable(QStringLiteral("beside %1, inside %2").arg(sharp).arg(blurred)));
        auto *backdrop = testing::itemsNamed(button, QStringLiteral("chatScrollToEndBlur")).value(0);
        QVERIFY(backdrop && backdrop->property("ready").toBool());
        QCOMPARE(backdrop->property("sigma").toReal(), 10.0);
        QVERIFY(f.grab(QStringLiteral("phone-chat-scroll-to-end-") + locale.left(2)));
    }
};

KESTRUM_REGISTER_TEST(TestChatLoadingViews)
#include "tst_chat_loading_views.moc"
