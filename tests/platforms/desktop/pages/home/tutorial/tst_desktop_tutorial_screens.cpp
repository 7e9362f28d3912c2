#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/tutorial/tutorial_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kLabs = QStringLiteral("org_01HX40A1KL");
const QString kStudio = QStringLiteral("org_01HX40B7MN");
// The recommendations' skeleton shimmers for as long as they load.
const QStringList kLoops{QStringLiteral("recommendationsSkeleton")};

// The app signed in as Minji, showing the desktop home with its tutorial
// section.
class TutorialScreenFixture : public testing::SignedInApp {
public:
    explicit TutorialScreenFixture(const QString &workspace = kLabs,
                                   const QString &locale = QStringLiteral("en_US"))
        : SignedInApp({.workspace = workspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
    }

    TutorialNotifier &tutorials() { return container().get<TutorialNotifier>(); }

    // The first visible item called `name` anywhere in the window (the
    // slide shows and the popup lie in the window's overlay).
    QQuickItem *find(const QString &name, QQuickItem *below = nullptr)
    {
        const QList<QQuickItem *> found = testing::itemsNamed(below ? below : window().contentItem(), name);
        for (QQuickItem *item : found) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    QQuickItem *task(const QString &key) { return find(QStringLiteral("guideTask_") + key); }
    QQuickItem *modal() { return find(QStringLiteral("tutorialModal")); }
    QObject *modalState()
    {
        QQuickItem *card = modal();
        return card ? card->parent()->findChild<QObject *>(QStringLiteral("tutorialModalState")) : nullptr;
    }
    int modalPage()
    {
        QObject *state = modalState();
        return state ? state->property("currentPage").toInt() : -1;
    }
    QString text(const QString &name)
    {
        QQuickItem *item = find(name);
        return item ? item->property("text").toString() : QString();
    }

    // The home page scrolls: a row below its fold is scrolled to first (a
    // slide show open over it is left where it is).
    bool click(QQuickItem *item)
    {
        if (!item)
            return false;
        QQuickItem *shown = modal();
        if (!shown || (shown != item && !shown->isAncestorOf(item)))
            testing::scrollIntoView(find(QStringLiteral("homePage")), item);
        // Rows and columns place their items when the next frame is made: a
        // button that just appeared (the last page's call to action) is
        // where it will be only then.
        (void)window().grabWindow();
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mouseMove(&window(), at);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, at);
        return true;
    }
    bool clickIn(const QString &key, const QString &button) { return click(find(button, task(key))); }

    // The guide shows its rows once the progress loaded (and the screen's
    // fade-in, during which it takes no input, has ended).
    bool guideReady(int rows)
    {
        const bool ready = QTest::qWaitFor(
            [this, rows] {
                return find(QStringLiteral("desktopGettingStartedGuide")) && !tutorials().state().isLoading &&
                       tutorials().state().totalTasks() == rows && task(QStringLiteral("add-tags"));
            },
            8000);
        return ready && testing::waitUntilStill(window(), kLoops);
    }
    bool isDone(const QString &key)
    {
        QQuickItem *row = task(key);
        return row && row->property("done").toBool();
    }

    // Opens the slide show of `key` and pages through it with the next
    // button to its last page.
    bool openAndPageThrough(const QString &key, int steps)
    {
        // The section eases to its new height after a task is done.
        if (!testing::waitUntilStill(window(), kLoops))
            return false;
        if (!clickIn(key, QStringLiteral("taskViewMore")) && !clickIn(key, QStringLiteral("taskViewAgain")))
            return false;
        if (!QTest::qWaitFor([this] { return modal() != nullptr; }, 3000))
            return false;
        for (int page = 1; page < steps; ++page) {
            if (!click(find(QStringLiteral("tutorialNext"), modal())))
                return false;
            if (!QTest::qWaitFor([this, page] { return modalPage() == page; }, 3000))
                return false;
        }
        return QTest::qWaitFor([this] { return find(QStringLiteral("tutorialCta"), modal()) != nullptr; }, 3000);
    }
    bool closeModal()
    {
        return click(find(QStringLiteral("tutorialModalClose"))) &&
               QTest::qWaitFor([this] { return modal() == nullptr; }, 3000);
    }
    int destination() { return container().get<DesktopNavigationProvider>().state().destinationValue(); }
};

} // namespace

class TestDesktopTutorialScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Minji's guide in her own workspace, walked by clicking: each task is
    // done the moment its slide show opens; a step the service refuses is
    // open again with an error toast; the last task brings the completion
    // card, then close gives the collapsed bar and replay the guide again.
    void walksTheGuideToCompletion()
    {
        TutorialScreenFixture f;
        QVERIFY(f.guideReady(7));
        QTRY_COMPARE(f.text(QStringLiteral("guideProgress")), QStringLiteral("3 / 7 Completed"));
        QVERIFY(f.isDone(QStringLiteral("upload-files"))); // skipped counts as done

        QVERIFY(!f.isDone(QStringLiteral("create-canvas")));

        // Through the create-canvas slide show to its call to action.
        QVERIFY(f.openAndPageThrough(QStringLiteral("create-canvas"), 3));
        QCOMPARE(f.text(QStringLiteral("tutorialModalTitle")), QStringLiteral("Create Canvas"));
        QVERIFY(f.isDone(QStringLiteral("create-canvas")));
        QVERIFY(f.click(f.find(QStringLiteral("tutorialCta"))));
        QTRY_COMPARE(f.destination(), int(DesktopNavigationDestinations::Canvas));
        QTRY_VERIFY(!f.modal());

        // Back home: a fresh section shows the saved progress.
        f.container().get<DesktopNavigationProvider>().navigateTo(DesktopNavigationDestinations::Home);
        QVERIFY(f.guideReady(7));
        QTRY_COMPARE(f.text(QStringLiteral("guideProgress")), QStringLiteral("4 / 7 Completed"));

        // The service refuses add-tags once: open again, and said so.
        f.standin().faults().failWith("PUT", QStringLiteral("/v1/home/tutorial/add-tags"), 500);
        auto &toasts = f.container().get<ToastHelper>();
        QVERIFY(f.clickIn(QStringLiteral("add-tags"), QStringLiteral("taskViewMore")));
        QTRY_VERIFY(f.modal());
        QTRY_VERIFY(toasts.count() > 0);
        QCOMPARE(toasts.messageAt(toasts.count() - 1), S::current().tutorial_update_refused());
        QTRY_VERIFY(!f.isDone(QStringLiteral("add-tags")));
        QVERIFY(f.closeModal());
        QCOMPARE(f.destination(), int(DesktopNavigationDestinations::Home));

        // The rest, closed with the close button; the slide shows' own
        // calls to action are covered by the state tests.
        const QList<QPair<QString, int>> rest{{QStringLiteral("add-tags"), 3},
                                              {QStringLiteral("collaborate-team"), 2},
                                              {QStringLiteral("integrated-connection"), 3}};
        for (const auto &[key, steps] : rest) {
            QVERIFY2(f.openAndPageThrough(key, steps), qPrintable(key));
            QTRY_VERIFY(f.isDone(key) || f.find(QStringLiteral("desktopTutorialComplete")));
            QVERIFY(f.closeModal());
        }
        // The last task made the tutorials complete at once.
        QTRY_VERIFY(f.find(QStringLiteral("desktopTutorialComplete")));
        QVERIFY(f.tutorials().state().isTutorialCompleted);
        QCOMPARE(f.tutorials().state().completedTasks(), 7);

        QVERIFY(f.click(f.find(QStringLiteral("completeReplay"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopGettingStartedGuide")));
        QVERIFY(f.guideReady(7));
        QTRY_COMPARE(f.text(QStringLiteral("guideProgress")), QStringLiteral("0 / 7 Completed"));
        QVERIFY(f.find(QStringLiteral("taskViewMore"), f.task(QStringLiteral("use-cases"))));
    }

    // Every slide show opens on its first step: the page in view is step
    // one's, the pager's page as the dots and the previous button read it
    // is 0, once the slide show has come to rest.
    void opensOnTheFirstStep_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("firstTitle");
        QTest::newRow("chat with AI") << "chat-with-ai" << "Ask AI Anything";
        QTest::newRow("create canvas") << "create-canvas" << "AI Canvas";
        QTest::newRow("collaborate with team") << "collaborate-team" << "Multi-Cursor Live Editing";
        QTest::newRow("upload files") << "upload-files" << "Knowledge Hub";
        QTest::newRow("add tags") << "add-tags" << "Organize by Projects";
        QTest::newRow("integrated connection") << "integrated-connection" << "Connect Your Tools";
    }
    void opensOnTheFirstStep()
    {
        QFETCH(QString, key);
        QFETCH(QString, firstTitle);
        TutorialScreenFixture f;
        QVERIFY(f.guideReady(7));
        QVERIFY(f.clickIn(key, QStringLiteral("taskViewMore")) || f.clickIn(key, QStringLiteral("taskViewAgain")));
        QTRY_VERIFY(f.modal());
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QQuickItem *pager = f.find(QStringLiteral("tutorialPager"), f.modal());
        QVERIFY(pager);
        QString inView;
        for (QQuickItem *page : testing::itemsNamed(pager, QStringLiteral("tutorialStep_0")) +
                                    testing::itemsNamed(pager, QStringLiteral("tutorialStep_1")) +
                                    testing::itemsNamed(pager, QStringLiteral("tutorialStep_2"))) {
            if (qAbs(page->mapToItem(pager, QPointF(0, 0)).x()) < pager->width() / 2)
                inView = testing::itemsNamed(page, QStringLiteral("tutorialStepTitle")).value(0)->property("text").toString();
        }
        QCOMPARE(inView, firstTitle);
        QCOMPARE(f.modalPage(), 0);
        QVERIFY(!f.find(QStringLiteral("tutorialPrevious"), f.modal())->property("enabledButton").toBool());
    }

    // While the progress loads the guide is its skeleton, which exists only
    // then; the rows come back with the answer.
    void skeletonWhileLoading_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void skeletonWhileLoading()
    {
        QFETCH(QString, locale);
        TutorialScreenFixture f(kLabs, locale);
        QVERIFY(f.guideReady(7));
        QVERIFY(!f.find(QStringLiteral("desktopGuideSkeleton")));
        f.standin().faults().delay("GET", QStringLiteral("/v1/home/tutorial"), 1500);
        f.tutorials().load();
        QTRY_VERIFY(f.find(QStringLiteral("desktopGuideSkeleton")));
        QQuickItem *guide = f.find(QStringLiteral("desktopGettingStartedGuide"));
        QQuickItem *skeleton = f.find(QStringLiteral("desktopGuideSkeleton"));
        QVERIFY(guide && skeleton);
        QTRY_VERIFY(skeleton->height() > 100);
        QTRY_COMPARE(guide->height(), skeleton->height());
        QCOMPARE(skeleton->width(), guide->width());
        QVERIFY(!f.task(QStringLiteral("add-tags")));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-guide-skeleton-") + locale.left(2))
                     .isEmpty());
        QVERIFY(f.guideReady(7));
        QTRY_VERIFY(testing::itemsNamed(f.window().contentItem(), QStringLiteral("desktopGuideSkeleton")).isEmpty());
    }

    // Each slide show, its first page and the collaborate one's last page,
    // the guide, the completion card, the collapsed bar and the
    // nothing-to-share popup, in both languages.
    void looksRight_data()
    {
        kestrum::testing::addLocaleRows();
    }

    void looksRight()
    {
        QFETCH(QString, locale);
        const QString suffix = QLatin1Char('-') + locale.left(2);
        TutorialScreenFixture f(kStudio, locale);
        QVERIFY(f.guideReady(7));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-guide") + suffix).isEmpty());

        const QList<QPair<QString, int>> modals{{QStringLiteral("chat-with-ai"), 3},
                                                {QStringLiteral("create-canvas"), 3},
                                                {QStringLiteral("collaborate-team"), 2},
                                                {QStringLiteral("upload-files"), 3},
                                                {QStringLiteral("add-tags"), 3},
                                                {QStringLiteral("integrated-connection"), 3}};
        for (const auto &[key, steps] : modals) {
            QVERIFY2(f.clickIn(key, QStringLiteral("taskViewMore")) || f.clickIn(key, QStringLiteral("taskViewAgain")),
                     qPrintable(key));
            QTRY_VERIFY(f.modal());
            QVERIFY(testing::waitUntilStill(f.window(), kLoops));
            QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-modal-") + key + suffix).isEmpty());
            if (steps == 2) {
                QVERIFY(f.click(f.find(QStringLiteral("tutorialDot_1"))));
                QTRY_COMPARE(f.modalPage(), 1);
                QVERIFY(testing::waitUntilStill(f.window(), kLoops));
                QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-modal-") + key + "-last" + suffix)
                             .isEmpty());
            }
            QVERIFY(f.closeModal());
        }

        // The studio has no canvas: sharing offers the popup.
        QVERIFY(f.clickIn(QStringLiteral("collaborate-team"), QStringLiteral("taskViewAgain")));
        QTRY_VERIFY(f.modal());
        QVERIFY(f.click(f.find(QStringLiteral("tutorialDot_1"))));
        QTRY_VERIFY(f.find(QStringLiteral("tutorialCta")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(f.click(f.find(QStringLiteral("tutorialCta"))));
        QTRY_VERIFY(f.find(QStringLiteral("noContentToSharePopup")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-no-content") + suffix).isEmpty());
        QVERIFY(f.click(f.find(QStringLiteral("popupSkip"))));
        QTRY_VERIFY(!f.find(QStringLiteral("noContentToSharePopup")));
        QCOMPARE(f.destination(), int(DesktopNavigationDestinations::Home));

        // Completion card, then the collapsed bar.
        f.tutorials().skipAll();
        QTRY_VERIFY(f.find(QStringLiteral("desktopTutorialComplete")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-complete") + suffix).isEmpty());
        f.tutorials().closeTutorialComplete();
        QTRY_VERIFY(f.find(QStringLiteral("desktopTutorialCollapsed")));
        QVERIFY(testing::waitUntilStill(f.window(), kLoops));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("tutorial-collapsed") + suffix).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopTutorialScreens)
#include "tst_desktop_tutorial_screens.moc"
