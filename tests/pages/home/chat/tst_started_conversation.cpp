// A conversation started from the phone's prompt, through the real shell at
// 390 x 844, by touch and by keyboard: once the service has named it, its
// header shows the answer's title, its more menu renames and deletes it and
// its canvas button lists its canvas, and the drawer marks it; reopened
// from the drawer, it is the same conversation in every one of these. An
// agent answer's sources are the compact line of overlapping icons and the
// word "Sources", which opens the sources sheet; a source added from there
// to the prompt is told as added, then as already added.

#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/home/chat/phone_chat.h"
#include "standin/server.h"
#include "widgets/handheld/handheld_touch.h"

#include <QQuickItem>
#include <QTest>

#include <algorithm>

using namespace kestrum;

namespace {

const QString kRenamePath = QStringLiteral("/v1/conversation/:id");

// How a person reaches the controls in a row of the table.
enum class Input { Touch, Keyboard };

// What the phone shows of the open conversation.
struct Shown {
    QString title;
    QStringList menu;
    QStringList canvases;
    QString marked;
    bool operator==(const Shown &) const = default;
};

char *toString(const Shown &shown)
{
    return QTest::toString(QStringLiteral("title \"%1\", menu [%2], canvases [%3], marked \"%4\"")
                               .arg(shown.title, shown.menu.join(u','), shown.canvases.join(u','), shown.marked));
}

class StartedChat {
public:
    StartedChat(const QString &locale, Input input)
        : m_chat(locale)
        , m_input(input)
    {
    }

    PhoneChat &chat() { return m_chat; }
    testing::SignedInApp &app() { return m_chat.app(); }
    QQuickWindow &window() { return m_chat.window(); }

    QObject *homeState()
    {
        QQuickItem *home = app().find(QStringLiteral("homeScreen"));
        return home ? home->findChild<QObject *>(QStringLiteral("homeScreenState")) : nullptr;
    }
    QString selectedId()
    {
        QObject *state = homeState();
        return state ? state->property("selectedConversationId").toString() : QString();
    }
    QObject *drawer()
    {
        QQuickItem *home = app().find(QStringLiteral("homeScreen"));
        return home ? home->property("drawer").value<QObject *>() : nullptr;
    }
    bool drawerOpen() { return drawer() && drawer()->property("opened").toBool(); }
    bool drawerClosed() { return drawer() && !drawer()->property("visible").toBool(); }

    // Brings the keyboard to `item` with Tab, as a person walks to it.
    bool tabTo(QQuickItem *item)
    {
        for (int i = 0; item && i < 80 && !item->hasActiveFocus(); ++i) {
            QTest::keyClick(&window(), Qt::Key_Tab);        }
        return item && item->hasActiveFocus();
    }
    // A press of `item` in the row's way: a finger's tap, or Tab to it and
    // Space.
    bool press(QQuickItem *item)
    {
        if (!item || !item->isVisible())
            return false;
        (void)window().grabWindow();
        if (m_input == Input::Touch) {
            testing::tapByTouch(window(), testing::centreOf(item));
            return true;
        }
        if (!tabTo(item))
            return false;
        QTest::keyClick(&window(), Qt::Key_Space);
        return true;
    }
    bool press(const QString &name) { return app().waitFor(name) && press(app().find(name)); }
    // An entry of an open menu or panel: a tap, or the arrows from its first
    // entry (which holds the keyboard as a menu opens) and Return.
    bool choose(const QString &name, int index)
    {
        if (!app().waitFor(name))
            return false;
        QQuickItem *entry = app().find(name);
        if (m_input == Input::Touch)
            return press(entry);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(&window(), Qt::Key_Down);
        // A list without a current entry is walked with Tab.
        if (!entry->hasActiveFocus() && !tabTo(entry))
            return false;
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }

    // Types the prompt into the home content and sends it: a tap on the
    // field and on send, or Tab to the field and Return.
    bool start(const QString &prompt)
    {
        if (!app().waitFor(QStringLiteral("homeContentPrompt"))
            || !m_chat.settle([&] {
                   QQuickItem *send = app().find(QStringLiteral("homeContentSend"));
                   return send && send->isEnabled();
               }))
            return false;
        (void)testing::waitUntilStill(window());
        QQuickItem *field = app().find(QStringLiteral("homeContentPrompt"));
        if (m_input == Input::Touch) {
            if (!press(field))
                return false;
        } else if (!tabTo(field)) {
            return false;
        }
        testing::typeText(window(), prompt);
        if (m_input == Input::Touch)
            return press(app().find(QStringLiteral("homeContentSend")));
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }

    QQuickItem *drawerRow(const QString &conversationId)
    {
        for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("drawerConversationRow"))) {
            if (row->isVisible() && row->property("conversationId").toString() == conversationId)
                return row;
        }
        return nullptr;
    }
    bool openDrawer()
    {
        return press(QStringLiteral("chatMenuButton")) && m_chat.settle([&] { return drawerOpen(); });
    }
    bool closeOverlay()
    {
        QTest::keyClick(&window(), Qt::Key_Escape);
        return m_chat.settle([&] { return drawerClosed() && !app().find(QStringLiteral("chatMoreMenu"))
                                          && !app().find(QStringLiteral("chatCanvasPanel")); });
    }

    // The title, the more menu's entries, the canvas panel's rows and the
    // drawer's marked row, each opened and closed again as a person would;
    // the open drawer grabbed as `drawerGrab` when named.
    Shown look(const QString &drawerGrab = {})
    {
        Shown shown;
        shown.title = app().textOf(QStringLiteral("chatConversationTitle"));
        if (press(QStringLiteral("chatMoreButton")) && app().waitFor(QStringLiteral("chatRenameEntry"))) {
            for (const QString &entry : {QStringLiteral("chatRenameEntry"), QStringLiteral("chatDeleteEntry")}) {
                if (QQuickItem *item = app().find(entry))
                    shown.menu << item->property("text").toString();
            }
        }
        (void)closeOverlay();
        if (press(QStringLiteral("chatCanvasButton"))
            && m_chat.settle([&] { return app().find(QStringLiteral("chatCanvasRow")) || app().find(QStringLiteral("chatCanvasNote")); })) {
            for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("chatCanvasRow")))
                shown.canvases << row->property("text").toString();
        }
        (void)closeOverlay();
        if (openDrawer()) {
            // The drawer's first opening shows placeholders until its
            // list has come; the rows show after.
            (void)m_chat.settle([&] {
                const QList<QQuickItem *> rows = testing::itemsNamed(window().contentItem(), QStringLiteral("drawerConversationRow"));
                return std::any_of(rows.cbegin(), rows.cend(), [](QQuickItem *row) { return row->isVisible(); });
            });
            for (QQuickItem *row : testing::itemsNamed(window().contentItem(), QStringLiteral("drawerConversationRow"))) {
                if (row->isVisible() && row->property("selected").toBool())
                    shown.marked = row->property("conversationId").toString();
            }
            if (!drawerGrab.isEmpty())
                (void)grab(drawerGrab);
        }
        (void)closeOverlay();
        return shown;
    }

    // A toast with `text` shows (an earlier one may still show beside it).
    bool toastShown(const QString &text)
    {
        const QList<QQuickItem *> toasts = testing::itemsNamed(window().contentItem(), QStringLiteral("toastMessage"));
        return std::any_of(toasts.cbegin(), toasts.cend(), [&](QQuickItem *toast) {
            return toast->isVisible() && toast->property("text").toString() == text;
        });
    }

    bool grab(const QString &name) { return m_chat.grab(name); }

private:
    PhoneChat m_chat;
    Input m_input;
};

// The service keeps the canvas of the answer ("canvas" script) under the
// conversation it was written in.
void keepAnswerCanvas(standin::Server &server, const QString &conversationId)
{
    standin::Json &canvases = server.data()[QStringLiteral("canvas")]["canvases"];
    standin::Json canvas = canvases.at(0);
    canvas["id"] = "cv-started";
    canvas["externalCanvasId"] = "cv-demo-1";
    canvas["title"] = "신제품 출시 보도자료";
    canvas["status"] = "draft";
    canvas["conversationId"] = conversationId.toStdString();
    canvas["content"] = "# 신제품 출시 보도자료\n\nKestrum Labs는 오늘 새로운 협업 도구를 발표했습니다.\n";
    canvases.push_back(canvas);
}

} // namespace

class TestStartedConversation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startedThenReopened_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("input");
        QTest::newRow("touch-en") << "en_US" << int(Input::Touch);
        QTest::newRow("keyboard-ko") << "ko_KR" << int(Input::Keyboard);
    }

    void startedThenReopened()
    {
        QFETCH(QString, locale);
        QFETCH(int, input);
        const QString lang = locale.left(2);
        StartedChat f(locale, Input(input));

        // Sent from the home content: the answer names the conversation,
        // whose id the chat tab and the drawer now share.
        QVERIFY(f.start(QStringLiteral("Write a canvas draft")));
        QVERIFY(f.chat().settle([&] { return f.chat().answer(0) && f.chat().content() && !f.chat().content()->isBusy()
                                             && f.chat().answer(0)->statusWord() == QLatin1String("complete"); }));
        const QString id = f.chat().content()->conversationId();
        QVERIFY(id.startsWith(QLatin1String("aconv-")));
        QTRY_COMPARE(f.selectedId(), id);
        QTRY_COMPARE(f.app().textOf(QStringLiteral("chatConversationTitle")), QString::fromUtf8("보도자료 초안"));
        QVERIFY(f.grab(QStringLiteral("phone-started-titled-") + lang));

        // The canvas button lists the canvas the service keeps of the
        // answer; a tap opens it.
        keepAnswerCanvas(f.app().standin(), id);
        QVERIFY(f.press(QStringLiteral("chatCanvasButton")));
        QVERIFY(f.chat().settle([&] { return f.app().find(QStringLiteral("chatCanvasRow")) != nullptr; }));
        QVERIFY(f.grab(QStringLiteral("phone-started-canvases-") + lang));
        QCOMPARE(f.app().standin().requests("GET", QStringLiteral("/v1/canvas")).constLast().queryValue(QStringLiteral("conversationId")), id);
        QVERIFY(f.choose(QStringLiteral("chatCanvasRow"), 0));
        QVERIFY(f.chat().settle([&] { return f.app().find(QStringLiteral("canvasPage")) != nullptr; }));
        QVERIFY(f.app().waitFor(QStringLiteral("canvasBackButton")));
        QVERIFY(f.chat().settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QTest::keyClick(&f.window(), Qt::Key_Escape);
        QVERIFY(f.chat().settle([&] { return !f.app().find(QStringLiteral("canvasPage")); }));

        // Renamed from the header's more menu.
        QVERIFY(f.press(QStringLiteral("chatMoreButton")));
        QVERIFY(f.grab(QStringLiteral("phone-started-menu-") + lang));
        QVERIFY(f.choose(QStringLiteral("chatRenameEntry"), 0));
        QVERIFY(f.app().waitFor(QStringLiteral("renameField")));
        QTRY_VERIFY(f.app().find(QStringLiteral("renameField"))->hasActiveFocus());
        QTest::keyClick(&f.window(), Qt::Key_A, Qt::ControlModifier);
        testing::typeText(f.window(), QStringLiteral("Launch press release"));
        QTest::keyClick(&f.window(), Qt::Key_Return);
        QTRY_COMPARE(f.app().standin().requests("PUT", kRenamePath).size(), 1);
        QTRY_VERIFY(!f.app().find(QStringLiteral("renameField")));
        QTRY_COMPARE(f.app().textOf(QStringLiteral("chatConversationTitle")), QStringLiteral("Launch press release"));

        // Seen as it was started, then reopened from the drawer: the same.
        const Shown started = f.look(QStringLiteral("phone-started-drawer-marked-") + lang);
        QCOMPARE(started.title, QStringLiteral("Launch press release"));
        QCOMPARE(started.menu, (QStringList{S::current().menu_rename(), S::current().menu_delete()}));
        QCOMPARE(started.canvases.size(), 1);
        QCOMPARE(started.marked, id);
        QVERIFY(f.press(QStringLiteral("chatCloseButton")));
        QTRY_VERIFY(f.app().find(QStringLiteral("chatHomeContent")));
        QVERIFY(f.openDrawer());
        QVERIFY(f.chat().settle([&] { return f.drawerRow(id) != nullptr; }));
        QVERIFY(!f.drawerRow(id)->property("selected").toBool());
        QVERIFY(f.grab(QStringLiteral("phone-started-drawer-") + lang));
        QVERIFY(f.press(f.drawerRow(id)));
        QVERIFY(f.chat().settle([&] { return f.drawerClosed() && f.chat().content()->conversationId() == id
                                             && !f.chat().content()->isResolving(); }));
        const Shown reopened = f.look();
        QCOMPARE(reopened, started);

        // Deleted from the header: the chat tab goes home and the drawer
        // no longer lists it.
        QVERIFY(f.press(QStringLiteral("chatMoreButton")));
        QVERIFY(f.choose(QStringLiteral("chatDeleteEntry"), 1));
        QVERIFY(f.press(QStringLiteral("conversationDeleteConfirm")));
        QTRY_VERIFY(f.toastShown(S::current().toast_chat_deleted()));
        QTRY_VERIFY(f.app().find(QStringLiteral("chatHomeContent")));
        QVERIFY(f.selectedId().isEmpty());
        QTRY_VERIFY(!f.app().find(QStringLiteral("conversationDeleteConfirm")));
        QVERIFY(f.chat().settle([&] { return testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.openDrawer());
        testing::drainEvents();
        QVERIFY(!f.drawerRow(id));
    }

    void sourcesLineAndAddedFiles_data()
    {
        startedThenReopened_data();
    }

    void sourcesLineAndAddedFiles()
    {
        QFETCH(QString, locale);
        QFETCH(int, input);
        const QString lang = locale.left(2);
        StartedChat f(locale, Input(input));

        QVERIFY(f.start(QStringLiteral("tour")));
        QVERIFY(f.chat().settle([&] { return f.chat().answer(0) && f.chat().content() && !f.chat().content()->isBusy()
                                             && f.chat().answer(0)->statusWord() == QLatin1String("complete"); }));
        agentview::AgentBubbleState *answer = f.chat().answer(0);
        QVERIFY(answer->citationCount() > 0);

        // At most three icons, 14 apart, then the fixed word; no count.
        QQuickItem *line = f.chat().inAnswer(0, QStringLiteral("agentSources"));
        QVERIFY(line);
        const int icons = int(std::min(3, answer->citationCount()));
        QCOMPARE(answer->citationLine()->stackWidth(), icons * 14 + 6);
        QStringList words;
        for (QQuickItem *child : line->findChildren<QQuickItem *>()) {
            const QString text = child->property("text").toString();
            if (child->isVisible() && !text.isEmpty())
                words << text;
        }
        QCOMPARE(words, QStringList{QStringLiteral("Sources")});
        QCOMPARE(line->property("accessibleName").toString(), answer->sourcesText());
        f.chat().scrollTo(line);
        QVERIFY(f.grab(QStringLiteral("phone-agent-sources-line-") + lang));

        // Pressed, it opens the answer's sources.
        QVERIFY(f.press(line));
        QVERIFY(f.app().waitFor(QStringLiteral("sourceSheetPanel")));
        QVERIFY(f.chat().settle([&] { return f.app().find(QStringLiteral("sourceAddToChat")) != nullptr
                                             && testing::waitUntilStill(f.window(), {}, 200); }));

        // A source added to the prompt is told (the sheet goes); the same
        // one again is already there.
        QVERIFY(f.press(QStringLiteral("sourceAddToChat")));
        QTRY_VERIFY(f.toastShown(S::current().toast_file_added_to_chat()));
        QVERIFY(f.chat().settle([&] { return f.chat().promptFiles() == 1 && !f.app().find(QStringLiteral("sourceSheetPanel")); }));
        QVERIFY(f.grab(QStringLiteral("phone-agent-source-added-") + lang));
        QVERIFY(f.press(f.chat().inAnswer(0, QStringLiteral("agentSources"))));
        QVERIFY(f.chat().settle([&] { return f.app().find(QStringLiteral("sourceAddToChat")) != nullptr
                                             && testing::waitUntilStill(f.window(), {}, 200); }));
        QVERIFY(f.press(QStringLiteral("sourceAddToChat")));
        QTRY_VERIFY(f.toastShown(S::current().toast_file_already_added_to_chat()));
        testing::drainEvents();
        QCOMPARE(f.chat().promptFiles(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestStartedConversation)
#include "tst_started_conversation.moc"
