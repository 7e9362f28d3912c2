// The phone's home content, what the chat tab shows while no conversation
// is open: the content tabs that stick to the top once scrolled away, the
// recommendation cards that open their conversation or prepare a prompt
// that starts a chat, the getting-started tasks that open their slide show
// and count as done, in English and Korean.

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/home/home_content/home_content_state.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QFile>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;

namespace {

const QString kRecommendations = QStringLiteral("/v1/home/recommendations");

class ContentFixture {
public:
    explicit ContentFixture(const QString &workspace = QStringLiteral("org_01HX40A1KL"))
        : m_app({.deviceType = DeviceType::Mobile, .workspace = workspace})
    {
    }

    testing::SignedInApp &app() { return m_app; }
    QQuickWindow &window() { return m_app.window(); }
    // Found while it shows, kept when it hides.
    QQuickItem *content()
    {
        if (!m_content)
            m_content = m_app.find(QStringLiteral("chatHomeContent"));
        return m_content;
    }
    QQuickItem *page() { return testing::firstVisible(content(), QStringLiteral("homeContentPage")); }
    QQuickItem *find(const QString &name) { return testing::firstVisible(content(), name); }
    HomeContentState *state()
    {
        QQuickItem *home = content();
        return home ? home->findChild<HomeContentState *>(QStringLiteral("homeContentState")) : nullptr;
    }
    RecommendationsNotifier *recommendations()
    {
        QQuickItem *home = content();
        return home ? home->findChild<RecommendationsNotifier *>(QStringLiteral("homeContentRecommendations")) : nullptr;
    }
    qsizetype loads() { return m_app.standin().requests("GET", kRecommendations).size(); }

    // The recommendations' load started at `before` loads ends: its answer
    // arrives, then its minimum time passes on the app's clock.
    bool settle(qsizetype before = 0)
    {
        if (!QTest::qWaitFor([&] { return recommendations() && loads() > before; }, 5000))
            return false;
        if (!QTest::qWaitFor([&] { return m_app.clock().activeTimers() > 0; }, 5000))
            return false;
        m_app.clock().advance(RecommendationsNotifier::kMinimumLoadMs);
        if (!QTest::qWaitFor([&] { return !recommendations()->state().isLoading; }, 5000))
            return false;
        if (!QTest::qWaitFor([&] { return !m_app.container().get<TutorialNotifier>().state().isLoading; }, 5000))
            return false;
        return testing::waitUntilStill(window());
    }

    // The inline tabs' top edge over the page's top.
    qreal tabsTop()
    {
        QQuickItem *tabs = find(QStringLiteral("homeContentTabAll"));
        return tabs ? tabs->mapToItem(page(), QPointF(0, 0)).y() : 1e9;
    }

    // A finger drags the page by `dy` (negative: down the page), then the
    // page comes to rest.
    void drag(int dy)
    {
        const QPoint from(360, dy < 0 ? 700 : 200);
        (void)testing::dragByTouch(window(), m_app.clock(), from, from + QPoint(0, dy), 10, 16);
        (void)QTest::qWaitFor([this] { return !page()->property("moving").toBool(); }, 5000);
    }

    QString textOf(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }

    // The card whose title is `title`.
    QQuickItem *card(const QString &title)
    {
        for (QQuickItem *card : testing::itemsNamed(content(), QStringLiteral("homeRecommendationCard"))) {
            if (card->isVisible() && card->property("text").toString() == title)
                return card;
        }
        return nullptr;
    }

    bool tap(QQuickItem *item)
    {
        if (!item)
            return false;
        testing::scrollIntoView(page(), item);
        if (!testing::waitUntilStill(window()))
            return false;
        return testing::clickItem(window(), item);
    }

private:
    testing::SignedInApp m_app;
    QPointer<QQuickItem> m_content;
};

} // namespace

class TestHomeContentScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Scrolling the page past the in-list tabs brings their copy over the
    // top; its tab is the chosen one, and a tap on it loads that tab.
    // Scrolling back to the top takes the copy away.
    void tabsStickOnceScrolledAway()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QQuickItem *sticky = f.content()->findChild<QQuickItem *>(QStringLiteral("homeStickyTabs"));
        QVERIFY(sticky);
        QVERIFY(!f.state()->stickyTabs());
        QCOMPARE(sticky->opacity(), 0.0);

        for (int i = 0; i < 30 && f.tabsTop() >= -HomeContentState::kStickyMargin; ++i)
            f.drag(-150);
        QVERIFY(f.tabsTop() < -HomeContentState::kStickyMargin);
        QTRY_VERIFY(f.state()->stickyTabs());
        QTRY_COMPARE(sticky->opacity(), 1.0);
        QVERIFY(sticky->isEnabled());

        const qsizetype before = f.loads();
        QQuickItem *stickyChat = testing::firstVisible(sticky, QStringLiteral("homeStickyTabChat"));
        QVERIFY(stickyChat);
        QVERIFY(testing::clickItem(f.window(), stickyChat));
        QVERIFY(f.settle(before));
        QCOMPARE(f.state()->selectedTab(), QStringLiteral("Chat"));
        QQuickItem *inlineChat = testing::firstVisible(f.content(), QStringLiteral("homeContentTabChat"));
        QVERIFY(inlineChat && inlineChat->property("selected").toBool());
        QVERIFY(stickyChat->property("selected").toBool());
        // The Chat tab shows its four sections, empty ones included.
        QTRY_COMPARE(testing::itemsNamed(f.content(), QStringLiteral("homeContentSection")).size(), 4);

        for (int i = 0; i < 40 && f.page()->property("contentY").toReal() > 0; ++i)
            f.drag(300);
        QTRY_VERIFY(!f.state()->stickyTabs());
        QTRY_COMPARE(sticky->opacity(), 0.0);
    }

    // A tab chosen with the page scrolled down to the tabs leaves them under
    // the finger, though the chosen tab's cards take less room than those
    // before: the in-list tabs near the top, and their copy pinned there.
    void chosenTabStaysUnderTheFinger_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::newRow("in-list tabs") << false;
        QTest::newRow("pinned copy") << true;
    }
    void chosenTabStaysUnderTheFinger()
    {
        QFETCH(bool, pinned);
        ContentFixture f;
        QVERIFY(f.settle());
        const qreal wanted = pinned ? -HomeContentState::kStickyMargin - 200 : 40;
        // Where a person's scrolling left it.
        QQuickItem *page = f.page();
        page->setProperty("contentY", page->property("contentY").toReal() + f.tabsTop() - wanted);
        QVERIFY2(pinned ? f.tabsTop() < -HomeContentState::kStickyMargin : f.tabsTop() > -HomeContentState::kStickyMargin,
                 qPrintable(QString::number(f.tabsTop())));
        QTRY_COMPARE(f.state()->stickyTabs(), pinned);
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *tab = pinned ? testing::firstVisible(f.content()->findChild<QQuickItem *>(QStringLiteral("homeStickyTabs")),
                                                         QStringLiteral("homeStickyTabChat"))
                                 : f.find(QStringLiteral("homeContentTabChat"));
        QVERIFY(tab);
        const qreal before = tab->mapToScene(QPointF(0, 0)).y();
        const qsizetype loads = f.loads();
        QVERIFY(testing::clickItem(f.window(), tab));
        QVERIFY(f.settle(loads));
        QCOMPARE(f.state()->selectedTab(), QStringLiteral("Chat"));
        QCOMPARE(f.state()->stickyTabs(), pinned);
        QQuickItem *chosen = pinned ? tab : f.find(QStringLiteral("homeContentTabChat"));
        QVERIFY(chosen && chosen->property("selected").toBool());
        QVERIFY2(std::abs(chosen->mapToScene(QPointF(0, 0)).y() - before) < 1,
                 qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(chosen->mapToScene(QPointF(0, 0)).y())));
    }

    // The copy sticks once the tabs are more than 4 points above the top,
    // and leaves once they are 4 points or more below it.
    void stickyRuleHasAMargin_data()
    {
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<qreal>("top");
        QTest::addColumn<bool>("after");
        QTest::newRow("3 above stays off") << false << -3.0 << false;
        QTest::newRow("5 above pins") << false << -5.0 << true;
        QTest::newRow("3 below stays pinned") << true << 3.0 << true;
        QTest::newRow("4 below unpins") << true << 4.0 << false;
    }
    void stickyRuleHasAMargin()
    {
        QFETCH(bool, pinned);
        QFETCH(qreal, top);
        QFETCH(bool, after);
        QCOMPARE(HomeContentState::pinnedAfter(pinned, top), after);
    }

    // A quick-prompt chip puts its prompt into the field and makes the card's
    // conversation the one to continue; the send starts the chat with it.
    void quickPromptStartsAChat()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QQuickItem *card = f.card(QStringLiteral("Customer interview notes — onboarding friction"));
        QVERIFY(card);
        QQuickItem *summarize = nullptr;
        for (QQuickItem *chip : testing::itemsNamed(card, QStringLiteral("homeQuickPromptChip"))) {
            if (chip->property("text").toString() == QStringLiteral("Summarize"))
                summarize = chip;
        }
        QVERIFY(summarize);
        QVERIFY(f.tap(summarize));
        const QString prompt = QStringLiteral("Summarize the core points of the document.");
        QTRY_COMPARE(f.textOf(QStringLiteral("homeContentPrompt")), prompt);
        QTRY_COMPARE(f.textOf(QStringLiteral("homeContentTarget")),
                     QStringLiteral("Customer interview notes — onboarding friction"));
        // The page went back to its top.
        QTRY_COMPARE(f.page()->property("contentY").toReal(), 0.0);

        QVERIFY(f.tap(f.find(QStringLiteral("homeContentSend"))));
        QTRY_VERIFY(!f.app().standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).isEmpty());
        const auto sent = f.app().standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")).constFirst();
        QVERIFY2(sent.body.contains(prompt.toUtf8()), sent.body.constData());
        // The chat tab leaves the home content for the new conversation.
        QTRY_VERIFY(!f.content()->isVisible());
        QTRY_VERIFY(f.app().find(QStringLiteral("chatConversation")));
    }

    // Recommendations that come while a conversation started from the page
    // is over it are there, card by card, once the person closes the
    // conversation after its answer; under the conversation no card is made.
    void recommendationsThatCameUnderAConversationShowOnReturn()
    {
        ContentFixture f;
        QVERIFY(f.content());
        QTRY_VERIFY(f.recommendations() && f.loads() > 0);
        QVERIFY(f.recommendations()->state().isLoading);
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *prompt = f.find(QStringLiteral("homeContentPrompt"));
        QVERIFY(prompt);
        testing::tapByTouch(f.window(), testing::centreOf(prompt));
        QTRY_VERIFY(prompt->hasActiveFocus());
        testing::typeText(f.window(), QStringLiteral("Summarise the launch plan"));
        QTRY_VERIFY(f.find(QStringLiteral("homeContentSend")) && f.find(QStringLiteral("homeContentSend"))->isEnabled());
        QVERIFY(f.tap(f.find(QStringLiteral("homeContentSend"))));
        QTRY_VERIFY(!f.content()->isVisible());

        const auto answered = [&] {
            for (QQuickItem *bubble : testing::itemsNamed(f.window().contentItem(), QStringLiteral("agentChatBubble"))) {
                auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
                if (state && !state->isUser() && state->hasDisplayText() && !state->answerStreaming())
                    return true;
            }
            return false;
        };
        QVERIFY(f.app().clock().advanceUntil([&] { return answered() && !f.recommendations()->state().isLoading; }, 32,
                                             15000));
        const QVariantList sections = f.recommendations()->tabSections();
        QCOMPARE(sections.size(), 4);
        QVERIFY(testing::itemsNamed(f.content(), QStringLiteral("homeRecommendationCard")).isEmpty());

        QVERIFY(f.app().click(QStringLiteral("chatCloseButton")));
        QTRY_VERIFY(f.content()->isVisible());
        QTRY_COMPARE(testing::itemsNamed(f.content(), QStringLiteral("homeContentSection")).size(), sections.size());
        int cards = 0;
        for (const QVariant &section : sections)
            cards += section.toMap().value(QStringLiteral("count")).toInt();
        QCOMPARE(testing::itemsNamed(f.content(), QStringLiteral("homeRecommendationCard")).size(), cards);
        QVERIFY(f.card(QStringLiteral("Quarterly plan review")));
        QVERIFY(f.tap(f.card(QStringLiteral("Quarterly plan review"))));
        QTRY_COMPARE(f.app().textOf(QStringLiteral("chatConversationTitle")), QStringLiteral("Quarterly plan review"));
    }

    // A chat card opens its conversation on the chat tab.
    void chatCardOpensItsConversation()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QVERIFY(f.tap(f.card(QStringLiteral("Quarterly plan review"))));
        QTRY_COMPARE(f.app().textOf(QStringLiteral("chatConversationTitle")), QStringLiteral("Quarterly plan review"));
        QVERIFY(!f.content()->isVisible());
    }

    // A canvas card opens its canvas over the home; back brings the home
    // back as it was.
    void canvasCardOpensTheCanvas()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QVERIFY(f.tap(f.card(QStringLiteral("Launch plan one-pager"))));
        QQuickItem *canvas = nullptr;
        QTRY_VERIFY((canvas = f.app().find(QStringLiteral("canvasPage"))));
        QCOMPARE(canvas->property("canvasId").toString(), QStringLiteral("cv-203"));
        QTRY_VERIFY(!f.app().standin().requests("GET", QStringLiteral("/v1/canvas/:id")).isEmpty());
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.app().find(QStringLiteral("canvasPage")));
        QTRY_VERIFY(f.content()->isVisible());
    }

    // A file card asks for the file's preview, with the card's item.
    void fileCardAsksForItsPreview()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QSignalSpy asked(f.content(), SIGNAL(previewRequested(QVariant)));
        QVERIFY(asked.isValid());
        QVERIFY(f.tap(f.card(QStringLiteral("metrics.xlsx"))));
        QTRY_COMPARE(asked.size(), 1);
        const auto item = asked.constFirst().constFirst().value<HomeFileItem>();
        QCOMPARE(item.id, QStringLiteral("doc_01HX7D0003"));
        QVERIFY(f.content()->isVisible());
    }

    // Before its title a file card shows the icon of its file's kind, a
    // canvas card the canvas file's icon, a chat card none.
    void cardsShowTheirFileTypeIcon_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::newRow("workbook") << QStringLiteral("metrics.xlsx") << QStringLiteral("assets/app/svg/xlsx_icon.svg");
        QTest::newRow("pdf") << QStringLiteral("2025 사업계획서.pdf") << QStringLiteral("assets/app/svg/pdf_icon.svg");
        QTest::newRow("canvas") << QStringLiteral("Launch plan one-pager") << QStringLiteral("assets/app/svg/file_icon.svg");
        QTest::newRow("chat") << QStringLiteral("Quarterly plan review") << QString();
    }
    void cardsShowTheirFileTypeIcon()
    {
        QFETCH(QString, title);
        QFETCH(QString, icon);
        ContentFixture f;
        QVERIFY(f.settle());
        QQuickItem *card = f.card(title);
        QVERIFY(card);
        QQuickItem *shown = testing::firstVisible(card, QStringLiteral("homeRecommendationFileType"));
        QQuickItem *name = testing::firstVisible(card, QStringLiteral("homeRecommendationTitle"));
        QVERIFY(name);
        if (icon.isEmpty()) {
            QVERIFY(!shown);
            return;
        }
        QVERIFY(shown);
        QCOMPARE(shown->property("path").toString(), icon);
        // Before the title, 5 pixels apart, on its line.
        const QPointF iconAt = shown->mapToItem(card, QPointF(shown->width(), shown->height() / 2));
        const QPointF titleAt = name->mapToItem(card, QPointF(0, name->height() / 2));
        QCOMPARE(titleAt.x() - iconAt.x(), 5.0);
        QVERIFY(qAbs(titleAt.y() - iconAt.y()) < 1);
    }

    // A chip of a service key shows the app's own text; without a key the
    // service's label and prompt; an unknown key an empty chip.
    void quickActionTexts_data()
    {
        QTest::addColumn<QVariantMap>("action");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("known key") << QVariantMap{{"key", "summarize"}, {"label", "Sum"}, {"prompt", "p"}}
                                   << QStringLiteral("Summarize")
                                   << QStringLiteral("Summarize the core points of the document.");
        QTest::newRow("no key") << QVariantMap{{"key", ""}, {"label", "Continue"}, {"prompt", "Go on"}}
                                << QStringLiteral("Continue") << QStringLiteral("Go on");
        QTest::newRow("unknown key") << QVariantMap{{"key", "continue"}, {"label", "Continue"}, {"prompt", "Go on"}}
                                     << QString() << QString();
        QTest::newRow("key in another case") << QVariantMap{{"key", "Summarize"}} << QString() << QString();
    }
    void quickActionTexts()
    {
        QFETCH(QVariantMap, action);
        QFETCH(QString, label);
        QFETCH(QString, prompt);
        QCOMPARE(HomeContentState::quickActionLabel(action), label);
        QCOMPARE(HomeContentState::quickActionPrompt(action), prompt);
    }

    // The slide show's steps also go by a swipe, by their dots and by the
    // arrow keys; its buttons follow the step shown. Looked at mid-way in
    // both languages.
    void slideShowSwipes_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void slideShowSwipes()
    {
        QFETCH(QString, locale);
        ContentFixture f;
        QVERIFY(f.settle());
        f.app().setLocale(locale);
        QQuickItem *task = nullptr;
        QTRY_VERIFY((task = [&]() -> QQuickItem * {
            for (QQuickItem *row : testing::itemsNamed(f.content(), QStringLiteral("homeGuideTask")))
                if (row->isVisible() && !row->property("checked").toBool())
                    return row;
            return nullptr;
        }()));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(f.tap(task));
        QQuickItem *overlay = f.window().contentItem();
        QQuickItem *pager = nullptr;
        QTRY_VERIFY((pager = testing::firstVisible(overlay, QStringLiteral("homeTutorialPager"))));
        const int steps = f.state()->property("modalSteps").toList().size();
        QVERIFY(steps >= 3);
        QVERIFY(testing::waitUntilStill(f.window()));
        const auto previousEnabled = [&] {
            return testing::firstVisible(overlay, QStringLiteral("homeTutorialPrevious"))->isEnabled();
        };
        QCOMPARE(pager->property("currentIndex").toInt(), 0);
        QVERIFY(!previousEnabled());

        // A swipe to the left shows the next step.
        const QPointF middle = pager->mapToScene(QPointF(pager->width() / 2, pager->height() / 2));
        const auto swipe = [&](int dx) {
            const QPoint from = (middle - QPointF(dx / 2, 0)).toPoint();
            (void)testing::dragByTouch(f.window(), f.app().clock(), from, from + QPoint(dx, 0), 10, 16);
        };
        swipe(-280);
        QTRY_COMPARE(pager->property("currentIndex").toInt(), 1);
        QVERIFY(previousEnabled());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-content-tutorial-swiped-handheld-") + locale.left(2))
                     .isEmpty());

        // The last dot goes to the last step, where the call to action
        // stands for the next button.
        const QList<QQuickItem *> dots = testing::itemsNamed(overlay, QStringLiteral("homeTutorialDot"));
        QCOMPARE(dots.size(), steps);
        testing::tapByTouch(f.window(), testing::centreOf(dots.last()));
        QTRY_COMPARE(pager->property("currentIndex").toInt(), steps - 1);
        QTRY_VERIFY(testing::firstVisible(overlay, QStringLiteral("homeTutorialCta")));
        QVERIFY(!testing::firstVisible(overlay, QStringLiteral("homeTutorialNext")));

        // The arrow keys on the pager, and a swipe back to the right.
        pager->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&f.window(), Qt::Key_Left);
        QCOMPARE(pager->property("currentIndex").toInt(), steps - 2);
        QTRY_VERIFY(testing::firstVisible(overlay, QStringLiteral("homeTutorialNext")));
        QVERIFY(testing::waitUntilStill(f.window()));
        swipe(280);
        QTRY_COMPARE(pager->property("currentIndex").toInt(), steps - 3);
    }

    // An open task opens its slide show and counts as done at once; the
    // slide show pages to its call to action, which closes it.
    void taskOpensItsSlideShowAndCounts()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QQuickItem *progress = f.find(QStringLiteral("homeGuideProgress"));
        QVERIFY(progress);
        const int doneBefore = f.app().container().get<TutorialNotifier>().state().completedTasks();
        QQuickItem *task = nullptr;
        for (QQuickItem *row : testing::itemsNamed(f.content(), QStringLiteral("homeGuideTask"))) {
            if (row->isVisible() && row->property("text").toString() == QStringLiteral("Create Canvas"))
                task = row;
        }
        QVERIFY(task);
        QVERIFY(!task->property("checked").toBool());
        QVERIFY(f.tap(task));

        QTRY_COMPARE(f.state()->openModal(), int(TutorialKinds::CreateCanvas));
        QTRY_VERIFY(!f.app().standin().requests("PUT", QStringLiteral("/v1/home/tutorial/create-canvas")).isEmpty());
        QTRY_VERIFY(task->property("checked").toBool());
        QTRY_COMPARE(f.app().container().get<TutorialNotifier>().state().completedTasks(), doneBefore + 1);
        QTRY_VERIFY(progress->property("text").toString().startsWith(QString::number(doneBefore + 1) + " / "));

        QQuickItem *overlay = f.window().contentItem();
        QTRY_VERIFY(testing::firstVisible(overlay, QStringLiteral("homeTutorialModalTitle")));
        QCOMPARE(testing::firstVisible(overlay, QStringLiteral("homeTutorialModalTitle"))->property("text").toString(),
                 QStringLiteral("Create Canvas"));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-content-tutorial-modal-handheld-en")).isEmpty());
        QVERIFY(!testing::firstVisible(overlay, QStringLiteral("homeTutorialPrevious"))->isEnabled());
        QVERIFY(testing::clickNamed(f.window(), overlay, QStringLiteral("homeTutorialNext")));
        QVERIFY(testing::clickNamed(f.window(), overlay, QStringLiteral("homeTutorialNext")));
        QTRY_VERIFY(testing::firstVisible(overlay, QStringLiteral("homeTutorialCta")));
        QVERIFY(!testing::firstVisible(overlay, QStringLiteral("homeTutorialNext")));
        QVERIFY(testing::clickNamed(f.window(), overlay, QStringLiteral("homeTutorialCta")));
        QTRY_COMPARE(f.state()->openModal(), int(TutorialKinds::None));
        QTRY_VERIFY(!testing::firstVisible(overlay, QStringLiteral("homeTutorialModalTitle")));
        // Its call to action brings the prompt field into focus.
        QQuickItem *field = f.find(QStringLiteral("homeContentPrompt"));
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());
    }

    // An unknown task key stands for the task of its place: both count as
    // done and the slide show of the place opens.
    void unknownTaskOpensTheOneOfItsPlace()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        f.state()->taskTapped(1, QStringLiteral("brand-new"));
        QTRY_COMPARE(f.state()->openModal(), int(TutorialKinds::CreateCanvas));
        QTRY_VERIFY(!f.app().standin().requests("PUT", QStringLiteral("/v1/home/tutorial/brand-new")).isEmpty());
        QTRY_VERIFY(!f.app().standin().requests("PUT", QStringLiteral("/v1/home/tutorial/create-canvas")).isEmpty());
        f.state()->closeModal();
        f.state()->taskTapped(9, QStringLiteral("other-new"));
        QTRY_VERIFY(!f.app().standin().requests("PUT", QStringLiteral("/v1/home/tutorial/other-new")).isEmpty());
        QCOMPARE(f.state()->openModal(), int(TutorialKinds::None));
    }

    // Text and files shared by another program land in the prompt field
    // 300 ms later: a percent-encoded path is decoded, a path that does not
    // exist is left out, and both notifiers are emptied, so nothing lands
    // twice. A file handed over (`kestrum /path/notes.txt`) is attached and
    // leaves the machine only when the person sends: the send uploads it,
    // and the message carries it.
    void sharedContentLandsInThePrompt()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("meeting notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes");
        file.close();

        auto &files = f.app().container().get<SharedFilesNotifier>();
        auto &text = f.app().container().get<SharedTextNotifier>();
        files.setState({{QString::fromUtf8(QUrl::toPercentEncoding(path, "/")), platform::SharedItem::Kind::File},
                        {dir.filePath(QStringLiteral("gone.pdf")), platform::SharedItem::Kind::File}});
        text.setState(QStringLiteral("https://example.com/report"));
        QVERIFY(QTest::qWaitFor([&] { return f.app().clock().activeTimers() > 0; }, 5000));
        // Not before its time.
        QCOMPARE(f.textOf(QStringLiteral("homeContentPrompt")), QString());
        f.app().clock().advance(HomeContentState::kSharedContentDelayMs);
        QTRY_COMPARE(f.textOf(QStringLiteral("homeContentPrompt")), QStringLiteral("https://example.com/report"));
        QTRY_COMPARE(f.textOf(QStringLiteral("homeContentAttachments")), QStringLiteral("1"));
        QVERIFY(files.state().isEmpty());
        QVERIFY(!text.hasText());
        QQuickItem *field = f.find(QStringLiteral("homeContentPrompt"));
        QTRY_VERIFY(field->hasActiveFocus());
        // Nothing is uploaded before the person sends.
        const auto uploads = [&] { return f.app().standin().requests("POST", QStringLiteral("/v1/utils/pre-signed-upload")); };
        f.app().clock().advance(5000);
        testing::drainEvents();
        QVERIFY(uploads().isEmpty());
        QObject *composer = f.content()->findChild<QObject *>(QStringLiteral("homeContentComposer"));
        QVERIFY(composer);
        QVERIFY(!composer->property("hasUploading").toBool());
        QTRY_VERIFY(f.find(QStringLiteral("homeContentSend")) && f.find(QStringLiteral("homeContentSend"))->isEnabled());
        QVERIFY(f.tap(f.find(QStringLiteral("homeContentSend"))));
        QTRY_COMPARE(uploads().size(), 1);
        QVERIFY(uploads().first().body.contains("meeting notes.txt"));
        const auto prompts = [&] { return f.app().standin().requests("POST", QStringLiteral("/v1/agent/:id/chat")); };
        QVERIFY(f.app().clock().advanceUntil([&] { return !prompts().isEmpty(); }, 32, 15000));
        QVERIFY(prompts().first().body.contains("meeting notes.txt"));
    }

    // Skipping the guide leaves the collapsed bar (no completion card on this
    // screen); its replay brings the guide back with every task open.
    void skipLeavesTheCollapsedBarAndReplayBringsTheGuide()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        QVERIFY(f.tap(f.find(QStringLiteral("homeGuideSkip"))));
        QTRY_VERIFY(f.find(QStringLiteral("homeTutorialCollapsed")));
        QVERIFY(!f.find(QStringLiteral("homeGettingStartedGuide")));
        QVERIFY(!f.find(QStringLiteral("homeTutorialComplete")));
        QTRY_COMPARE(f.app().standin().requests("PUT", QStringLiteral("/v1/home/tutorial")).size(), 1);

        QVERIFY(f.tap(f.find(QStringLiteral("homeTutorialCollapsedReplay"))));
        QTRY_COMPARE(f.app().standin().requests("DELETE", QStringLiteral("/v1/home/tutorial")).size(), 1);
        QTRY_VERIFY(f.find(QStringLiteral("homeGettingStartedGuide")));
        QTRY_VERIFY(!f.app().container().get<TutorialNotifier>().state().isLoading);
        for (QQuickItem *row : testing::itemsNamed(f.content(), QStringLiteral("homeGuideTask")))
            QVERIFY2(!row->property("checked").toBool(), qPrintable(row->property("text").toString()));
    }

    // A workspace without any recommendation: on "All" neither the content
    // tabs nor their sticky copy appear, however far the page goes.
    void noRecommendationsLeaveOutTheTabs()
    {
        ContentFixture f(testing::kStudioWorkspace);
        QVERIFY(f.settle());
        QVERIFY(f.recommendations()->tabSections().isEmpty());
        QVERIFY(!f.find(QStringLiteral("homeContentTabAll")));
        QVERIFY(!f.find(QStringLiteral("homeStickyTabAll")));
        QVERIFY(testing::itemsNamed(f.content(), QStringLiteral("homeContentSection")).isEmpty());
        QVERIFY(!f.state()->stickyTabs());
    }

    // Coming back to the chat tab from the knowledge tab loads the progress
    // and the chosen tab's recommendations again.
    void comingBackReloads()
    {
        ContentFixture f;
        QVERIFY(f.settle());
        const qsizetype recommendations = f.loads();
        const qsizetype progress = f.app().standin().requests("GET", QStringLiteral("/v1/home/tutorial")).size();
        const auto tabs = testing::itemsNamed(f.window().contentItem(), QStringLiteral("bottomTab"));
        QVERIFY(tabs.size() == 5);
        QVERIFY(testing::clickItem(f.window(), tabs.at(1)));
        QTRY_VERIFY(!f.content()->isVisible());
        QCOMPARE(f.loads(), recommendations);
        QVERIFY(testing::clickItem(f.window(), tabs.at(0)));
        QVERIFY(f.settle(recommendations));
        QCOMPARE(f.loads(), recommendations + 1);
        QTRY_COMPARE(f.app().standin().requests("GET", QStringLiteral("/v1/home/tutorial")).size(), progress + 1);
    }

    void looksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void looksRight()
    {
        QFETCH(QString, locale);
        ContentFixture f;
        f.app().setLocale(locale);
        QVERIFY(f.settle());
        const QString suffix = locale.left(2);
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-content-handheld-") + suffix).isEmpty());
        for (int i = 0; i < 30 && f.tabsTop() >= -HomeContentState::kStickyMargin; ++i)
            f.drag(-150);
        QTRY_VERIFY(f.state()->stickyTabs());
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-content-sticky-handheld-") + suffix).isEmpty());

        for (int i = 0; i < 40 && f.page()->property("contentY").toReal() > 0; ++i)
            f.drag(300);
        QVERIFY(f.tap(f.find(QStringLiteral("homeGuideSkip"))));
        QTRY_VERIFY(f.find(QStringLiteral("homeTutorialCollapsed")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-content-collapsed-handheld-") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestHomeContentScreen)
#include "tst_home_content_screen.moc"
