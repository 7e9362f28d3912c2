// Where the phone home's getting-started section leads, through the real
// shell at 390 x 844, by touch and by keys: a tutorial's call to action opens
// the settings page it names (the tags page with its create sheet, the
// connectors), and does so again the next time; the completion card's next
// steps lead to the prompt, the drive and the members page; sharing opens the
// latest canvas with its share sheet, or the popup for a workspace without.

#include "app/storage/cache_auth.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "os/fake_file_picker.h"
#include "os/platform_services.h"
#include "pages/home/home_screen_state.h"
#include "pages/home/providers/page_index_provider.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class HomeTutorials {
public:
    explicit HomeTutorials(const QString &locale = {}, const QString &workspace = QStringLiteral("org_01HX40A1KL"))
        : m_app({.deviceType = DeviceType::Mobile, .workspace = workspace, .locale = locale,
                 .platform = [this](platform::PlatformServices &services) {
                     picker = &services.add(std::make_unique<platform::FakeFilePicker>());
                 }})
    {
    }

    platform::FakeFilePicker *picker = nullptr;

    testing::SignedInApp &app() { return m_app; }
    QQuickWindow &window() { return m_app.window(); }
    QQuickItem *overlay() { return m_app.window().contentItem(); }
    QQuickItem *content() { return m_app.find(QStringLiteral("chatHomeContent")); }

    // The home content shown with its guide loaded and still.
    bool open()
    {
        if (!m_app.waitFor(QStringLiteral("chatHomeContent"))
            || !QTest::qWaitFor([this] { return m_app.app().navigatorSettled(); }, 10000))
            return false;
        TutorialNotifier &tutorials = m_app.container().get<TutorialNotifier>();
        if (!QTest::qWaitFor([&] { return tutorials.state().hasData() && !tutorials.state().isLoading; }, 10000))
            return false;
        // The entrance has played.
        m_app.clock().advance(1000);
        return testing::waitUntilStill(window());
    }

    // The guide's task of the tutorial `key`.
    QQuickItem *task(const QString &key)
    {
        for (QQuickItem *row : testing::itemsNamed(content(), QStringLiteral("homeGuideTask"))) {
            if (row->isVisible() && row->property("key").toString() == key)
                return row;
        }
        return nullptr;
    }

    // A person's press on `item`: a finger's tap once it is in view, or
    // the keys (the focus on it, Return).
    bool press(QQuickItem *item, bool byTouch)
    {
        if (!item)
            return false;
        if (QQuickItem *page = testing::firstVisible(content(), QStringLiteral("homeContentPage")))
            testing::scrollIntoView(page, item);
        if (!testing::waitUntilStill(window()))
            return false;
        if (byTouch) {
            testing::tapByTouch(window(), testing::centreOf(item));
        } else {
            item->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(&window(), Qt::Key_Return);
        }
        return true;
    }

    // The slide show of the tutorial `key` opened from its task and paged to its call
    // to action, which is pressed.
    bool runTutorial(const QString &key, bool byTouch)
    {
        if (!press(task(key), byTouch))
            return false;
        QQuickItem *pager = nullptr;
        if (!QTest::qWaitFor([&] { return (pager = testing::firstVisible(overlay(), QStringLiteral("homeTutorialPager"))); },
                             5000)
            || !testing::waitUntilStill(window()))
            return false;
        if (byTouch) {
            while (QQuickItem *next = testing::firstVisible(overlay(), QStringLiteral("homeTutorialNext"))) {
                testing::tapByTouch(window(), testing::centreOf(next));
                if (!testing::waitUntilStill(window()))
                    return false;
            }
        } else {
            pager->forceActiveFocus(Qt::TabFocusReason);
            for (int i = 0; i < 5; ++i)
                QTest::keyClick(&window(), Qt::Key_Right);
        }
        QQuickItem *cta = nullptr;
        if (!QTest::qWaitFor([&] { return (cta = testing::firstVisible(overlay(), QStringLiteral("homeTutorialCta"))); },
                             5000)
            || !testing::waitUntilStill(window()))
            return false;
        if (byTouch) {
            testing::tapByTouch(window(), testing::centreOf(cta));
        } else {
            // Tab goes along the footer to the call to action.
            for (int i = 0; i < 10 && !cta->hasActiveFocus(); ++i)
                QTest::keyClick(&window(), Qt::Key_Tab);
            if (!cta->hasActiveFocus())
                return false;
            QTest::keyClick(&window(), Qt::Key_Return);
        }
        return QTest::qWaitFor([&] { return !testing::firstVisible(overlay(), QStringLiteral("homeTutorialPager")); }, 5000);
    }

    // Back on the chat tab by its bar.
    bool home()
    {
        const auto tabs = testing::itemsNamed(overlay(), QStringLiteral("bottomTab"));
        if (tabs.isEmpty() || !m_app.click(tabs.first()))
            return false;
        return m_app.waitFor(QStringLiteral("chatHomeContent")) && testing::waitUntilStill(window());
    }

    // Every tutorial done elsewhere: the home shows the completion card.
    bool complete()
    {
        m_app.container().get<TutorialNotifier>().skipAll();
        return m_app.waitFor(QStringLiteral("homeTutorialComplete")) && testing::waitUntilStill(window());
    }

    int requests(const QByteArray &method, const QString &path)
    {
        return int(m_app.standin().requests(method, path).size());
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestHomeTutorialActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tags tutorial of an owner leads to the settings' tags page, and
    // the sheet that creates a tag comes over it a moment later; closed, it
    // loads the tags again. The integration tutorial leads to the
    // connectors page. Each a second time too, after going home.
    void callsToActionOpenTheirSettingsPage_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("createSheet");
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("tags, touch") << "add-tags" << "tagsContent" << true << true;
        QTest::newRow("tags, keys") << "add-tags" << "tagsContent" << true << false;
        QTest::newRow("connectors, touch") << "integrated-connection" << "aiConnectorsTabContent" << false << true;
        QTest::newRow("connectors, keys") << "integrated-connection" << "aiConnectorsTabContent" << false << false;
    }
    void callsToActionOpenTheirSettingsPage()
    {
        QFETCH(QString, task);
        QFETCH(QString, page);
        QFETCH(bool, createSheet);
        QFETCH(bool, byTouch);
        HomeTutorials f;
        QVERIFY(f.open());
        for (int round = 0; round < 2; ++round) {
            QVERIFY2(f.runTutorial(task, byTouch), qPrintable(task));
            QVERIFY(f.app().waitFor(QStringLiteral("settingScreen")));
            QVERIFY(f.app().waitFor(page));
            if (createSheet) {
                QVERIFY(!f.app().find(QStringLiteral("updateTagSheetContent")));
                f.app().clock().advance(HomeScreenState::kTagsPageHoldMs);
                QVERIFY(f.app().waitFor(QStringLiteral("tagNameField")));
                QTRY_COMPARE(f.app().textOf(QStringLiteral("sheetTitle")), QStringLiteral("Create Tag"));
                const int loads = f.requests("GET", QStringLiteral("/v1/knowledge/tags"));
                QVERIFY(testing::waitUntilStill(f.window()));
                QTest::keyClick(&f.window(), Qt::Key_Escape);
                QTRY_VERIFY(!f.app().find(QStringLiteral("tagNameField")));
                QTRY_VERIFY(f.requests("GET", QStringLiteral("/v1/knowledge/tags")) > loads);
            } else {
                f.app().clock().advance(HomeScreenState::kSettingsPageHoldMs);
                testing::drainEvents();
                QVERIFY(!f.app().find(QStringLiteral("updateTagSheetContent")));
            }
            QVERIFY(f.home());
        }
    }

    // The create sheet the tags tutorial brings, closed, leaves the tags
    // page showing the workspace's tags as the service has them now (one
    // added meanwhile too).
    void tagsPageShowsTheTagsAfterTheCreateSheet()
    {
        HomeTutorials f;
        QVERIFY(f.open());
        QVERIFY(f.runTutorial(QStringLiteral("add-tags"), true));
        QVERIFY(f.app().waitFor(QStringLiteral("tagsContent")));
        f.app().clock().advance(HomeScreenState::kTagsPageHoldMs);
        QVERIFY(f.app().waitFor(QStringLiteral("tagNameField")));
        const std::string workspace = f.app().container().get<CacheAuth>().xOrgId().toStdString();
        // The page's own load has come back: a tag of the workspace shows.
        QString shown;
        for (const standin::Json &tag : f.app().standin().data()[QStringLiteral("drive")]["tags"]) {
            if (tag.value("orgId", "") == workspace)
                shown = QString::fromStdString(tag.value("id", ""));
        }
        QVERIFY(!shown.isEmpty());
        QTRY_VERIFY(f.app().find(QStringLiteral("tagRow_") + shown));
        f.app().standin().data()[QStringLiteral("drive")]["tags"].push_back(
            {{"id", "tag_meanwhile"}, {"orgId", workspace}, {"name", "Added meanwhile"}, {"colorCode", "#717680"}});
        QVERIFY(!f.app().find(QStringLiteral("tagRow_tag_meanwhile")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.app().find(QStringLiteral("tagNameField")));
        QTRY_VERIFY(f.app().find(QStringLiteral("tagRow_tag_meanwhile")));
    }

    // The completion card's next steps, each by its button: "Start AI chat"
    // gives the prompt the focus, "Open" the drive, "View" the settings'
    // members page; each again after going home.
    void completionCardLeadsToTheNextSteps_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("touch") << true;
        QTest::newRow("keys") << false;
    }
    void completionCardLeadsToTheNextSteps()
    {
        QFETCH(bool, byTouch);
        HomeTutorials f;
        QVERIFY(f.open());
        QVERIFY(f.complete());
        QVERIFY(testing::firstVisible(f.content(), QStringLiteral("homeTutorialCompleteCheck")));
        QCOMPARE(testing::itemsNamed(f.content(), QStringLiteral("homeTutorialAction")).size(), 3);
        const auto button = [&](const char *step) {
            return testing::firstVisible(f.content(), QStringLiteral("homeTutorialActionButton_") + QLatin1String(step));
        };
        const auto prompt = [&] { return testing::firstVisible(f.content(), QStringLiteral("homeContentPrompt")); };
        for (int round = 0; round < 2; ++round) {
            QVERIFY(f.press(button("chat"), byTouch));
            QTRY_VERIFY(prompt() && prompt()->hasActiveFocus());
            QCOMPARE(f.app().container().get<PageIndexProvider>().state().currentPageIndex, int(PageIndexProvider::Chat));

            QVERIFY(f.press(button("knowledge"), byTouch));
            QVERIFY(f.app().waitFor(QStringLiteral("knowledgeScreen")));
            QCOMPARE(f.app().container().get<PageIndexProvider>().state().currentPageIndex, int(PageIndexProvider::Knowledge));
            QVERIFY(f.home());

            QVERIFY(f.press(button("members"), byTouch));
            QVERIFY(f.app().waitFor(QStringLiteral("settingScreen")));
            QVERIFY(f.app().waitFor(QStringLiteral("membersTabContent")));
            f.app().clock().advance(HomeScreenState::kSettingsPageHoldMs);
            QVERIFY(f.home());
        }
    }

    // "Share Your Canvas" opens the workspace's latest canvas with its
    // share sheet over it; back leads home.
    void shareOpensTheLatestCanvasWithItsSheet_data()
    {
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("touch") << true;
        QTest::newRow("keys") << false;
    }
    void shareOpensTheLatestCanvasWithItsSheet()
    {
        QFETCH(bool, byTouch);
        HomeTutorials f;
        QVERIFY(f.open());
        QVERIFY(f.runTutorial(QStringLiteral("collaborate-team"), byTouch));
        QTRY_COMPARE(f.requests("GET", QStringLiteral("/v1/home/latest-canvas")), 1);
        QVERIFY(f.app().waitFor(QStringLiteral("canvasPage")));
        QVERIFY(f.app().waitFor(QStringLiteral("shareFileSheetContent")));
        QVERIFY(!testing::firstVisible(f.overlay(), QStringLiteral("homeNoCanvasPopup")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!f.app().find(QStringLiteral("shareFileSheetContent")));
    }

    // In a workspace without a canvas the popup offers three ways, each
    // closing it first: "Create canvas" gives the prompt the focus, "Upload
    // files" opens the drive's upload menu with the file picker started at
    // once, "Skip this step" leaves the home as it was. The backdrop closes
    // it too.
    void noCanvasPopupOffersThreeWays_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("byTouch");
        QTest::newRow("create, touch") << "noCanvasCreate" << true;
        QTest::newRow("create, keys") << "noCanvasCreate" << false;
        QTest::newRow("upload, touch") << "noCanvasUpload" << true;
        QTest::newRow("skip, keys") << "noCanvasSkip" << false;
        QTest::newRow("backdrop") << "" << true;
    }
    void noCanvasPopupOffersThreeWays()
    {
        QFETCH(QString, button);
        QFETCH(bool, byTouch);
        HomeTutorials f({}, testing::kStudioWorkspace);
        QVERIFY(f.open());
        QVERIFY(f.runTutorial(QStringLiteral("collaborate-team"), byTouch));
        QQuickItem *popup = nullptr;
        QTRY_VERIFY((popup = testing::firstVisible(f.overlay(), QStringLiteral("homeNoCanvasPopup"))));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!f.app().find(QStringLiteral("canvasPage")));
        if (button.isEmpty()) {
            testing::tapByTouch(f.window(), QPoint(20, 20));
        } else {
            QQuickItem *pressed = testing::firstVisible(popup, button);
            QVERIFY(pressed);
            if (byTouch) {
                testing::tapByTouch(f.window(), testing::centreOf(pressed));
            } else {
                pressed->forceActiveFocus(Qt::TabFocusReason);
                QTest::keyClick(&f.window(), Qt::Key_Return);
            }
        }
        QTRY_VERIFY(!testing::firstVisible(f.overlay(), QStringLiteral("homeNoCanvasPopup")));
        PageIndexProvider &pages = f.app().container().get<PageIndexProvider>();
        if (button == u"noCanvasUpload") {
            QVERIFY(f.app().waitFor(QStringLiteral("knowledgeScreen")));
            QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Knowledge));
            // Nothing to tap: the picker asks for files at once, and no
            // choice of how to begin comes.
            QTRY_COMPARE(f.picker->fileRequests.size(), 1);
            f.app().clock().advance(1000);
            testing::drainEvents();
            QVERIFY(!f.app().find(QStringLiteral("driveUploadQuestion")));
            return;
        }
        QCOMPARE(pages.state().currentPageIndex, int(PageIndexProvider::Chat));
        QQuickItem *prompt = testing::firstVisible(f.content(), QStringLiteral("homeContentPrompt"));
        QVERIFY(prompt);
        if (button == u"noCanvasCreate") {
            QTRY_VERIFY(prompt->hasActiveFocus());
        } else {
            testing::drainEvents();
            QVERIFY(!prompt->hasActiveFocus());
        }
    }

    // The popup in English and Korean: its texts are the same fixed English.
    void noCanvasPopupLooksRight_data()
    {
        testing::addLocaleRows();
    }
    void noCanvasPopupLooksRight()
    {
        QFETCH(QString, locale);
        HomeTutorials f(locale, testing::kStudioWorkspace);
        QVERIFY(f.open());
        QVERIFY(f.runTutorial(QStringLiteral("collaborate-team"), true));
        QTRY_VERIFY(testing::firstVisible(f.overlay(), QStringLiteral("homeNoCanvasPopup")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-no-canvas-handheld-") + locale.left(2)).isEmpty());
    }

    // The completion card in English and Korean.
    void completionCardLooksRight_data()
    {
        testing::addLocaleRows();
    }
    void completionCardLooksRight()
    {
        QFETCH(QString, locale);
        HomeTutorials f(locale);
        QVERIFY(f.open());
        QVERIFY(f.complete());
        QQuickItem *card = testing::firstVisible(f.content(), QStringLiteral("homeTutorialComplete"));
        QVERIFY(card);
        testing::scrollIntoView(testing::firstVisible(f.content(), QStringLiteral("homeContentPage")), card);
        QVERIFY(testing::waitUntilStill(f.window()));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("home-tutorial-complete-handheld-") + locale.left(2))
                     .isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestHomeTutorialActions)
#include "tst_home_tutorial_actions.moc"
