// The composer in a window of its own: keys and input-method composition
// reach the send rule as a person types them, and every menu is looked at
// open, in English and Korean.

#include "app/assets/file_type_knowledge.h"
#include "generated/l10n.h"
#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/locale_scope.h"
#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/composer/composer_state.h"
#include "pages/composer/knowledge_picker_state.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace kestrum;
using namespace kestrum::composer;

namespace {

const QByteArray kScene = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768; color: "#fafafa"
    // What lies under the composer: counts the clicks that reach it.
    MouseArea {
        objectName: "sceneBackdrop"
        property int clicks: 0
        anchors.fill: parent
        onClicked: clicks++
    }
    DesktopInputPrompt {
        objectName: "composerView"
        x: 299; y: 330; width: 768
        agents: [
            { "id": "a1", "name": "Research Agent", "description": "Searches the web", "scope": "system" },
            { "id": "a2", "name": "Meeting Notes", "description": "", "scope": "workspace" }
        ]
        models: [
            { "name": "gpt-4o", "title": "GPT-4o", "provider": "openai" },
            { "name": "gpt-4.1", "title": "GPT-4.1", "provider": "openai" },
            { "name": "gemini-2.5", "title": "Gemini 2.5 Pro", "provider": "google" },
            { "name": "claude", "title": "Claude Sonnet 4", "provider": "anthropic" },
            { "name": "local", "title": "Local", "provider": "other" }
        ]
        knowledgeItems: [
            { "id": "k1", "originalFilename": "Quarterly plan.docx", "storagePath": "kb/plan.docx", "mimeType": "docx" },
            { "id": "k2", "originalFilename": "Design review.pdf", "storagePath": "kb/review.pdf", "mimeType": "pdf" }
        ]
        usableConnectors: ["gmail"]
    }
}
)";

// The composer scene over a signed-in container.
class ComposerScene {
public:
    bool load()
    {
        root = scene.load(kScene);
        if (!root)
            return false;
        window.requestActivate();
        return QTest::qWaitForWindowActive(&window);
    }
    QQuickItem *view() const { return root->findChild<QQuickItem *>(QStringLiteral("composerView")); }
    ComposerState *state() const { return view()->property("composer").value<ComposerState *>(); }
    QQuickItem *field() const { return root->findChild<QQuickItem *>(QStringLiteral("composerField")); }
    // An item of the window, popups included, by its object name.
    QQuickItem *item(const QString &name) const
    {
        return testing::itemsNamed(window.contentItem(), name).value(0);
    }
    // Whether the item exists and shows (a closed popup's rows do not).
    bool shows(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
    void hover(QQuickItem *target)
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        // Two steps: hover is reported for a pointer that moves over an item.
        QTest::mouseMove(&window, centre.toPoint() - QPoint(1, 0));
        QTest::mouseMove(&window, centre.toPoint());
    }
    // Lets what is pending run and lays the window out: rows take their
    // places before a menu is placed beside them or a click aims at them.
    void layOut()
    {
        testing::drainEvents();
        (void)window.grabWindow();
    }
    bool click(QQuickItem *target) { return testing::clickItem(window, target); }

    testing::ApiTestEnv env;
    testing::Scene scene{env, {.deviceType = std::nullopt}};
    QQuickWindow &window = scene.window();
    QQuickItem *root = nullptr;
};

// Runs `arrive` as an answer would land while the pointer moves: queued
// at the window's first pointer move, so that the move's own event
// processing runs it.
class TitleOnFirstMove : public QObject {
public:
    TitleOnFirstMove(QQuickWindow &window, std::function<void()> arrive) : m_window(window), m_arrive(std::move(arrive))
    {
        m_window.installEventFilter(this);
    }
    ~TitleOnFirstMove() override { m_window.removeEventFilter(this); }
    bool came = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove && m_arrive) {
            QMetaObject::invokeMethod(this, [this, arrive = std::move(m_arrive)] {
                arrive();
                came = true;
            }, Qt::QueuedConnection);
            m_arrive = nullptr;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QQuickWindow &m_window;
    std::function<void()> m_arrive;
};

} // namespace

class TestComposerView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Korean typed through an input method: Enter in the middle of a
    // syllable commits it and sends nothing; the next Enter sends; Shift
    // +Enter adds a line.
    void koreanCompositionAndEnter()
    {
        ComposerScene scene;
        QVERIFY(scene.load());
        ComposerState *state = scene.state();
        QVERIFY(state);
        state->setCanUseAi(true);
        QSignalSpy sends(state, &ComposerState::sendRequested);
        QQuickItem *field = scene.field();
        field->forceActiveFocus();
        QTRY_VERIFY(field->hasActiveFocus());

        QInputMethodEvent commitFirst(QString(), {});
        commitFirst.setCommitString(QStringLiteral("안녕"));
        QCoreApplication::sendEvent(field, &commitFirst);
        QInputMethodEvent composing(QStringLiteral("하"), {});
        QCoreApplication::sendEvent(field, &composing);
        QVERIFY(field->property("inputMethodComposing").toBool());

        QTest::keyClick(&scene.window, Qt::Key_Return);
        QCOMPARE(sends.size(), 0);
        QVERIFY(!field->property("inputMethodComposing").toBool());
        QCOMPARE(field->property("text").toString(), QStringLiteral("안녕하"));
        QCOMPARE(state->text(), QStringLiteral("안녕하"));

        QTest::keyClick(&scene.window, Qt::Key_Return, Qt::ShiftModifier);
        QCOMPARE(sends.size(), 0);
        QCOMPARE(state->text(), QStringLiteral("안녕하\n"));

        QTest::keyClick(&scene.window, Qt::Key_Return);
        QCOMPARE(sends.size(), 1);
        QCOMPARE(state->text(), QStringLiteral("안녕하\n"));

        // The owner clears after sending; the field follows.
        state->clearAfterSend();
        QCOMPARE(field->property("text").toString(), QString());
    }

    // A file chip shows the icon of its file's kind, found from its name.
    void fileChipShowsKindIcon()
    {
        ComposerScene scene;
        QVERIFY(scene.load());
        ComposerState *state = scene.state();
        state->addKnowledgeItems({QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("Roadmap.PDF")},
                                              {QStringLiteral("storagePath"), QStringLiteral("kb/roadmap.pdf")}},
                                  QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("budget.xlsx")},
                                              {QStringLiteral("storagePath"), QStringLiteral("kb/budget.xlsx")}},
                                  QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("README")},
                                              {QStringLiteral("storagePath"), QStringLiteral("kb/readme")}}},
                                 false);
        QTRY_COMPARE(testing::itemsNamed(scene.root, QStringLiteral("chipKindIcon")).size(), qsizetype(3));
        QStringList paths;
        for (QQuickItem *icon : testing::itemsNamed(scene.root, QStringLiteral("chipKindIcon"))) {
            QVERIFY(icon->isVisible());
            paths << icon->property("path").toString();
        }
        const QStringList expected{FileTypeKnowledgeX::icon(FileTypeKnowledge::pdf).path,
                                   FileTypeKnowledgeX::icon(FileTypeKnowledge::xls).path,
                                   FileTypeKnowledgeX::icon(FileTypeKnowledge::unknown).path};
        QCOMPARE(paths, expected);
        // Three kinds, three different pictures.
        QCOMPARE(QSet<QString>(paths.cbegin(), paths.cend()).size(), 3);
    }

    // The AI-ready row opens its flyout under the pointer; the flyout stays
    // while the pointer crosses into it, lists the files in order, removes
    // one without closing the menu, and closes once the pointer has left
    // both row and flyout, or when its last file is removed. Before the
    // menu opens and after it closes, the pointer reaches what lies under it.
    void aiReadyFlyoutFollowsThePointer_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void aiReadyFlyoutFollowsThePointer()
    {
        QFETCH(QString, locale);
        ComposerScene scene;
        scene.scene.setLocale(locale);
        QVERIFY(scene.load());
        ComposerState *state = scene.state();
        state->setCanUseAi(true);
        state->addKnowledgeItems(
            {QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("Handbook.md")},
                         {QStringLiteral("storagePath"), QStringLiteral("kb/handbook.md")},
                         {QStringLiteral("documentId"), QStringLiteral("doc-7")}},
             QVariantMap{{QStringLiteral("originalFilename"),
                          QStringLiteral("Quarterly revenue review with every regional breakdown.pdf")},
                         {QStringLiteral("storagePath"), QStringLiteral("kb/review.pdf")},
                         {QStringLiteral("documentId"), QStringLiteral("doc-8")}}},
            true);
        QCOMPARE(state->aiReadyFiles()->count(), 2);
        scene.layOut();
        QQuickItem *backdrop = scene.item(QStringLiteral("sceneBackdrop"));
        QVERIFY(backdrop);
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(backdrop->property("clicks").toInt(), 1);
        QMetaObject::invokeMethod(scene.view(), "openMenu", Q_ARG(QVariant, QStringLiteral("plus")));
        QTRY_VERIFY(scene.shows(QStringLiteral("plusSearchAiReady")));
        QObject *menu = scene.view()->findChild<QObject *>(QStringLiteral("plusMenu"));
        QTRY_VERIFY(testing::timersIdle(menu));
        QVERIFY(!scene.shows(QStringLiteral("aiReadyFlyout")));
        QVERIFY(menu);
        QSignalSpy picks(menu, SIGNAL(searchAiReady()));

        // Pointer on the row: the flyout opens beside it, rows in list order.
        QQuickItem *row = scene.item(QStringLiteral("plusSearchAiReady"));
        scene.hover(row);
        QTRY_VERIFY(scene.shows(QStringLiteral("aiReadyFlyout")));
        QQuickItem *flyout = scene.item(QStringLiteral("aiReadyFlyout"));
        // Laid out: two files, the divider and "Add AI ready files".
        QTRY_VERIFY(flyout->height() > 2 * 38 + 40);
        // The panel starts 4 right of the row's edge: the margin the pointer
        // crosses on its way in.
        const QPointF rowCorner = row->mapToScene(QPointF(row->width() + 4, 0));
        QCOMPARE(flyout->mapToScene(QPointF(0, 0)), rowCorner);
        QStringList names;
        for (QQuickItem *name : testing::itemsNamed(flyout, QStringLiteral("aiReadyFileName")))
            names << name->property("text").toString();
        QCOMPARE(names, (QStringList{QStringLiteral("Handbook.md"),
                                     QStringLiteral("Quarterly revenue review with every regional breakdown.pdf")}));
        QVERIFY(!scene.item(QStringLiteral("aiReadyFileRemove"))->isVisible());

        // Into the flyout: it stays past the close delay; the hovered row
        // shows its remove mark.
        QQuickItem *first = testing::itemsNamed(flyout, QStringLiteral("aiReadyFile")).value(0);
        scene.hover(first);
        QTRY_VERIFY(testing::timersIdle(menu)); // past the close delay
        QVERIFY(scene.shows(QStringLiteral("aiReadyFlyout")));
        QQuickItem *remove = testing::itemsNamed(first, QStringLiteral("aiReadyFileRemove")).value(0);
        QTRY_VERIFY(remove->isVisible());
        testing::grabScreenshot(scene.window, QStringLiteral("composer_aiReadyFlyout_%1").arg(locale));

        // Removing one file keeps the menu, and the flyout while the pointer
        // stays over it (the next row moves up under it).
        scene.click(remove);
        QTRY_COMPARE(state->aiReadyFiles()->count(), 1);
        scene.hover(testing::itemsNamed(flyout, QStringLiteral("aiReadyFile")).value(0));
        QTRY_VERIFY(testing::timersIdle(menu));
        QVERIFY(scene.shows(QStringLiteral("plusSearchAiReady")));
        QVERIFY(scene.shows(QStringLiteral("aiReadyFlyout")));
        QCOMPARE(testing::itemsNamed(flyout, QStringLiteral("aiReadyFile")).size(), qsizetype(1));

        // Pointer away from both: the flyout goes, the menu stays.
        QTest::mouseMove(&scene.window, QPoint(20, 20));
        QTRY_VERIFY(!scene.shows(QStringLiteral("aiReadyFlyout")));
        QVERIFY(scene.shows(QStringLiteral("plusSearchAiReady")));

        // A tap on the row opens it again; removing the last file closes it
        // and leaves the menu open.
        scene.click(row);
        QTRY_VERIFY(scene.shows(QStringLiteral("aiReadyFlyout")));
        QCOMPARE(picks.size(), 0);
        QQuickItem *last = testing::itemsNamed(flyout, QStringLiteral("aiReadyFile")).value(0);
        scene.hover(last);
        QQuickItem *lastRemove = testing::itemsNamed(last, QStringLiteral("aiReadyFileRemove")).value(0);
        QTRY_VERIFY(lastRemove->isVisible());
        scene.click(lastRemove);
        QTRY_COMPARE(state->aiReadyFiles()->count(), 0);
        QTRY_VERIFY(!scene.shows(QStringLiteral("aiReadyFlyout")));
        QVERIFY(scene.shows(QStringLiteral("plusSearchAiReady")));

        // Without files the row's tap closes the menu and opens the picker.
        scene.hover(row);
        QTRY_VERIFY(testing::timersIdle(menu));
        QVERIFY(!scene.shows(QStringLiteral("aiReadyFlyout")));
        scene.click(row);
        QTRY_VERIFY(!scene.shows(QStringLiteral("plusSearchAiReady")));
        QCOMPARE(picks.size(), 1);

        // With the menu and the picker closed, nothing of the flyout is
        // left over the window: a click far from the composer reaches the
        // window's own content.
        QTRY_VERIFY(scene.shows(QStringLiteral("knowledgeCancel")));
        scene.click(scene.item(QStringLiteral("knowledgeCancel")));
        QTRY_VERIFY(!scene.shows(QStringLiteral("knowledgeCancel")));
        QTest::mouseClick(&scene.window, Qt::LeftButton, {}, QPoint(20, 20));
        QTRY_COMPARE(backdrop->property("clicks").toInt(), 2);
    }


    // "Connect" beside a connector that cannot feed a prompt closes the menu
    // and opens that connector's connect flow; the usable one offers its
    // switch instead.
    void connectFromPlusMenu_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("google_drive") << QStringLiteral("google_drive");
        QTest::newRow("slack") << QStringLiteral("slack");
    }
    void connectFromPlusMenu()
    {
        QFETCH(QString, source);
        ComposerScene scene;
        QVERIFY(scene.load());
        QSignalSpy flows(scene.view(), SIGNAL(connectFlowRequested(QVariant)));
        scene.layOut();
        QMetaObject::invokeMethod(scene.view(), "openMenu", Q_ARG(QVariant, QStringLiteral("plus")));
        QTRY_VERIFY(scene.shows(QStringLiteral("plusConnector_gmail")));
        QQuickItem *gmail = scene.item(QStringLiteral("plusConnector_gmail"));
        QVERIFY(testing::itemsNamed(gmail, QStringLiteral("connectorSwitch")).value(0)->isVisible());
        QVERIFY(!testing::itemsNamed(gmail, QStringLiteral("connectorConnect")).value(0)->isVisible());

        QQuickItem *row = scene.item(QStringLiteral("plusConnector_") + source);
        QQuickItem *connect = testing::itemsNamed(row, QStringLiteral("connectorConnect")).value(0);
        QVERIFY(connect && connect->isVisible());
        QTRY_VERIFY(scene.view()->findChild<QObject *>(QStringLiteral("plusMenu"))->property("opened").toBool());
        scene.layOut();
        scene.click(connect);
        QTRY_COMPARE(flows.size(), 1);
        const QVariantMap request = flows.constFirst().constFirst().toMap();
        QCOMPARE(request.value(QStringLiteral("connectorType")).toString(), source);
        QVERIFY(request.contains(QStringLiteral("scopes")));
        QTRY_VERIFY(!scene.shows(QStringLiteral("plusConnector_gmail")));
        // The flow opens over the composer's screen, at its first step.
        QTRY_VERIFY(scene.shows(QStringLiteral("connectorFlowStep_intro")));
        auto *flow = scene.view()->findChild<QObject *>(QStringLiteral("composerConnectFlow"))->property("item").value<QObject *>();
        QVERIFY(flow);
        QCOMPARE(flow->findChild<QObject *>(QStringLiteral("connectorFlowState"))->property("connectorType").toString(), source);
        const DesktopNavigationState &navigation = scene.env.container().get<DesktopNavigationProvider>().state();
        QVERIFY(navigation.currentDestination != DesktopNavigationDestinations::Settings);
    }

    // The chosen model's title comes while the pointer moves onto the plus
    // button (the chat settings answer as the home shows): the pill before
    // the button widens and the button moves along. The click follows it
    // and opens the plus menu, not the model menu that came under the
    // pointer's first place.
    void plusPressedWhereItMovedTo()
    {
        ComposerScene scene;
        QVERIFY(scene.load());
        scene.layOut();
        QQuickItem *plus = scene.item(QStringLiteral("plusButton"));
        QVERIFY(plus);
        const qreal first = plus->mapToScene(QPointF(0, 0)).x();
        TitleOnFirstMove arrival(scene.window, [&scene] {
            scene.state()->selectModel(QStringLiteral("claude"), QStringLiteral("Claude Sonnet 4"));
            (void)scene.window.grabWindow();
        });
        QVERIFY(scene.click(plus));
        QVERIFY(arrival.came);
        QVERIFY(plus->mapToScene(QPointF(0, 0)).x() > first + plus->width());
        QTRY_VERIFY(scene.shows(QStringLiteral("plusConnector_gmail")));
        QVERIFY(!scene.shows(QStringLiteral("modelMenuCaption")));
    }

    // The model menu opens on providers alone; the provider under the
    // pointer shows its models, newest first, each with its logo; a pick
    // becomes the composer's model.
    void modelsByHoveredProvider_data()
    {
        kestrum::testing::addLocaleRows();
    }
    void modelsByHoveredProvider()
    {
        QFETCH(QString, locale);
        ComposerScene scene;
        scene.scene.setLocale(locale);
        QVERIFY(scene.load());
        scene.layOut();
        QMetaObject::invokeMethod(scene.view(), "openMenu", Q_ARG(QVariant, QStringLiteral("model")));
        QTRY_VERIFY(scene.shows(QStringLiteral("modelProvider_openai")));
        QCOMPARE(scene.item(QStringLiteral("modelMenuCaption"))->property("text").toString(), S::current().model_selector_ai_models());
        QVERIFY(!scene.shows(QStringLiteral("modelListPanel")));
        QVERIFY(testing::waitUntilStill(scene.window)); // the menu has opened
        scene.hover(scene.item(QStringLiteral("modelProvider_openai")));
        QTRY_VERIFY(scene.shows(QStringLiteral("modelListPanel")));
        QQuickItem *newest = scene.item(QStringLiteral("modelRow_gpt-4.1"));
        QQuickItem *older = scene.item(QStringLiteral("modelRow_gpt-4o"));
        QVERIFY(newest && older);
        QTRY_VERIFY(newest->y() < older->y()); // once the column has placed them
        QCOMPARE(scene.item(QStringLiteral("modelListPanel"))->width(), 260.0);
        QCOMPARE(scene.item(QStringLiteral("modelProviderPanel"))->width(), 240.0);
        QVERIFY(testing::waitUntilStill(scene.window));
        testing::grabScreenshot(scene.window, QStringLiteral("composer_model_openai_%1").arg(locale));
        scene.click(newest);
        QTRY_COMPARE(scene.state()->modelName(), QStringLiteral("gpt-4.1"));
        QCOMPARE(scene.state()->modelTitle(), QStringLiteral("GPT-4.1"));
    }

    // "Create new agent" closes the agent menu and opens the agents
    // destination with the create form asked for.
    void createAgentFromAgentMenu()
    {
        ComposerScene scene;
        QVERIFY(scene.load());
        scene.state()->selectAgent(QStringLiteral("a1"), QStringLiteral("Research Agent"), true);
        scene.layOut();
        QMetaObject::invokeMethod(scene.view(), "openMenu", Q_ARG(QVariant, QStringLiteral("agent")));
        QTRY_VERIFY(scene.shows(QStringLiteral("createAgent")));
        QVERIFY(testing::waitUntilStill(scene.window)); // the menu has opened
        scene.click(scene.item(QStringLiteral("createAgent")));
        QTRY_VERIFY(!scene.shows(QStringLiteral("createAgent")));
        const DesktopNavigationState &navigation = scene.env.container().get<DesktopNavigationProvider>().state();
        QCOMPARE(navigation.currentDestination, DesktopNavigationDestinations::Agents);
        QVERIFY(navigation.shouldOpenCreateAgentForm);
    }

    void menusOpen_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("locale");
        for (const char *locale : {"en_US", "ko_KR"}) {
            for (const char *menu : {"plus", "agent", "model", "template", "knowledge", "knowledgeFolders"})
                QTest::addRow("%s %s", menu, locale) << QString::fromLatin1(menu) << QString::fromLatin1(locale);
        }
    }
    void menusOpen()
    {
        QFETCH(QString, menu);
        QFETCH(QString, locale);
        ComposerScene scene;
        scene.scene.setLocale(locale);
        QVERIFY(scene.load());
        ComposerState *state = scene.state();
        state->setCanUseAi(true);
        state->setText(QStringLiteral("Draft the launch notes"));
        state->selectModel(QStringLiteral("gpt-4o"), QStringLiteral("GPT-4o"));
        state->toggleSource(QStringLiteral("web"));
        state->addKnowledgeItems({QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("Roadmap.pdf")},
                                              {QStringLiteral("storagePath"), QStringLiteral("kb/roadmap.pdf")}}},
                                 false);
        state->addKnowledgeItems({QVariantMap{{QStringLiteral("originalFilename"), QStringLiteral("Handbook.md")},
                                              {QStringLiteral("storagePath"), QStringLiteral("kb/handbook.md")},
                                              {QStringLiteral("documentId"), QStringLiteral("doc-7")}}},
                                 true);
        state->setTarget(QStringLiteral("c1"), QStringLiteral("Pricing questions"));
        if (menu == QLatin1String("agent"))
            state->selectAgent(QStringLiteral("a1"), QStringLiteral("Research Agent"), true);
        // Let the rows take their places before a menu is placed beside them.
        scene.layOut();
        if (menu.startsWith(QLatin1String("knowledge"))) {
            QMetaObject::invokeMethod(scene.view(), "openKnowledgePicker", Q_ARG(QVariant, QStringLiteral("Select files")),
                                      Q_ARG(QVariant, true), Q_ARG(QVariant, false));
            auto *picker = scene.view()->findChild<KnowledgePickerState *>();
            QVERIFY(picker);
            QTRY_VERIFY(picker->rows()->count() > 0);
            if (menu == QLatin1String("knowledgeFolders")) {
                picker->selectTab(1);
                QTRY_VERIFY(picker->rows()->count() == 30);
                picker->reachedEnd();
                QTRY_VERIFY(picker->rows()->count() == 35);
            }
            picker->tapRow(1);
        } else {
            QMetaObject::invokeMethod(scene.view(), "openMenu",
                                      Q_ARG(QVariant, menu));
        }
        QVERIFY(testing::waitUntilStill(scene.window));
        testing::grabScreenshot(scene.window, QStringLiteral("composer_%1_%2").arg(menu, locale));
    }
};

KESTRUM_REGISTER_TEST(TestComposerView)
#include "tst_composer_view.moc"
