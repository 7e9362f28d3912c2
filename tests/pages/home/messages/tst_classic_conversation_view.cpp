// A classic desktop conversation in a window of its own: bubbles of both
// sides with citations, a table, code and pictures, the hover preview of a
// badge and a prompt made only of attachments; looked at in English and
// Korean at 1366 x 768. Its actions are clicked as a person would.

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "pages/home/chat/messages/classic_bubble_state.h"
#include "pages/home/chat/messages/desktop_message_state.h"
#include "widgets/commons/toast_helper.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The root's "bubbles" property is filled by load(), and each entry becomes one bubble named
// "bubble" plus its name, which is how the tests find it. The aliases let C++ reach the Flickable
// to scroll. The column is centred, 283 + 800 + 283 = 1366, and the 48 added to its height is its
// top margin of 24 and as much below.
const QByteArray kScene = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768; color: "white"
    property alias flick: flick
    property alias column: column
    property var bubbles: []
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.height + 48
        Column {
            id: column
            x: 283; y: 24
            width: 800
            spacing: 24
            Repeater {
                model: bubbles
                delegate: DesktopChatBubble {
                    required property var modelData
                    objectName: "bubble" + modelData.name
                    width: 800
                    content: modelData.content
                    isUser: modelData.isUser
                    isThinking: modelData.isThinking ?? false
                    dataDocs: modelData.dataDocs ?? ({})
                    fileAttachments: modelData.files ?? []
                }
            }
        }
    }
}
)";

// Draws a diagonal blend so that a picture can be told from a flat placeholder in the screenshots,
// and returns it as Base64 PNG, the form in which attachments carry local pictures.
QString picture(QColor from, QColor to)
{
    QImage image(240, 160, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The share of the second colour grows along the diagonal: 0 at the top left, (239 +
            // 159) / 400 = 0.995 at the bottom right. It never passes 1, so each channel stays
            // within the range fromRgbF() accepts.
            const qreal t = qreal(x + y) / (image.width() + image.height());
            image.setPixelColor(x, y, QColor::fromRgbF(from.redF() * (1 - t) + to.redF() * t,
                                                       from.greenF() * (1 - t) + to.greenF() * t,
                                                       from.blueF() * (1 - t) + to.blueF() * t));
        }
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

// Four bubbles covering the states the view tells apart: a prompt with text and attachments, a
// finished answer with sources, a prompt of attachments only, and an answer with no text yet. The
// tests look bubbles up by these names.
QVariantList conversation(bool korean)
{
    // The answer's first citation names this doc_id and its second the title "Example Domain", so
    // both badges resolve to a source. These two entries are also the count the sources test
    // expects.
    const QVariantMap docs{
        {u"doc_sources"_qs, QVariantList{QVariantMap{{u"doc_id"_qs, u"doc_01HX7D0001"_qs},
                                                     {u"file_name"_qs, u"2025 사업계획서.pdf"_qs},
                                                     {u"mime_type"_qs, u"application/pdf"_qs}}}},
        {u"web_search_sources"_qs, QVariantList{QVariantMap{{u"title"_qs, u"Example Domain"_qs},
                                                            {u"url"_qs, u"https://www.example.com/"_qs}}}}};
    const QString prompt = korean ? u"3분기 실적을 요약하고 지역별 표를 만들어 주세요."_qs
                                  : u"Summarise the third quarter and add a table by region."_qs;
    // Titles inside citation links are percent-encoded, as spaces or Korean letters would break
    // the link. The table's "--:" aligns the sales column to the right, which the copy test looks
    // for in the HTML.
    const QString answer = korean
        ? u"3분기 매출은 **12%** 증가했습니다 [1](citation://doc_01HX7D0001?title=2025%20%EC%82%AC%EC%97%85%EA%B3%84%ED%9A%8D%EC%84%9C.pdf). "
          u"수출이 성장을 이끌었습니다 [2](citation://?title=Example%20Domain).\n\n"
          u"| 지역 | 매출 | 변화 |\n|:--|--:|:-:|\n| 북부 | 120 | +4% |\n| 남부 | 80 | -2% |\n\n"
          u"```python\ndef total(xs):\n    return sum(xs)\n```\n\n자세한 내용은 계획서를 참고하세요."_qs
        : u"Revenue grew **12%** in the quarter [1](citation://doc_01HX7D0001?title=2025%20%EC%82%AC%EC%97%85%EA%B3%84%ED%9A%8D%EC%84%9C.pdf), "
          u"led by *exports* [2](citation://?title=Example%20Domain).\n\n"
          u"| Region | Sales | Change |\n|:--|--:|:-:|\n| North | 120 | +4% |\n| South | 80 | -2% |\n\n"
          u"```python\ndef total(xs):\n    return sum(xs)\n```\n\nSee the plan for the details."_qs;
    const QVariantList photoAndFile{
        QVariantMap{{u"name"_qs, u"chart.png"_qs}, {u"localImageBase64"_qs, picture(QColor(0x2E90FA), QColor(0x7A5AF8))}},
        QVariantMap{{u"name"_qs, u"Q3 report.pdf"_qs}, {u"url"_qs, u"https://files.example.com/q3.pdf"_qs}}};
    // One picture and one document without an address, so the bubble must show exactly one tile
    // and one card.
    const QVariantList onlyPictures{
        QVariantMap{{u"name"_qs, u"whiteboard.jpg"_qs}, {u"localImageBase64"_qs, picture(QColor(0xF79009), QColor(0xF04438))}},
        QVariantMap{{u"name"_qs, u"notes.docx"_qs}}};
    return {
        QVariantMap{{u"name"_qs, u"Prompt"_qs}, {u"content"_qs, prompt}, {u"isUser"_qs, true}, {u"files"_qs, photoAndFile}},
        QVariantMap{{u"name"_qs, u"Answer"_qs}, {u"content"_qs, answer}, {u"isUser"_qs, false}, {u"dataDocs"_qs, docs}},
        QVariantMap{{u"name"_qs, u"Attachments"_qs}, {u"content"_qs, QString()}, {u"isUser"_qs, true}, {u"files"_qs, onlyPictures}},
        QVariantMap{{u"name"_qs, u"Thinking"_qs}, {u"content"_qs, QString()}, {u"isUser"_qs, false}, {u"isThinking"_qs, true}},
    };
}

// One prompt and one answer holding every kind of block the classic chat
// draws.
QVariantList everyBlockKind(bool korean)
{
    const QVariantMap docs{{u"doc_sources"_qs, QVariantList{QVariantMap{{u"doc_id"_qs, u"doc_01HX7D0001"_qs},
                                                                      {u"file_name"_qs, u"2025 사업계획서.pdf"_qs},
                                                                      {u"mime_type"_qs, u"application/pdf"_qs}}}}};
    const QString prompt = korean ? u"분기 보고서를 모든 형식으로 정리해 주세요.\n표와 코드도 넣어 주세요."_qs
                                  : u"Lay out the quarterly report in every format.\nAdd a table and code too."_qs;
    // The answer uses heading levels 1 to 6, nested and numbered lists, a quote, a tip, a rule, a
    // table and code. The font checks read the sizes of its text blocks, so removing the first
    // heading or the plain paragraphs would break them.
    const QString answer = korean
        ? u"# 분기 검토\n\n*3분기*의 짧은 요약으로, **굵은** 수치와 `인라인 코드`가 있습니다. 자세한 내용은 "
          u"[보고서](https://example.com/report)를 보세요 [1](citation://doc_01HX7D0001?title=2025%20%EC%82%AC%EC%97%85%EA%B3%84%ED%9A%8D%EC%84%9C.pdf).\n\n"
          u"## 주요 내용\n\n- 매출 **12%** 증가\n- 비용 *3%* 감소\n  - 주로 물류\n\n1. 첫 단계\n2. 둘째 단계\n\n"
          u"### 위험\n\n> 4분기에는 환율이 불리하게 움직일 수 있습니다.\n\n#### 4단계 제목\n\n##### 5단계 제목\n\n###### 6단계 제목\n\n"
          u"[VARN_TIP:icon=info]지역별 차트를 요청해 보세요.[/VARN_TIP]\n\n---\n\n"
          u"| 지역 | 매출 |\n|:--|--:|\n| 북부 | 120 |\n| 남부 | 80 |\n\n```js\nconsole.log(\"안녕\");\n```"_qs
        : u"# Quarterly review\n\nA short summary of the *third quarter*, with **bold** figures and `inline code`. See "
          u"[the report](https://example.com/report) for more [1](citation://doc_01HX7D0001?title=2025%20%EC%82%AC%EC%97%85%EA%B3%84%ED%9A%8D%EC%84%9C.pdf).\n\n"
          u"## Highlights\n\n- Revenue grew **12%**\n- Costs fell by *3%*\n  - Mostly logistics\n\n1. First step\n2. Second step\n\n"
          u"### Risks\n\n> Exchange rates may move against us in the fourth quarter.\n\n#### Fourth level\n\n##### Fifth level\n\n###### Sixth level\n\n"
          u"[VARN_TIP:icon=info]Ask for a chart by region.[/VARN_TIP]\n\n---\n\n"
          u"| Region | Sales |\n|:--|--:|\n| North | 120 |\n| South | 80 |\n\n```js\nconsole.log(\"hi\");\n```"_qs;
    return {
        QVariantMap{{u"name"_qs, u"Prompt"_qs}, {u"content"_qs, prompt}, {u"isUser"_qs, true}},
        QVariantMap{{u"name"_qs, u"Answer"_qs}, {u"content"_qs, answer}, {u"isUser"_qs, false}, {u"dataDocs"_qs, docs}},
    };
}

// Holds all that one test needs: the environment, a window showing the bubbles, and lookups by
// object name. A test makes its own and calls load() before bubble(), which searches below the
// root that load() sets.
class ConversationScene {
public:

    bool load(bool korean) { return load(korean, conversation(korean)); }
    bool load(bool korean, const QVariantList &bubbles)
    {
        // The locale is chosen before the scene is created, so the bubbles are built with Korean
        // labels from the start.
        if (korean)
            scene.setLocale(u"ko_KR"_qs);
        root = scene.load(kScene, {{QStringLiteral("bubbles"), bubbles}});
        // The pointer turns into false when the scene fails to load, so a test stops there instead
        // of searching below a null root.
        return root;
    }
    // Returns the first match, or null for an unknown name. The item belongs to the scene and is
    // gone when the scene is.
    QQuickItem *bubble(const QString &name) const
    {
        const QList<QQuickItem *> found = itemsNamed(root, u"bubble"_qs + name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // An item can exist in the tree and still be hidden, so finding it proves nothing about what
    // is seen. isVisible() is also false when an ancestor is hidden, so parts of a hidden bubble
    // are left out as well.
    QList<QQuickItem *> visibleNamed(QQuickItem *under, const QString &name) const
    {
        QList<QQuickItem *> shown;
        for (QQuickItem *item : itemsNamed(under, name)) {
            if (item->isVisible())
                shown << item;
        }
        return shown;
    }

    // The order of these members matters: the scene is built from env and the window reference is
    // taken from the scene. Members are destroyed in reverse, so the scene goes before its
    // environment.
    ApiTestEnv env;
    testing::Scene scene{env, {.deviceType = std::nullopt}};
    QQuickWindow &window = scene.window();
    QQuickItem *root = nullptr;
};

} // namespace

// There is no init() here. Each test creates a ConversationScene on its stack, so window, service
// and messages end with the test.
class TestClassicConversationView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void conversationInBothLanguages_data()
    {
        QTest::addColumn<bool>("korean");
        QTest::newRow("en") << false;
        QTest::newRow("ko") << true;
    }
    void conversationInBothLanguages()
    {
        QFETCH(bool, korean);
        ConversationScene scene;
        QVERIFY(scene.load(korean));
        QQuickItem *answer = scene.bubble(u"Answer"_qs);
        QVERIFY(answer);
        // Text, table and code get their size over several turns of the event loop. Waiting for a
        // height that only a laid-out answer reaches keeps the lookups below from running too
        // early.
        QTRY_VERIFY(answer->height() > 300);
        QVERIFY(!scene.visibleNamed(answer, u"tableCell"_qs).isEmpty());
        QVERIFY(!scene.visibleNamed(answer, u"codeLineNumbers"_qs).isEmpty());
        // Exactly one visible row: another copy of the actions elsewhere in the bubble would show
        // up here as two.
        QCOMPARE(scene.visibleNamed(answer, u"messageActions"_qs).size(), 1);
        QCOMPARE(scene.visibleNamed(answer, u"messageSources"_qs).size(), 1);
        QCOMPARE(scene.visibleNamed(scene.bubble(u"Prompt"_qs), u"messageActions"_qs).size(), 0);

        // A prompt of attachments only shows them, and no empty body.
        QQuickItem *attachments = scene.bubble(u"Attachments"_qs);
        QCOMPARE(scene.visibleNamed(attachments, u"bubbleImage"_qs).size(), 1);
        // The whiteboard picture came as bytes and not as an address, so its tile must hold the
        // item for local pictures.
        QCOMPARE(scene.visibleNamed(attachments, u"bubbleLocalImage"_qs).size(), 1);
        QCOMPARE(scene.visibleNamed(attachments, u"bubbleFile"_qs).size(), 1);
        // The empty text must not leave an empty bubble body under the pictures.
        QCOMPARE(scene.visibleNamed(attachments, u"bubbleBody"_qs).size(), 0);
        QVERIFY(attachments->height() >= 200);

        // The answer not begun yet shows only its typing line.
        QQuickItem *thinking = scene.bubble(u"Thinking"_qs);
        QCOMPARE(scene.visibleNamed(thinking, u"typingLine"_qs).size(), 1);
        QCOMPARE(scene.visibleNamed(thinking, u"messageAnswer"_qs).size(), 0);

        // The pointer on the knowledge file's badge: its preview with the
        // document's details from the service.
        auto *markdown = answer->property("markdown").value<QQuickItem *>();
        // The QML bubble exposes its markdown view, and that exposes the C++ state behind it.
        // Going through these properties gives the test the very object the view is bound to.
        auto *message = markdown->property("messageState").value<DesktopMessageState *>();
        // The pointer rests on the first badge (an inline picture of the
        // first text block), so the preview opens just below its line.
        QQuickItem *firstText = scene.visibleNamed(answer, u"answerText"_qs).first();
        // A badge is an inline picture, which the plain text holds as the single character U+FFFC.
        // Its first index is therefore the text position of the first badge.
        QString plain;
        QMetaObject::invokeMethod(firstText, "getText", Q_RETURN_ARG(QString, plain), Q_ARG(int, 0),
                                  Q_ARG(int, firstText->property("length").toInt()));
        QRectF badge;
        // Turns that text position into a rectangle in the item's own coordinates. It describes
        // the cursor in front of the badge, not the badge's full width.
        QMetaObject::invokeMethod(firstText, "positionToRectangle", Q_RETURN_ARG(QRectF, badge),
                                  Q_ARG(int, int(plain.indexOf(QChar(0xFFFC)))));
        // The few pixels added to the right move the point from the cursor's edge onto the badge,
        // and the result is mapped to the window, where mouse events are given.
        QTest::mouseMove(&scene.window, firstText->mapToScene(badge.center() + QPointF(6, 0)).toPoint());
        message->hoverCitation(u"1"_qs, u"doc_01HX7D0001"_qs, u"2025 사업계획서.pdf"_qs);
        QTRY_COMPARE(message->preview().kind, u"document"_qs);
        auto *popup = markdown->findChild<QObject *>(u"citationPreview"_qs);
        QVERIFY(popup);
        QTRY_VERIFY(popup->property("visible").toBool());
        // Only this view's preview: the answer's own card stays hidden.
        QCOMPARE(scene.visibleNamed(answer, u"citationHoverCard"_qs).size(), 0);

        const QString suffix = korean ? u"_ko"_qs : u"_en"_qs;
        testing::grabScreenshot(scene.window, u"classic_conversation_top"_qs + suffix);
        // The preview is closed before scrolling so that it does not cover the second picture.
        message->leaveCitation();
        scene.root->property("flick").value<QQuickItem *>()->setProperty("contentY", 520);
        testing::grabScreenshot(scene.window, u"classic_conversation_end"_qs + suffix);
    }

    // Every block kind in the classic sheet, looked at in both languages:
    // text in pixels as they stand (16 px answers, 24 px first headings), the
    // user's prompt in medium weight, the quote on its light grey.
    void everyBlockKindInBothLanguages_data() { conversationInBothLanguages_data(); }
    void everyBlockKindInBothLanguages()
    {
        QFETCH(bool, korean);
        ConversationScene scene;
        QVERIFY(scene.load(korean, everyBlockKind(korean)));
        QQuickItem *answer = scene.bubble(u"Answer"_qs);
        // This answer is longer than the one in conversation(), hence the larger height to wait
        // for.
        QTRY_VERIFY(answer->height() > 600);
        // Keeps one font for each pixel size; a later block of the same size replaces the earlier
        // one. That is enough to ask which sizes occur and how heavy the single first heading is.
        QHash<int, QFont> fonts;
        for (QQuickItem *text : scene.visibleNamed(answer, u"answerText"_qs))
            fonts.insert(text->property("font").value<QFont>().pixelSize(), text->property("font").value<QFont>());
        QVERIFY(fonts.contains(16));
        QVERIFY(fonts.contains(24));
        // No block may be drawn at 36 px, so a first heading in a larger sheet's size fails here
        // even if 24 px occurs elsewhere.
        QVERIFY(!fonts.contains(36));
        QCOMPARE(fonts.value(24).weight(), 600);
        const QList<QQuickItem *> prompt = scene.visibleNamed(scene.bubble(u"Prompt"_qs), u"answerText"_qs);
        // The prompt has a line break in it, yet both lines stay in one text block.
        QCOMPARE(prompt.size(), 1);
        QCOMPARE(prompt.first()->property("font").value<QFont>().weight(), 500);
        QCOMPARE(prompt.first()->property("color").value<QColor>().name(), u"#252b37"_qs);
        QVERIFY(!scene.visibleNamed(answer, u"tableCell"_qs).isEmpty());
        QVERIFY(!scene.visibleNamed(answer, u"codeLineNumbers"_qs).isEmpty());

        const QString suffix = korean ? u"_ko"_qs : u"_en"_qs;
        testing::grabScreenshot(scene.window, u"classic_blocks_top"_qs + suffix);
        auto *flick = scene.root->property("flick").value<QQuickItem *>();
        // The blocks do not fit into 768 px, so the lower part gets a picture of its own after
        // scrolling.
        flick->setProperty("contentY", 640);
        testing::grabScreenshot(scene.window, u"classic_blocks_end"_qs + suffix);
    }

    // The sources button and a badge ask for the answer's sources; the
    // badge stays selected until the sources close.
    void sourcesAskedFromTheView()
    {
        ConversationScene scene;
        QVERIFY(scene.load(false));
        QQuickItem *answer = scene.bubble(u"Answer"_qs);
        // The signal is declared in QML and has no C++ member to point at, so it is named by its
        // signature. The text must match the parameter types exactly, or the spy connects to
        // nothing and its count stays at 0.
        QSignalSpy requested(answer, SIGNAL(sourcesRequested(QVariant,QString,int)));
        auto *markdown = answer->property("markdown").value<QQuickItem *>();
        auto *message = markdown->property("messageState").value<DesktopMessageState *>();
        // Called on the state while the spy listens on the bubble, so the request has to pass from
        // the state through the markdown view to the bubble's own signal.
        message->openSources();
        QCOMPARE(requested.size(), 1);
        // One document and one web page.
        QCOMPARE(requested.last().at(0).toList().size(), 2);
        message->activateCitation(u"2"_qs, QString(), u"Example Domain"_qs);
        // The badge names no document, so its number tells the host which source to mark.
        QCOMPARE(requested.last().at(2).toInt(), 2);
        // The way back: the host calls the bubble's function, and the state behind the view must
        // drop its selection.
        QMetaObject::invokeMethod(answer, "sourcesClosed");
        QCOMPARE(message->selectedNumber(), QString());
    }

    // Clicked as a person would: the insert action stands only in an answer
    // of a host that takes answers into its canvas, hands over the answer
    // and says so; copy there also carries the HTML form.
    void insertAndCopyActions_data()
    {
        QTest::addColumn<bool>("inserts");
        QTest::newRow("classic chat") << false;
        QTest::newRow("canvas side chat") << true;
    }
    void insertAndCopyActions()
    {
        QFETCH(bool, inserts);
        ConversationScene scene;
        QVERIFY(scene.load(false));
        QQuickItem *answer = scene.bubble(u"Answer"_qs);
        QQuickItem *prompt = scene.bubble(u"Prompt"_qs);
        answer->setProperty("insertsToCanvas", inserts);
        // The prompt is given the same setting as the answer, so the missing button below is due
        // to its being the user's message and not to the setting.
        prompt->setProperty("insertsToCanvas", inserts);
        QTRY_COMPARE(scene.visibleNamed(answer, u"messageActions"_qs).size(), 1);
        QCOMPARE(scene.visibleNamed(answer, u"messageInsert"_qs).size(), inserts ? 1 : 0);
        QCOMPARE(scene.visibleNamed(prompt, u"messageInsert"_qs).size(), 0);

        auto *flick = scene.root->property("flick").value<QQuickItem *>();
        // Taken from the scene's own container, so only toasts raised by this window are read.
        auto &toasts = scene.env.container().get<ToastHelper>();
        // Brings the item into the window, waits for a frame and clicks its centre. The position
        // is worked out last, because scrolling changes where the item stands in the window.
        const auto click = [&](QQuickItem *item) {
            scrollIntoView(flick, item);
            // Clicked once the row is laid out and drawn, as a person sees it.
            QSignalSpy drawn(&scene.window, &QQuickWindow::frameSwapped);
            // The update is requested after the spy is connected, so the frame it causes cannot be
            // missed.
            scene.window.requestUpdate();
            QVERIFY(drawn.wait());
            QTest::mouseClick(&scene.window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        QSignalSpy handed(answer, SIGNAL(insertToCanvas(QString)));
        if (inserts) {
            click(scene.visibleNamed(answer, u"messageInsert"_qs).first());
            testing::grabScreenshot(scene.window, u"classic_insert_action_en"_qs);
            QCOMPARE(handed.size(), 1);
            // The citation link has shrunk to "[1]" while the bold marks stay: what is handed over
            // is markdown, not the text as drawn.
            QVERIFY(handed.first().first().toString().startsWith(u"Revenue grew **12%** in the quarter [1], led by"_qs));
            // The newest toast is the last row, so earlier ones do not disturb the comparison.
            QCOMPARE(toasts.messageAt(toasts.rowCount() - 1), u"Inserted to canvas"_qs);
        }

        click(scene.visibleNamed(answer, u"messageCopy"_qs).first());
        QCOMPARE(toasts.messageAt(toasts.rowCount() - 1), u"Copied to clipboard"_qs);
        const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
        // The plain text keeps the table in its markdown form in both rows; only the HTML beside
        // it depends on the host.
        QVERIFY(copied->text().contains(u"| North | 120 | +4% |"_qs));
        QCOMPARE(copied->hasHtml(), inserts);
        if (inserts)
            QVERIFY(copied->html().contains(u"<td align=\"right\">120</td>"_qs));
        // Counted again after the copy: copying must not hand the answer to the canvas a second
        // time, or at all in a classic chat.
        QCOMPARE(handed.size(), inserts ? 1 : 0);
    }
};

KESTRUM_REGISTER_TEST(TestClassicConversationView)
#include "tst_classic_conversation_view.moc"
