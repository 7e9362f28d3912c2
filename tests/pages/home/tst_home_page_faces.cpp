// The home page's one core through both layouts' faces against the
// stand-in: a quick prompt fills the prompt the same way (a chat becomes
// the conversation to continue, a canvas or a file the only attachment), a
// send hands the message to the chat (the desktop after its leave
// transition), a blank prompt sends nothing, and a recommended file asks
// for its preview (the desktop once the recommendations reloaded); the
// guide's share step asks for the latest canvas the same way, a task whose
// key no tutorial has is taken by its place (the phone also marks that
// place's step done), and the home shown loads the workspace's connectors.

#include "core/device_type.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/layout_app.h"
#include "harness/test_registry.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_content/home_content_state.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/home/desktop_home_state.h"
#include "platforms/desktop/pages/home/tutorial/desktop_tutorial_launcher.h"
#include "standin/server.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kRecommendationsPath = QStringLiteral("/v1/home/recommendations");

// Title and storage path are derived from the id: a file with id "doc_1" becomes "Item doc_1" at
// "org/docs/doc_1" with the extension "pdf". conversationId and preSignedUrl are left for the
// tests to set.
HomeFileItem itemOf(models::RecommendationType type, const QString &id)
{
    HomeFileItem item;
    item.id = id;
    item.type = type;
    item.title = QStringLiteral("Item ") + id;
    // Chat and canvas have an extension of their own; a type other than these two counts as a PDF.
    item.fileExtension = type == models::RecommendationType::chat     ? QStringLiteral("chat")
                         : type == models::RecommendationType::canvas ? QStringLiteral("canvas")
                                                                      : QStringLiteral("pdf");
    item.storagePath = QStringLiteral("org/docs/") + id;
    item.sourceType = QStringLiteral("upload");
    return item;
}

// One layout's home page with its composer and recommendations, as its
// screen makes them.
struct Home {
    // The page is made in the body because it takes the container of env and is then handed
    // pointers to the composer and the recommendations, which all have to exist by then.
    explicit Home(DeviceType device)
        : desktop(device == DeviceType::Desktop)
    {
        if (desktop)
            page = std::make_unique<DesktopHomeState>(env.container());
        else
            page = std::make_unique<HomeContentState>(env.container());
        page->setComposer(&composer);
        page->setRecommendations(&recommendations);
    }
    // What the layout's view does once a send went out.
    void afterSend()
    {
        // On the desktop handOver() is the second half of a send, which passes the message on to
        // the chat. The handheld's send() needs no such step.
        if (desktop)
            page->handOver();
    }
    // The desktop's signal carries an extra QString, so the two faces need different signatures.
    // SIGNAL() strings are matched as text at run time, hence the qualified type names; a mismatch
    // is no compile error but an invalid spy.
    const char *previewSignal() const
    {
        return desktop ? SIGNAL(previewRequested(kestrum::HomeFileItem, QString))
                       : SIGNAL(previewRequested(kestrum::HomeFileItem));
    }

    // The order of the members matters: env comes first because the others are built from its
    // container, and page comes last, so that it is destroyed before the composer and the
    // recommendations it points to.
    ApiTestEnv env;
    composer::ComposerState composer{env.container()};
    RecommendationsNotifier recommendations{env.container()};
    bool desktop = false;
    std::unique_ptr<HomePageState> page;
};

// Gives a test one run per layout; its body has to fetch the column under the name "deviceType".
void addDevices()
{
    QTest::addColumn<DeviceType>("deviceType");
    QTest::newRow("desktop") << DeviceType::Desktop;
    QTest::newRow("handheld") << DeviceType::Mobile;
}

} // namespace

// What the layouts share is driven through HomePageState, so one test body serves both. The
// tutorial steps have no such common base here and branch by device instead.
class TestHomePageFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quickPrompts_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("continues");
        for (const auto &[device, name] : {std::pair{DeviceType::Desktop, "desktop"}, {DeviceType::Mobile, "handheld"}}) {
            // The type travels as an int and is cast back to RecommendationType in the test body.
            // The last value says whether the item becomes the conversation to continue, which
            // holds for a chat alone.
            QTest::addRow("%s, chat", name) << device << int(models::RecommendationType::chat) << true;
            QTest::addRow("%s, canvas", name) << device << int(models::RecommendationType::canvas) << false;
            QTest::addRow("%s, file", name) << device << int(models::RecommendationType::file) << false;
        }
    }
    void quickPrompts()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(int, type);
        QFETCH(bool, continues);
        Home h(deviceType);
        QSignalSpy focus(h.page.get(), &HomePageState::promptFocusRequested);
        QSignalSpy sent(h.page.get(), &HomePageState::messageSent);
        // The composer starts with both an attachment and a target, so each outcome has something
        // to clear: a leftover would show as "old" among the attachments or as conv_1 in the
        // target.
        composer::ComposerAttachment old;
        old.name = QStringLiteral("old");
        old.path = QStringLiteral("org/old");
        h.composer.attachOnly(old);
        h.composer.setTarget(QStringLiteral("conv_1"), QStringLiteral("Old"));

        HomeFileItem item = itemOf(models::RecommendationType(type), QStringLiteral("item_1"));
        // Set in the canvas and file rows too, where the target must still end up empty although
        // the item carries a conversation id.
        item.conversationId = QStringLiteral("conv_2");
        h.page->quickPrompt(item, QStringLiteral("Shorten it"));
        QCOMPARE(h.composer.state().text, QStringLiteral("Shorten it"));
        if (continues) {
            QVERIFY(h.composer.attachments().isEmpty());
            // The target is the item's conversation, conv_2, and not the item's own id, item_1;
            // its name is taken from the title.
            QCOMPARE(h.composer.state().targetConversationId, QStringLiteral("conv_2"));
            QCOMPARE(h.composer.state().targetConversationName, item.title);
        } else {
            // A size of 1 means that the item replaced "old" rather than joined it.
            QCOMPARE(h.composer.attachments().size(), 1);
            QCOMPARE(h.composer.attachments().first().documentId, QStringLiteral("item_1"));
            // storagePath is optional; the dereference relies on itemOf() having set it, here to
            // "org/docs/item_1".
            QCOMPARE(h.composer.attachments().first().path, *item.storagePath);
            QVERIFY(h.composer.state().targetConversationId.isEmpty());
        }
        // The prompt asks for the focus once and sends nothing: the person can still change the
        // text.
        QCOMPARE(focus.size(), 1);
        QCOMPARE(sent.size(), 0);
    }

    void aSendReachesTheChat_data() { addDevices(); }
    void aSendReachesTheChat()
    {
        QFETCH(DeviceType, deviceType);
        Home h(deviceType);
        QSignalSpy sent(h.page.get(), &HomePageState::messageSent);
        auto &chat = h.env.container().get<ChatProvider>();

        // Spaces alone count as blank: send() returns false, no signal goes out and the spaces
        // stay in the field.
        h.composer.setText(QStringLiteral("   "));
        QVERIFY(!h.page->send());
        QCOMPARE(sent.size(), 0);
        QCOMPARE(h.composer.state().text, QStringLiteral("   "));

        h.composer.setText(QStringLiteral("Summarise the plan"));
        QVERIFY(h.page->send());
        QCOMPARE(sent.size(), 1);
        // send() itself empties the composer, before the desktop's handOver() runs, so the text
        // handed over can no longer come from the composer.
        QVERIFY(h.composer.state().text.isEmpty());
        h.afterSend();
        // The chat holds the message as pending and lists none yet. The check also has to precede
        // the dereference in the next line, as the pending message may be absent.
        QVERIFY(chat.state().pendingMessageToSend);
        QCOMPARE(chat.state().pendingMessageToSend->message, QStringLiteral("Summarise the plan"));
        QVERIFY(chat.state().messages.isEmpty());
    }

    void aFileAsksForItsPreview_data() { addDevices(); }
    void aFileAsksForItsPreview()
    {
        QFETCH(DeviceType, deviceType);
        Home h(deviceType);
        QSignalSpy previews(h.page.get(), h.previewSignal());
        // With a wrong signature the spy would stay at 0 and look like a preview that never came,
        // so this tells the two apart.
        QVERIFY(previews.isValid());
        // A baseline taken before the item is opened: what counts is the difference, 1 more load
        // on the desktop and 0 on the handheld.
        const qsizetype loads = h.env.standin().requests("GET", kRecommendationsPath).size();
        HomeFileItem file = itemOf(models::RecommendationType::file, QStringLiteral("doc_1"));
        file.preSignedUrl = QStringLiteral("https://files.example/a.pdf?sig=1");
        h.page->openItem(file);
        QTRY_COMPARE(previews.size(), 1);
        // Both signatures have the item as their first argument, so one read serves both layouts.
        QCOMPARE(previews.first().first().value<HomeFileItem>().id, QStringLiteral("doc_1"));
        // The desktop previews on the reloaded recommendations.
        QCOMPARE(h.env.standin().requests("GET", kRecommendationsPath).size(), loads + (h.desktop ? 1 : 0));
    }

    // The home shown loads the workspace's connectors once, the same way in
    // both layouts: the prompt offers the connected ones.
    void homeShownLoadsTheConnectors_data() { addDevices(); }
    void homeShownLoadsTheConnectors()
    {
        QFETCH(DeviceType, deviceType);
        testing::LayoutApp app(deviceType);
        // The screen shown first is known by a different object name in each layout.
        QVERIFY(app.waitFor(deviceType == DeviceType::Desktop ? QStringLiteral("desktopHomeScreen")
                                                              : QStringLiteral("homeContentPrompt")));
        auto &connectors = app.container().get<connectors::AIConnectorsProvider>();
        // Waiting for a usable source shows that the first answer was taken in; draining the
        // events after that gives a second request the time to reach the log, where the count of
        // exactly 1 would reveal it.
        QTRY_VERIFY(!connectors.usableSources().isEmpty());
        drainEvents();
        QCOMPARE(app.standin().requests("GET", QStringLiteral("/v1/connector/list")).size(), qsizetype(1));
    }

    // A task with a key no tutorial has opens the slide show of its place
    // in both layouts; the phone also sends that place's own key as done,
    // the desktop only the tapped one. Past the last place nothing opens.
    void anUnknownTaskIsTakenByItsPlace_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<int>("position");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("opened");
        const QString unknown = QStringLiteral("retired-step");
        QTest::newRow("desktop, place 1") << DeviceType::Desktop << 1 << QStringList{unknown}
                                          << int(TutorialKinds::CreateCanvas);
        // The order counts: the tapped key goes first, the key belonging to place 1 follows.
        QTest::newRow("handheld, place 1") << DeviceType::Mobile << 1
                                           << QStringList{unknown, QStringLiteral("create-canvas")}
                                           << int(TutorialKinds::CreateCanvas);
        // Place 7 has no tutorial, so there is no second key to add, and on the phone too the
        // tapped key goes alone.
        QTest::newRow("desktop, place 7") << DeviceType::Desktop << 7 << QStringList{unknown}
                                          << int(TutorialKinds::None);
        QTest::newRow("handheld, place 7") << DeviceType::Mobile << 7 << QStringList{unknown}
                                           << int(TutorialKinds::None);
    }
    void anUnknownTaskIsTakenByItsPlace()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(int, position);
        QFETCH(QStringList, sent);
        QFETCH(int, opened);
        ApiTestEnv env;
        env.signIn(kMinjiToken, kLabsWorkspace);
        const QString stepPath = QStringLiteral("/v1/home/tutorial/:key");
        int open = -2;
        // Keeps the launcher or the home alive beyond its branch, while the requests it started
        // are still awaited below.
        std::unique_ptr<QObject> face;
        if (deviceType == DeviceType::Desktop) {
            auto launcher = std::make_unique<DesktopTutorialLauncher>(env.container());
            launcher->taskTapped(position, QStringLiteral("retired-step"));
            // Read straight after the tap: the slide show has to open without waiting for the PUT
            // to be answered.
            open = launcher->state().openModal;
            face = std::move(launcher);
        } else {
            auto home = std::make_unique<HomeContentState>(env.container());
            home->taskTapped(position, QStringLiteral("retired-step"));
            open = home->openModal();
            face = std::move(home);
        }
        QCOMPARE(open, opened);
        // Waits for the expected number, then drains the events, so that one request too many
        // would still show in the list of keys.
        QTRY_COMPARE(env.standin().requests("PUT", stepPath).size(), sent.size());
        drainEvents();
        QStringList keys;
        for (const auto &request : env.standin().requests("PUT", stepPath))
            keys.append(request.params.value(QStringLiteral("key")));
        QCOMPARE(keys, sent);
    }

    // The guide's share step asks for the workspace's latest canvas: one
    // there is is shared (the phone opens it with its share sheet, the
    // desktop goes to its canvases); a workspace without one, or a service
    // that fails, offers the nothing-to-share popup.
    void shareStepLooksForTheLatestCanvas_data()
    {
        QTest::addColumn<DeviceType>("deviceType");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<int>("faultStatus");
        QTest::addColumn<bool>("shared");
        // Makes six rows. Status 0 means that no fault is set. The failing row uses the workspace
        // that has a canvas, so the popup there can come from the failure alone and not from a
        // missing canvas.
        for (const auto &[device, name] : {std::pair(DeviceType::Desktop, "desktop"), std::pair(DeviceType::Mobile, "handheld")}) {
            QTest::addRow("%s, a canvas", name) << device << kLabsWorkspace << 0 << true;
            QTest::addRow("%s, none", name) << device << kStudioWorkspace << 0 << false;
            QTest::addRow("%s, the service fails", name) << device << kLabsWorkspace << 500 << false;
        }
    }
    void shareStepLooksForTheLatestCanvas()
    {
        QFETCH(DeviceType, deviceType);
        QFETCH(QString, workspace);
        QFETCH(int, faultStatus);
        QFETCH(bool, shared);
        ApiTestEnv env;
        env.signIn(kMinjiToken, workspace);
        if (faultStatus)
            env.standin().faults().failWith("GET", QStringLiteral("/v1/home/latest-canvas"), faultStatus, {},
                                            standin::FaultSwitches::kAlways);
        // Each layout reports its outcome differently; both are reduced to these two flags, so the
        // comparisons after the branch hold for either one.
        bool sharedSeen = false;
        bool popupSeen = false;
        std::unique_ptr<QObject> face;
        if (deviceType == DeviceType::Desktop) {
            auto launcher = std::make_unique<DesktopTutorialLauncher>(env.container());
            // The tap opens the slide show of the step, and its action then asks for the latest
            // canvas. The launcher is told which kind acted, while the handheld's modalAction()
            // takes no argument and works on the modal that is open.
            launcher->taskTapped(2, QStringLiteral("collaborate-team"));
            launcher->modalAction(int(TutorialKinds::CollaborateTeam));
            auto &navigation = env.container().get<DesktopNavigationProvider>();
            // The desktop's outcome is polled from two states, the navigation's destination and
            // the launcher's popup. Both are read on each pass, so neither hides the other if both
            // should come true.
            QVERIFY(QTest::qWaitFor([&] {
                sharedSeen = navigation.state().destinationValue() == int(DesktopNavigationDestinations::Canvas);
                popupSeen = launcher->state().popupOpen;
                return sharedSeen || popupSeen;
            }));
            face = std::move(launcher);
        } else {
            auto home = std::make_unique<HomeContentState>(env.container());
            // Connected before the tap so that no signal is missed. An empty canvas id does not
            // count as shared. The lambdas hold the flags by reference, which works because home,
            // later kept in face, is destroyed before them.
            connect(home.get(), &HomeContentState::canvasShareRequested, this,
                    [&](const QString &canvasId) { sharedSeen = !canvasId.isEmpty(); });
            connect(home.get(), &HomeContentState::noCanvasToShare, this, [&] { popupSeen = true; });
            home->taskTapped(2, QStringLiteral("collaborate-team"));
            QCOMPARE(home->openModal(), int(TutorialKinds::CollaborateTeam));
            home->modalAction();
            QVERIFY(QTest::qWaitFor([&] { return sharedSeen || popupSeen; }));
            face = std::move(home);
        }
        // Gives a late second outcome or request the chance to arrive: exactly one flag may be
        // set, after exactly one request.
        drainEvents();
        QCOMPARE(sharedSeen, shared);
        QCOMPARE(popupSeen, !shared);
        QCOMPARE(env.standin().requests("GET", QStringLiteral("/v1/home/latest-canvas")).size(), qsizetype(1));
    }
};

KESTRUM_REGISTER_TEST(TestHomePageFaces)
#include "tst_home_page_faces.moc"
