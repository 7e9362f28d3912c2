#include "app/routes/app_route.h"
#include "app/state/shared_files_notifier.h"
#include "generated/locale_controller.h"
#include "widgets/commons/focus_tools.h"
#include "harness/event_loop.h"
#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "os/platform_services.h"
#include "os/shared_content_intake.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QQuickItem>
#include <QAccessible>
#include <QTest>

using namespace kestrum;

namespace {

const QString kHomeRecommendations = QStringLiteral("/v1/home/recommendations");

// Whether an object named `name` lies under `object`: among its children or
// its visual children, at any depth (a popup's QObject parent is the item
// that declares it, its items lie in the overlay). Each object is looked at
// once.
bool holds(const QObject *object, const QString &name, QSet<const QObject *> &seen)
{
    if (seen.contains(object))
        return false;
    seen.insert(object);
    if (object->objectName() == name)
        return true;
    for (const QObject *child : object->children()) {
        if (holds(child, name, seen))
            return true;
    }
    if (const auto *item = qobject_cast<const QQuickItem *>(object)) {
        for (const QQuickItem *child : item->childItems()) {
            if (holds(child, name, seen))
                return true;
        }
    }
    return false;
}
bool holds(const QObject *object, const QString &name)
{
    QSet<const QObject *> seen;
    return holds(object, name, seen);
}

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QPoint centreOf(QQuickItem *item)
{
    if (!item)
        return QPoint(-1, -1);
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Files handed to the app from outside: at launch (`kestrum notes.txt`) or
// forwarded by a later launch while it runs.
class HandedOverFiles : public platform::SharedContentIntake {
public:
    explicit HandedOverFiles(QList<platform::SharedItem> atLaunch)
        : m_atLaunch(std::move(atLaunch))
    {
    }
    bool isAvailable() const override { return true; }
    QList<platform::SharedItem> initialItems() const override { return m_atLaunch; }
    void share(const QList<platform::SharedItem> &items) { deliver(items); }

private:
    QList<platform::SharedItem> m_atLaunch;
};

// The app signed in as Minji in her own workspace, on the home destination.
class HomeFixture {
public:
    explicit HomeFixture(QSize size = QSize(1366, 768))
        : m_app({.size = size})
    {
    }

    core::Container &container() { return m_app.container(); }
    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    QQuickItem *screen() { return findItem(m_app.window().contentItem(), QStringLiteral("desktopHomeScreen")); }
    QQuickItem *find(const QString &name) { return findItem(screen(), name); }
    RecommendationsNotifier *recommendations()
    {
        QQuickItem *home = screen();
        return home ? home->findChild<RecommendationsNotifier *>(QStringLiteral("homeRecommendations")) : nullptr;
    }
    qsizetype requests() { return standin().requests("GET", kHomeRecommendations).size(); }

    // Lets the running load end: its answer arrives, then its minimum time
    // passes on the app's clock.
    bool settle()
    {
        if (!QTest::qWaitFor([this] { return recommendations() && recommendations()->state().isLoading; }, 5000))
            return false;
        if (!QTest::qWaitFor([this] { return m_app.clock().activeTimers() > 0 && requests() > 0; }, 5000))
            return false;
        m_app.clock().advance(RecommendationsNotifier::kMinimumLoadMs);
        if (!QTest::qWaitFor([this] { return !recommendations()->state().isLoading; }, 5000))
            return false;
        // The entrance animation ends and the cards are laid out.
        return testing::waitUntilStill(window());
    }

    // The page scrolls: an item below its fold is scrolled to first.
    void click(QQuickItem *item)
    {
        testing::scrollIntoView(find(QStringLiteral("homePage")), item);
        QTest::mouseClick(&window(), Qt::LeftButton, {}, centreOf(item));
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestDesktopHomeScreen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A session that plays nothing leaves Qt Multimedia, and the audio and
    // codec libraries it brings, unloaded: the signed-in home maps none of
    // them. (First of the tests: no earlier one of this program has played.)
    void homeLeavesTheMediaLibrariesUnloaded()
    {
        HomeFixture f;
        QVERIFY(f.settle());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libKestrumApp"));
        QVERIFY2(!mapped.contains("libKestrumMedia"), "the media module is loaded at the home");
        QVERIFY2(!mapped.contains("libQt6Multimedia"), "Qt Multimedia is loaded at the home");
    }

    // The home makes none of the popups it does not show: the file chooser,
    // the file preview and the workspace card are made when first opened.
    void homeMakesNoPopupItDoesNotShow()
    {
        HomeFixture f;
        QVERIFY(f.settle());
        QVERIFY(f.find(QStringLiteral("homePrompt")));
        QQuickItem *root = f.window().contentItem();
        QVERIFY(holds(root, QStringLiteral("homePrompt")));
        for (const char *name : {"fileChooserPage", "homeFilePreview", "desktopWorkspacePopup"})
            QVERIFY2(!holds(root, QLatin1String(name)), name);
    }

    // The home with its recommendations, in both languages and two window sizes.
    void looksRight_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QSize>("size");
        QTest::newRow("en 1366") << QStringLiteral("en_US") << QSize(1366, 768);
        QTest::newRow("ko 1366") << QStringLiteral("ko_KR") << QSize(1366, 768);
        QTest::newRow("en 1920") << QStringLiteral("en_US") << QSize(1920, 1080);
        QTest::newRow("ko 1920") << QStringLiteral("ko_KR") << QSize(1920, 1080);
    }

    void looksRight()
    {
        QFETCH(QString, locale);
        QFETCH(QSize, size);
        HomeFixture f(size);
        f.container().get<LocaleController>().setLocale(locale);
        QTRY_VERIFY(f.screen());
        QVERIFY(f.settle());
        QTRY_COMPARE(testing::itemsNamed(f.screen(), QStringLiteral("recommendationCard")).size(), 10);
        QVERIFY(testing::waitUntilStill(f.window()));
        const QString name = QStringLiteral("desktop-home-%1-%2").arg(locale.left(2)).arg(size.width());
        QVERIFY(!testing::grabScreenshot(f.window(), name).isEmpty());

        // Scrolled down, the tabs are pinned to the top.
        auto *page = f.find(QStringLiteral("homePage"));
        QVERIFY(page);
        // Past the in-flow tabs, wherever the sections above them end.
        auto *tabs = f.find(QStringLiteral("homeTabs"));
        QVERIFY(tabs);
        auto *content = page->property("contentItem").value<QQuickItem *>();
        page->setProperty("contentY", tabs->mapToItem(content, QPointF(0, 0)).y() + tabs->height() + 40);
        QTRY_VERIFY(f.find(QStringLiteral("stickyTabs"))->isVisible());
        QVERIFY(!testing::grabScreenshot(f.window(), name + QStringLiteral("-scrolled")).isEmpty());
        page->setProperty("contentY", 0);
        QTRY_VERIFY(!f.find(QStringLiteral("stickyTabs"))->isVisible());
    }

    // A tab asks for its kind; the selected tab again asks nothing.
    void tabsReload()
    {
        HomeFixture f;
        QTRY_VERIFY(f.screen());
        QVERIFY(f.settle());
        f.click(f.find(QStringLiteral("homeTabCanvas")));
        QVERIFY(f.settle());
        QCOMPARE(f.standin().requests("GET", kHomeRecommendations).constLast().queryValue(QStringLiteral("contentType")),
                 QStringLiteral("canvas"));
        QTRY_COMPARE(testing::itemsNamed(f.screen(), QStringLiteral("recommendationCard")).size(), 3);
        const qsizetype sent = f.requests();
        f.click(f.find(QStringLiteral("homeTabCanvas")));
        testing::drainEvents();
        QCOMPARE(f.requests(), sent);
    }

    // A quick prompt of a chat fills the prompt; sending hands the message
    // to the chat destination.
    void quickPromptAndSend()
    {
        HomeFixture f;
        QTRY_VERIFY(f.screen());
        QVERIFY(f.settle());
        const auto chips = testing::itemsNamed(f.screen(), QStringLiteral("quickPromptChip"));
        QVERIFY(!chips.isEmpty());
        f.click(chips.first());
        auto *field = f.find(QStringLiteral("composerField"));
        QVERIFY(field);
        QTRY_COMPARE(field->property("text").toString(), QStringLiteral("Suggest 3 additional questions that would be good to check based on the conversation."));
        QVERIFY(testing::waitUntilStill(f.window())); // the page has scrolled to the prompt
        f.click(f.find(QStringLiteral("sendButton")));
        auto &navigation = f.container().get<DesktopNavigationProvider>();
        QTRY_COMPARE(navigation.state().currentDestination, DesktopNavigationDestinations::Chat);
        const auto pending = f.container().get<ChatProvider>().state().pendingMessageToSend;
        QVERIFY(pending);
        QCOMPARE(pending->message, QStringLiteral("Suggest 3 additional questions that would be good to check based on the conversation."));
        QCOMPARE(pending->targetConversationId, std::optional<QString>(QStringLiteral("conv_01HX8C0003")));
    }

    // A file named on the command line, or forwarded by a second launch
    // while another destination is shown, waits in the home's prompt as a
    // chip, unsent, and the prompt has the keyboard; a path that names no
    // file is left out.
    void aHandedOverFileWaitsInThePrompt_data()
    {
        QTest::addColumn<bool>("atLaunch");
        QTest::newRow("at launch") << true;
        QTest::newRow("forwarded while the chat is shown") << false;
    }
    void aHandedOverFileWaitsInThePrompt()
    {
        QFETCH(bool, atLaunch);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("meeting notes.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("notes");
        file.close();
        const QList<platform::SharedItem> items{{path, platform::SharedItem::Kind::File},
                                                {dir.filePath(QStringLiteral("gone.pdf")), platform::SharedItem::Kind::File}};
        HandedOverFiles *intake = nullptr;
        testing::SignedInApp app({.platform = [&](platform::PlatformServices &services) {
            intake = &services.add(std::make_unique<HandedOverFiles>(atLaunch ? items : QList<platform::SharedItem>()));
        }});
        QVERIFY(intake);
        if (!atLaunch) {
            QVERIFY(app.openDestination(QStringLiteral("chat"), QStringLiteral("desktopChatScreen")));
            intake->share(items);
        }
        QTRY_VERIFY(app.find(QStringLiteral("attachmentChip")));
        QCOMPARE(app.container().get<DesktopNavigationProvider>().state().currentDestination,
                 DesktopNavigationDestinations::Home);
        const auto chips = testing::itemsNamed(app.window().contentItem(), QStringLiteral("attachmentChip"));
        QCOMPARE(chips.size(), 1);
        QCOMPARE(chips.first()->property("displayName").toString(), QStringLiteral("meeting notes.txt"));
        QVERIFY(chips.first()->isVisible());
        QVERIFY(app.container().get<SharedFilesNotifier>().state().isEmpty());
        QTRY_VERIFY(app.find(QStringLiteral("composerField")) && app.find(QStringLiteral("composerField"))->hasActiveFocus());
        // Unsent: nothing leaves the machine before the person sends.
        QVERIFY(testing::waitUntilStill(app.window()));
        QVERIFY(app.standin().requests("POST", QStringLiteral("/v1/utils/pre-signed-upload")).isEmpty());
        testing::grabScreenshot(app.window(), QStringLiteral("desktop-home-handed-over-file-%1")
                                                  .arg(atLaunch ? QStringLiteral("launch") : QStringLiteral("forwarded")));
    }

    // The composer's menus list what the service offers: the chat models
    // by provider and the workspace's and the service's active agents. A
    // pick is the chat's choice.
    void composerMenusListTheServiceData_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void composerMenusListTheServiceData()
    {
        QFETCH(QString, locale);
        HomeFixture f;
        f.container().get<LocaleController>().setLocale(locale);
        QTRY_VERIFY(f.screen());
        QVERIFY(f.settle());
        QTRY_VERIFY(!f.container().get<AgentProvider>().state().activeAgents.isEmpty());
        QTRY_VERIFY(!f.container().get<ChatProvider>().state().availableModels.isEmpty());
        const auto anywhere = [&f](const QString &name) {
            return testing::itemsNamed(f.window().contentItem(), name).value(0);
        };
        const auto clickOn = [&f](QQuickItem *item) {
            QTest::mouseClick(&f.window(), Qt::LeftButton, {}, centreOf(item));
        };
        auto *composer = f.find(QStringLiteral("homePrompt"))->property("composer").value<composer::ComposerState *>();
        QVERIFY(composer);
        QVERIFY(testing::waitUntilStill(f.window()));

        f.click(f.find(QStringLiteral("modelSelector")));
        QTRY_VERIFY(anywhere(QStringLiteral("modelProvider_openai")));
        QVERIFY(testing::waitUntilStill(f.window()));
        QQuickItem *openai = anywhere(QStringLiteral("modelProvider_openai"));
        QTest::mouseMove(&f.window(), centreOf(openai) - QPoint(1, 0));
        QTest::mouseMove(&f.window(), centreOf(openai));
        QTRY_VERIFY(anywhere(QStringLiteral("modelRow_gpt-4.1")) && anywhere(QStringLiteral("modelRow_gpt-4.1"))->isVisible());
        QVERIFY(anywhere(QStringLiteral("modelProvider_anthropic")));
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), QStringLiteral("home-composer-models-%1").arg(locale.left(2)));
        clickOn(anywhere(QStringLiteral("modelRow_gpt-4.1")));
        QTRY_COMPARE(f.container().get<ChatProvider>().state().modelName(), QStringLiteral("gpt-4.1"));
        QCOMPARE(composer->modelName(), QStringLiteral("gpt-4.1"));

        // The first tap turns agent mode on; the next opens the list.
        QTRY_VERIFY(!anywhere(QStringLiteral("modelListPanel")) || !anywhere(QStringLiteral("modelListPanel"))->isVisible());
        f.click(f.find(QStringLiteral("agentSelector")));
        QTRY_VERIFY(composer->isAgentMode());
        QVERIFY(testing::waitUntilStill(f.window()));
        f.click(f.find(QStringLiteral("agentSelector")));
        QTRY_VERIFY(anywhere(QStringLiteral("agentRow_agent-sales")) && anywhere(QStringLiteral("agentRow_agent-sales"))->isVisible());
        QVERIFY(anywhere(QStringLiteral("agentRow_kestrumresearchassistant")));
        QVERIFY(anywhere(QStringLiteral("agentRow_kestrumdefaultassistant01")));
        QVERIFY(!anywhere(QStringLiteral("agentRow_agent-writer"))); // inactive
        QVERIFY(testing::waitUntilStill(f.window()));
        testing::grabScreenshot(f.window(), QStringLiteral("home-composer-agents-%1").arg(locale.left(2)));
        clickOn(anywhere(QStringLiteral("agentRow_agent-sales")));
        QTRY_COMPARE(composer->agentName(), QStringLiteral("Sales Co-Pilot"));
    }
    // The composer's menus without a mouse: Return on a pill opens its menu
    // with the keyboard on the first entry, the arrows move, Return chooses
    // and Escape closes, the keyboard back on the pill each time; opening
    // one menu closes another.
    void composerMenusByKeyboard()
    {
        HomeFixture f;
        QTRY_VERIFY(f.screen());
        QVERIFY(f.settle());
        QTRY_VERIFY(!f.container().get<ChatProvider>().state().availableModels.isEmpty());
        const auto anywhere = [&f](const QString &name) {
            return testing::itemsNamed(f.window().contentItem(), name).value(0);
        };
        const auto focused = [&f] { return f.window().activeFocusItem(); };
        const auto onPill = [&](const QString &pill) {
            return focused() && focused()->parentItem() && focused()->parentItem()->objectName() == pill;
        };
        auto *composer = f.find(QStringLiteral("homePrompt"))->property("composer").value<composer::ComposerState *>();
        QVERIFY(composer);
        QVERIFY(testing::waitUntilStill(f.window()));
        // Tab from the prompt's field to the model's pill.
        f.click(f.find(QStringLiteral("composerField")));
        QTRY_VERIFY(f.find(QStringLiteral("composerField"))->hasActiveFocus());
        for (int step = 0; step < 12 && !onPill(QStringLiteral("modelSelector")); ++step)
            QTest::keyClick(&f.window(), Qt::Key_Tab);
        QVERIFY(onPill(QStringLiteral("modelSelector")));

        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(focused()->objectName().startsWith(QLatin1String("modelProvider_")));
        QCOMPARE(QAccessible::queryAccessibleInterface(focused())->role(), QAccessible::MenuItem);
        const QString firstProvider = focused()->objectName();
        QTest::keyClick(&f.window(), Qt::Key_Down);
        QTRY_VERIFY(focused()->objectName().startsWith(QLatin1String("modelProvider_")) && focused()->objectName() != firstProvider);
        QTest::keyClick(&f.window(), Qt::Key_Up);
        QTRY_COMPARE(focused()->objectName(), firstProvider);
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(focused()->objectName().startsWith(QLatin1String("modelRow_")));
        const QString chosen = focused()->objectName().mid(int(qstrlen("modelRow_")));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(composer->modelName(), chosen);
        QTRY_VERIFY(onPill(QStringLiteral("modelSelector")));
        QTRY_VERIFY(!anywhere(QStringLiteral("modelProviderPanel")));

        // Escape closes the menu alone.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(anywhere(QStringLiteral("modelProviderPanel")));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!anywhere(QStringLiteral("modelProviderPanel")));
        QTRY_VERIFY(onPill(QStringLiteral("modelSelector")));
        QCOMPARE(composer->modelName(), chosen);

        // One menu at a time: the plus menu, opened by key over the models, replaces them.
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_VERIFY(anywhere(QStringLiteral("modelProviderPanel")));
        f.click(f.find(QStringLiteral("plusButton")));
        QTRY_VERIFY(anywhere(QStringLiteral("plusUploadFiles")) && anywhere(QStringLiteral("plusUploadFiles"))->isVisible());
        QTRY_VERIFY(!anywhere(QStringLiteral("modelProviderPanel")));
        QTRY_VERIFY(FocusTools::inPopup(focused()));
    }
};

KESTRUM_REGISTER_TEST(TestDesktopHomeScreen)
#include "tst_desktop_home_screen.moc"
