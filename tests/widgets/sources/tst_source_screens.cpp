// The source drawer (desktop), the source sheet (handheld) and the card
// over a citation badge, on screen against the stand-in, in English and in
// Korean at 1366 x 768.

#include "harness/accessible_tree.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "widgets/answer/answer_view_state.h"
#include "widgets/sources/citation_hover_state.h"
#include "widgets/sources/source_list_state.h"
#include "widgets/sources/web_source_card_state.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

const QString kListByIdPath = QStringLiteral("/v1/documents/list-by-id");

// Builds a source as the QML side receives it. The values are read as UTF-8 and stored as strings,
// and a key given twice keeps its last value.
QVariantMap entry(std::initializer_list<std::pair<const char *, const char *>> fields)
{
    QVariantMap map;
    for (const auto &[key, value] : fields)
        map.insert(QString::fromUtf8(key), QString::fromUtf8(value));
    return map;
}

// Seven sources of one answer: documents, web pages and a Gmail message.
QVariantList screenSources()
{
    // The tests below depend on the order and the mix. Three sources have a document and one is a
    // Gmail message, which makes four ordinary cards, and the other three are web pages. Number 3
    // is the onboarding guide, and number 5 lies below the first three.
    return {
        entry({{"doc_id", "doc_01HX7D0001"}, {"file_name", "plan.pdf"}, {"source_type", "upload"},
               {"snippet", "Goals for 2025 and the plan for each quarter, with the budget per team."}}),
        entry({{"file_name", "example.com"}, {"source_type", "web"}, {"file_src", "https://www.example.com/"},
               {"file_date", "2026-01-04"}}),
        entry({{"doc_id", "doc_01HX7D0002"}, {"file_name", "onboarding-guide.docx"}, {"source_type", "google_drive"},
               {"snippet", "Day one: accounts, laptop and the first week's meetings."}}),
        entry({{"file_name", "blog.example.net"}, {"source_type", "web"}, {"file_src", "https://blog.example.net/tags"}}),
        entry({{"doc_id", "doc_01HX7D0003"}, {"file_name", "metrics.xlsx"}, {"source_type", "upload"}}),
        entry({{"file_name", "Re: launch date"}, {"source_type", "gmail"}, {"snippet", "Let's keep the 14th."}}),
        entry({{"file_name", "AI workspace"}, {"source_type", "web"},
               {"file_src", "https://news.example.org/ai-workspace"}}),
    };
}

// The alias on the root is what lets the test reach the drawer by name through child(). The drawer
// is not visible until its show function is called.
const QByteArray kDrawerQml = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "#F5F5F5"
    property alias drawer: drawer
    Text { x: 40; y: 40; text: "Conversation"; font.pixelSize: 24 }
    DesktopSourceListDrawer { id: drawer; addsToChat: true }
}
)";

const QByteArray kSheetQml = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "#F5F5F5"
    property alias sheet: sheet
    SourceListSheet { id: sheet; addsToChat: true }
}
)";

// The answer is centred, (1366 - 800) / 2 = 283, so a badge near the start of a line falls in the
// left half of the window, which the hover test relies on.
const QByteArray kAnswerQml = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "white"
    property alias answer: answer
    AnswerView {
        id: answer
        objectName: "answer"
        x: 283; y: 40
        width: 800
    }
}
)";

// The popup's own item (in the window's overlay) that shows `item`.
QQuickItem *popupItemOf(QQuickItem *item)
{
    // The class is compared by name because QQuickPopupItem belongs to Qt's private API. The walk
    // ends at null when `item` is null or lies in no popup.
    while (item && !item->inherits("QQuickPopupItem"))
        item = item->parentItem();
    return item;
}

// Reads an alias declared on the root of the loaded QML. The result is null when the root has no
// property of that name or it holds no object.
QObject *child(QQuickItem *root, const char *name)
{
    return root->property(name).value<QObject *>();
}

sources::SourceListState *listStateOf(QObject *list)
{
    return list->property("listState").value<sources::SourceListState *>();
}

// True once no visible web card is loading its preview any more. It looks for the card names of
// both layouts, so the drawer and the sheet share it. With no web card on show it is true at once,
// which is why showsTheDrawer counts its seven cards first.
bool webCardsSettled(Scene &window)
{
    for (const QString &name : {QStringLiteral("desktopSourceCardWeb"), QStringLiteral("sourceCardWeb")}) {
        for (QQuickItem *card : window.findAllShown(name)) {
            auto *state = card->property("cardState").value<QObject *>();
            // A card whose state is not there or is of another type counts as settled.
            if (state && state->property("state").value<sources::WebSourceCardUIModel>().isLoading)
                return false;
        }
    }
    return true;
}

} // namespace

class TestSourceScreens : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test function and each of its data rows, and the pattern
    // lasts only for that run. A QML script error is otherwise just a logged warning and would
    // leave the test green.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral(".*qml.*(Error|TypeError|ReferenceError).*"))); }

    // The drawer lists every source as a numbered card, marks the cited
    // one, shows the web pages' previews as plain text and closes from its
    // button.
    void showsTheDrawer_data()
    {
        // Both rows expect the same accessible title, "Source": the drawer keeps it in Korean,
        // while the sheet translates its own.
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }

    void showsTheDrawer()
    {
        QFETCH(QString, locale);
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        // Declared after `env`, which it uses, so that it is destroyed first.
        Scene window(env, {.deviceType = DeviceType::Desktop});
        window.setLocale(locale);
        QQuickItem *root = window.load(kDrawerQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QObject *drawer = child(root, "drawer");
        // A QML function with untyped parameters is seen from C++ as taking QVariants, so each
        // argument must be passed as one. The call returns false when no such signature exists.
        // The arguments are the sources, the cited document and the cited number; here the
        // document is empty, so number 3 decides which card is marked.
        QVERIFY(QMetaObject::invokeMethod(drawer, "show", Q_ARG(QVariant, screenSources()), Q_ARG(QVariant, QString()),
                                          Q_ARG(QVariant, QStringLiteral("3"))));
        auto *state = listStateOf(drawer);
        QVERIFY(state);
        QTRY_VERIFY(!state->state().isLoading);
        QTRY_VERIFY(window.findShown(QStringLiteral("sourceDrawerPanel")));
        // Web pages use a card of their own, so only the sum of both kinds reaches seven.
        // Delegates appear over several passes of the event loop, hence the waiting.
        QTRY_COMPARE(window.findAllShown(QStringLiteral("desktopSourceCard")).size()
                         + window.findAllShown(QStringLiteral("desktopSourceCardWeb")).size(),
                     7);
        // The previews have to be in before the descriptions are read and the screenshot is taken.
        QTRY_VERIFY(webCardsSettled(window));
        // Three of the seven sources name a document, and one request covers them together.
        QCOMPARE(env.standin().requests("GET", kListByIdPath).size(), 1);
        // Source 3 is the second card of this kind: the web page at number 2 has another object
        // name and is not in this list, so the marked card is at index 1 and not 2.
        QVERIFY(window.findAllShown(QStringLiteral("desktopSourceCard")).at(1)->property("highlighted").toBool());
        // The tagged page's words show as they are, not as mark-up.
        bool literal = false;
        // `literal` stays false when no description contains "<tag>", so the check also fails if
        // the tagged page's preview never arrived.
        for (QQuickItem *text : window.findAllShown(QStringLiteral("webSourceDescription"))) {
            if (text->property("text").toString().contains(u"<tag>")) {
                literal = text->property("textFormat").toInt() == Qt::PlainText;
            }
        }
        QVERIFY(literal);
        QVERIFY(waitUntilStill(window.window())); // the slide-in
        QVERIFY(!grabScreenshot(window.window(), QStringLiteral("source_drawer_") + locale.left(2)).isEmpty());
        // The drawer reads its title on its own node, the one the keyboard goes in.
        QCOMPARE(accessibleNameOf(popupItemOf(window.findShown(QStringLiteral("sourceDrawerPanel")))),
                 QStringLiteral("Source"));

        QQuickItem *close = window.findShown(QStringLiteral("sourceDrawerClose"));
        QVERIFY(close);
        // The mouse functions take window coordinates, so the button's centre is mapped from its
        // own coordinates to the scene's.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!drawer->property("visible").toBool());

        // Opened again, a click on the panel keeps it and one beside it
        // closes it; the sources were completed once per opening.
        QVERIFY(QMetaObject::invokeMethod(drawer, "show", Q_ARG(QVariant, screenSources()), Q_ARG(QVariant, QString()),
                                          Q_ARG(QVariant, QString())));
        QTRY_VERIFY(drawer->property("visible").toBool());
        QTRY_VERIFY(!state->state().isLoading);
        QCOMPARE(env.standin().requests("GET", kListByIdPath).size(), 2);
        // The panel must have stopped sliding before its position is read, or the click computed
        // from it would land somewhere else.
        QVERIFY(waitUntilStill(window.window()));
        QQuickItem *panel = window.findShown(QStringLiteral("sourceDrawerPanel"));
        QTest::mouseClick(&window.window(), Qt::LeftButton, {},
                          panel->mapToScene(QPointF(panel->width() / 2, 20)).toPoint());
        // Two clicks, not a double click: Qt Test stamps its clicks further
        // apart than the double-click interval.
        drainEvents();
        QVERIFY(drawer->property("visible").toBool());
        // A point in the left part of the window, outside the panel.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, QPoint(200, 400));
        QTRY_VERIFY(!drawer->property("visible").toBool());
    }

    // A failed completion leaves every card on show under the notice.
    void drawerKeepsTheCardsWhenCompletionFails()
    {
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        Scene window(env, {.deviceType = DeviceType::Desktop});
        // Set up before the drawer opens, because show sends the request.
        env.standin().faults().failWith("GET", kListByIdPath, 500, R"({"message":"boom","statusCode":500})");
        QQuickItem *root = window.load(kDrawerQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QObject *drawer = child(root, "drawer");
        QVERIFY(QMetaObject::invokeMethod(drawer, "show", Q_ARG(QVariant, screenSources()), Q_ARG(QVariant, QString()),
                                          Q_ARG(QVariant, QString())));
        QTRY_VERIFY(window.findShown(QStringLiteral("sourceDrawerError")));
        // The three documents and the Gmail message; the other three sources are web cards and
        // have another object name.
        QCOMPARE(window.findAllShown(QStringLiteral("desktopSourceCard")).size(), 4);
        QTRY_VERIFY(webCardsSettled(window));
        QVERIFY(waitUntilStill(window.window()));
        QVERIFY(!grabScreenshot(window.window(), QStringLiteral("source_drawer_failed")).isEmpty());
    }

    // The sheet opens big when the cited source is below the first three,
    // small otherwise, in the language of the interface.
    void showsTheSheet_data()
    {
        // Number 2 is index 1, among the first three, so the sheet stays small. Number 5 is index
        // 4 and opens it big.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("big");
        QTest::newRow("en small") << "en_US" << "2" << false;
        QTest::newRow("ko small") << "ko_KR" << "2" << false;
        QTest::newRow("en big") << "en_US" << "5" << true;
        QTest::newRow("ko big") << "ko_KR" << "5" << true;
    }

    void showsTheSheet()
    {
        QFETCH(QString, locale);
        QFETCH(QString, number);
        QFETCH(bool, big);
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        Scene window(env, {.deviceType = DeviceType::Mobile});
        // Unlike the drawer, the sheet follows this language in its title, which is checked
        // further down.
        window.setLocale(locale);
        QQuickItem *root = window.load(kSheetQml);
        QVERIFY2(root, qPrintable(window.errors()));
        QObject *sheet = child(root, "sheet");
        QVERIFY(QMetaObject::invokeMethod(sheet, "show", Q_ARG(QVariant, screenSources()), Q_ARG(QVariant, QString()),
                                          Q_ARG(QVariant, number)));
        auto *state = listStateOf(sheet);
        QTRY_VERIFY(!state->state().isLoading);
        // Compared without waiting: the size is chosen from the cited number, and the completed
        // sources must not have changed it.
        QCOMPARE(sheet->property("isExpanded").toBool(), big);
        QTRY_VERIFY(window.findShown(big ? QStringLiteral("sourceSheetBig") : QStringLiteral("sourceSheetSmall")));
        QTRY_VERIFY(webCardsSettled(window));
        QVERIFY(waitUntilStill(window.window()));
        QVERIFY(!grabScreenshot(window.window(),
                                QStringLiteral("source_sheet_%1_%2").arg(big ? "big" : "small", locale.left(2)))
                     .isEmpty());
        // The sheet reads its title on its own node, the one the keyboard goes in.
        QCOMPARE(accessibleNameOf(popupItemOf(window.findShown(QStringLiteral("sourceSheetPanel")))),
                 locale.startsWith(u"ko") ? QStringLiteral("출처") : QStringLiteral("Source"));
        // A swipe down closes the small sheet and collapses the big one.
        QMetaObject::invokeMethod(sheet, "release", Q_ARG(QVariant, 1.0));
        // After the swipe the small sheet (`big` false) must become invisible, while the big one
        // (`big` true) must still be visible and only lose its expanded state.
        QTRY_COMPARE(sheet->property("visible").toBool(), big);
        if (big)
            QVERIFY(!sheet->property("isExpanded").toBool());
    }

    // Resting on a badge shows the cited document after the pause, from the
    // stand-in, in a card that grows away from the nearer edge.
    void showsTheCardOverACitation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << "en_US";
        QTest::newRow("ko") << "ko_KR";
    }

    void showsTheCardOverACitation()
    {
        QFETCH(QString, locale);
        // The hover pause runs on this clock, so it ends when the test advances the clock and not
        // by itself.
        ApiTestEnv env{ApiTestEnv::Options{.fakeClock = true}};
        Scene window(env, {.deviceType = DeviceType::Desktop});
        window.setLocale(locale);
        QQuickItem *root = window.load(kAnswerQml);
        QVERIFY2(root, qPrintable(window.errors()));
        auto *answer = root->property("answer").value<QQuickItem *>();
        // The badges in the text name documents by identifier, and the hover card looks them up
        // among these sources.
        answer->setProperty("sources", screenSources());
        // A badge is a link whose label is the number and whose address carries the document's
        // identifier and a percent-encoded title: "plan%3A%20goals" stands for "plan: goals". Both
        // languages cite the same two documents, so the checks below hold for either row.
        const QString text = locale.startsWith(u"ko")
            ? QString::fromUtf8("올해 목표는 매출 20% 성장입니다 [1](citation://doc_01HX7D0001?title=plan%3A%20goals). "
                                "신규 입사자는 첫 주에 계정을 받습니다 [2](citation://doc_01HX7D0002?title=guide).")
            : QStringLiteral("This year's goal is 20% growth [1](citation://doc_01HX7D0001?title=plan%3A%20goals). "
                             "New people get their accounts in the first week [2](citation://doc_01HX7D0002?title=guide).");
        answer->setProperty("text", text);
        auto *viewState = answer->property("viewState").value<AnswerViewState *>();
        QTRY_VERIFY(window.findShown(QStringLiteral("answerText")));
        QQuickItem *paragraph = window.findShown(QStringLiteral("answerText"));

        // Find the first badge by walking the paragraph.
        QString link;
        QPointF at;
        // Tries points 4 apart down and 3 apart across, starting at 2, as the place of the badge
        // depends on the font and the language. The inner break leaves only the row; the test on
        // `link` ends the outer loop.
        for (int y = 2; y < paragraph->height() && link.isEmpty(); y += 4) {
            for (int x = 2; x < paragraph->width(); x += 3) {
                QString found;
                // The item is known here only as a QQuickItem, so linkAt is called by name, and
                // the arguments must have exactly the types it declares: two qreals in the
                // paragraph's own coordinates.
                QMetaObject::invokeMethod(paragraph, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                if (found.startsWith(u"citation:")) {
                    link = found;
                    // Kept in scene coordinates, since hoverLink gets this point and the
                    // paragraph's own origin means nothing outside it.
                    at = paragraph->mapToScene(QPointF(x, y));
                    break;
                }
            }
        }
        QVERIFY(!link.isEmpty());
        // Hands the link straight to the view state instead of moving the mouse, so the test does
        // not depend on hover events reaching the window.
        viewState->hoverLink(link, at);
        QObject *card = nullptr;
        // Searches the object tree and not the visible items, so the card is found whether or not
        // it is on show yet.
        for (QObject *object : answer->findChildren<QObject *>()) {
            if (object->objectName() == u"citationHoverCard")
                card = object;
        }
        QVERIFY(card);
        auto *hover = card->property("hoverState").value<sources::CitationHoverState *>();
        // The citation names a document, so the loading form comes first. It cannot slip past the
        // next check, because the pause does not end while the fake clock stands still.
        QVERIFY(hover->state().isLoading);
        QTRY_VERIFY(window.findShown(QStringLiteral("citationHoverLoading")));
        window.clock().advance(sources::CitationHoverState::kPauseMs);
        QTRY_VERIFY(!hover->state().isLoading);
        QCOMPARE(env.standin().requests("GET", kListByIdPath).size(), 1);
        QTRY_VERIFY(window.findShown(QStringLiteral("sourceCard")));
        QVERIFY(!card->property("alignRight").toBool()); // the badge is in the left half
        QVERIFY(waitUntilStill(window.window()));
        QVERIFY(!grabScreenshot(window.window(), QStringLiteral("citation_hover_") + locale.left(2)).isEmpty());

        // An empty link means that the pointer has left the badge, and the card must then hide.
        viewState->hoverLink(QString(), at);
        QTRY_VERIFY(!card->property("visible").toBool());
    }
};

// The class carries Q_OBJECT and is declared in a .cpp file, so the code moc generates for it has
// to be included after the class, as the next line does.
KESTRUM_REGISTER_TEST(TestSourceScreens)
#include "tst_source_screens.moc"
