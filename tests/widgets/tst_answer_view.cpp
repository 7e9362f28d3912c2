// The answer view: every kind of block drawn from one streamed answer,
// badges that select and copy as "[N]", links that open only on the web or
// mail, and no web engine for an answer without diagrams.

#include "generated/locale_controller.h"
#include "harness/accessible_tree.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/recording_listener.h"
#include "harness/scene.h"
#include "harness/screenshot.h"
#include "harness/test_registry.h"
#include "services/rendering/answer_block_builder.h"
#include "widgets/answer/answer_block_layout.h"
#include "widgets/answer/answer_looks.h"
#include "widgets/answer/answer_view_state.h"
#include "widgets/answer/badge_image_provider.h"
#include "widgets/answer/code_highlighter.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QQuickTextDocument>
#include <QSignalSpy>
#include <QTest>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

#include <algorithm>

using namespace kestrum;

namespace {

QString longAnswer(bool korean)
{
    const QString intro = korean ? u"3분기 매출은 **12%** 증가했습니다 [1]. 수출이 성장을 이끌었습니다 [2]."_qs
                                 : u"Revenue grew **12%** in the quarter [1], led by *exports* [2]."_qs;
    const QString tip = korean ? u"월별 내역을 요청해 보세요."_qs : u"Ask for a breakdown by month."_qs;
    return u"# "_qs + (korean ? u"분기 보고"_qs : u"Quarterly review"_qs) + u"\n\n"_qs + intro
        + u"\n\n## Details\n\n- Costs fell by `3%` [1]\n- Hiring paused, see [the plan](https://example.com/plan)\n"
          u"- [Unsafe](javascript:alert(1)) links show only their words\n\n1. First\n2. Second\n\n"
          u"> Growth is expected to continue.\n\n"
          u"Growth $g = \\frac{r_1 - r_0}{r_0}$ compounds: $$\\sum_{n=1}^{\\infty} \\frac{1}{n^2} = \\frac{\\pi^2}{6}$$\n\n"
          u"$$\\sqrt{x^2 + y^2} \\leq |x| + |y|$$\n\n"
          u"| Region | Sales | Change |\n|:--|--:|:-:|\n| North | 120 | +4% |\n| South | 80 | **-2%** [2] |\n\n"
          u"```python\ndef total(xs):\n    # the sum\n    return sum(xs)\n```\n\n"
          u"```mermaid\ngraph TD\n  A[Plan] --> B[Build]\n```\n\n<varnTips icon=\"info\">"_qs
        + tip
        + u"</varnTips>\n\n---\n\n<varnCanvas title=\"Plan\" author=\"Mina\" createdAt=\"2025-03-04T10:00:00Z\">"
          u"Body of the plan</varnCanvas>\n\nThat is all [3]."_qs;
}

const QByteArray kView = R"(
import QtQuick
import Kestrum
Rectangle {
    width: 1366; height: 768
    color: "white"
    property alias answer: answer
    property alias flick: flick
    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: answer.height + 48
        AnswerView {
            id: answer
            objectName: "answer"
            x: 283; y: 24
            width: 800
        }
    }
}
)";

// The answer view in a scrolling 1366 x 768 window.
struct AnswerScene {
    testing::Scene window{{.size = QSize(1366, 768)}};
    QQuickItem *root = nullptr;
    QQuickItem *answer = nullptr;
    AnswerViewState *state = nullptr;
    QQuickItem *flick = nullptr;

    bool load()
    {
        root = window.load(kView);
        if (!root)
            return false;
        answer = root->property("answer").value<QQuickItem *>();
        state = answer->property("viewState").value<AnswerViewState *>();
        flick = root->property("flick").value<QQuickItem *>();
        return answer && state && flick;
    }
};

// Delegates of a Repeater are children of its parent item, not of the
// Repeater: search the item tree.
QQuickItem *named(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = named(child, name))
            return found;
    }
    return root->findChild<QQuickItem *>(name);
}

// A drag with the pointer from `press` to `end`, in ten steps.
void dragSelect(QQuickWindow &window, QPoint press, QPoint end)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, press);
    for (int step = 1; step <= 10; ++step) {
        QTest::mouseMove(&window, press + (end - press) * step / 10);
        QCoreApplication::processEvents();
    }
    QTest::mouseRelease(&window, Qt::LeftButton, {}, end);
    QCoreApplication::processEvents();
}

QString kinds(const rendering::AnswerBlockModel &model)
{
    QStringList names;
    for (int i = 0; i < model.count(); ++i)
        names << model.index(i).data(rendering::AnswerBlockModel::KindRole).toString();
    return names.join(u',');
}

// The browser engine's helper processes of this test, and this process's
// resident memory in MB.
int webEngineProcesses()
{
    int count = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &pid : QDir(u"/proc"_qs).entryList(QDir::Dirs)) {
        QFile stat(u"/proc/"_qs + pid + u"/stat"_qs);
        QFile cmdline(u"/proc/"_qs + pid + u"/cmdline"_qs);
        if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
            continue;
        const QByteArray fields = stat.readAll();
        const QList<QByteArray> rest = fields.mid(fields.lastIndexOf(')') + 2).split(' ');
        if (rest.size() > 1 && rest.at(1) == self.toLatin1() && cmdline.readAll().contains("QtWebEngineProcess"))
            ++count;
    }
    return count;
}

qint64 residentMegabytes()
{
    QFile status(u"/proc/self/status"_qs);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() / 1024;
    }
    return -1;
}

// A finished answer of `blocks` paragraphs, lists and tables, English and
// Korean, with badges.
QString manyBlocks(int blocks)
{
    QString text;
    for (int i = 0; i < blocks; ++i) {
        switch (i % 4) {
        case 0:
            text += QStringLiteral("Paragraph %1: revenue grew in the quarter, led by exports and services [%2]. "
                                   "The outlook stays stable for the coming year.\n\n")
                        .arg(i)
                        .arg(i % 9 + 1);
            break;
        case 1:
            text += QStringLiteral("- 서울 %1\n- Busan\n- Jeju [2]\n\n").arg(i);
            break;
        case 2:
            text += QStringLiteral("3분기 매출은 전년 대비 증가했습니다 %1. 수출이 성장을 이끌었습니다.\n\n").arg(i);
            break;
        default:
            text += QStringLiteral("| Region %1 | Sales |\n|---|--:|\n| North | 120 |\n\n").arg(i);
        }
    }
    return text;
}

// The first shown block wholly inside the window, and where it is.
QQuickItem *firstWhollyShown(AnswerBlockLayout *layout, QQuickWindow &window, QPointF *at)
{
    for (QQuickItem *item : layout->liveItems()) {
        const QPointF top = item->mapToScene(QPointF(0, 0));
        if (top.y() >= 0 && top.y() + item->height() <= window.height()) {
            *at = top;
            return item;
        }
    }
    return nullptr;
}

// The accessible nodes under `item`: "role name" for each node with a
// name, in the tree's order.
void collectNodes(QAccessibleInterface *node, QStringList &out, int depth = 0)
{
    if (!node || depth > 60)
        return;
    const QString name = node->text(QAccessible::Name);
    if (!name.isEmpty())
        out << QString::number(int(node->role()), 16) + u' ' + name;
    for (int i = 0; i < node->childCount(); ++i)
        collectNodes(node->child(i), out, depth + 1);
}

QString nodeOf(QAccessible::Role role, const QString &name)
{
    return QString::number(int(role), 16) + u' ' + name;
}

// A screen reader is on while it lives, as on a desktop with one running.
struct ScreenReaderOn {
    ScreenReaderOn() { QAccessible::setActive(true); }
    ~ScreenReaderOn() { QAccessible::setActive(false); }
};

} // namespace

class TestAnswerView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noWebEngineWithoutDiagrams()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        const int processesBefore = webEngineProcesses();
        state->setText(longAnswer(false).remove(u"```mermaid\ngraph TD\n  A[Plan] --> B[Build]\n```"_qs));
        QCoreApplication::processEvents();
        QVERIFY(!named(answer, u"diagramLoader"_qs));
        QVERIFY(!named(root, u"mermaidWebView"_qs));
        // Runs first: no earlier test of this process has started the engine.
        QCOMPARE(webEngineProcesses(), processesBefore);
    }

    void longAnswerInBothLanguages_data()
    {
        QTest::addColumn<bool>("korean");
        QTest::newRow("en") << false;
        QTest::newRow("ko") << true;
    }
    void longAnswerInBothLanguages()
    {
        QFETCH(bool, korean);
        AnswerScene scene;
        if (korean)
            scene.window.container().get<LocaleController>().setLocale(u"ko_KR"_qs);
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        QVERIFY(state);

        // Streamed in pieces, then finished.
        const QString text = longAnswer(korean);
        state->setStreaming(true);
        for (qsizetype n = 0; n < text.size(); n += 97) {
            state->setText(text.left(n));
            QCoreApplication::processEvents();
        }
        state->setText(text);
        state->setStreaming(false);
        QCOMPARE(kinds(*state->blocks()),
                 u"heading,paragraph,heading,list,list,quote,paragraph,paragraph,table,code,diagram,tip,rule,canvas,paragraph"_qs);
        QTRY_VERIFY(answer->height() > 900);
        // Blocks are made as they come near the screen: scroll down to each.
        const auto reach = [&](const QString &name) -> QQuickItem * {
            for (qreal y = 0; y < answer->height(); y += 300) {
                flick->setProperty("contentY", y);
                QCoreApplication::processEvents();
                if (QQuickItem *item = named(answer, name))
                    return item;
            }
            return nullptr;
        };
        QVERIFY(reach(u"tableCell"_qs));
        QVERIFY(reach(u"codeLineNumbers"_qs));
        QVERIFY(reach(u"tipText"_qs));
        QCOMPARE(reach(u"canvasOpen"_qs)->isVisible(), true);
        // The code comes back highlighted from the worker (keywords in purple).
        reach(u"codeText"_qs);
        const auto highlighted = [answer] {
            QQuickItem *code = named(answer, u"codeText"_qs);
            return code && code->property("text").toString().contains(u"#9d3db5", Qt::CaseInsensitive);
        };
        QTRY_VERIFY_WITH_TIMEOUT(highlighted(), 10000);
        flick->setProperty("contentY", 0);
        QCoreApplication::processEvents();

        const QString suffix = korean ? u"_ko"_qs : u"_en"_qs;
        testing::grabScreenshot(window.window(), u"answer_view_top"_qs + suffix);
        flick->setProperty("contentY", 700);
        testing::grabScreenshot(window.window(), u"answer_view_middle"_qs + suffix);
        flick->setProperty("contentY", answer->height() - 700);
        testing::grabScreenshot(window.window(), u"answer_view_end"_qs + suffix);
        // Made again after scrolling away, the code is highlighted again.
        reach(u"codeText"_qs);
        QTRY_VERIFY(highlighted());
    }

    // A screen reader reads each block as the words it shows, never the
    // mark-up: a heading as a heading, a list item by item, a table cell by
    // cell, the code; each badge and the copy action are buttons Tab
    // reaches, and Return presses them.
    void readsAsTextAndWorksByKeyboard()
    {
        ScreenReaderOn reader;
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"## Quarterly review\n\nRevenue grew **12%** in the quarter [1], led by *exports* [2].\n\n"
                       u"- Costs fell by `3%` [1]\n- Hiring paused\n\n"
                       u"| Region | Sales |\n|:--|--:|\n| North | 120 |\n\n"
                       u"```python\nreturn sum(xs)\n```"_qs);
        QTRY_VERIFY(named(answer, u"codeText"_qs) && named(answer, u"answerCopy"_qs)->isVisible());
        testing::drainEvents();

        QStringList nodes;
        collectNodes(QAccessible::queryAccessibleInterface(&window.window()), nodes);
        const QString all = nodes.join(u'\n');
        for (const QString &node : {nodeOf(QAccessible::Heading, u"Quarterly review"_qs),
                                    nodeOf(QAccessible::StaticText, u"Revenue grew 12% in the quarter [1], led by exports [2]."_qs),
                                    nodeOf(QAccessible::ListItem, u"Costs fell by 3% [1]"_qs),
                                    nodeOf(QAccessible::ListItem, u"Hiring paused"_qs),
                                    nodeOf(QAccessible::ColumnHeader, u"Region"_qs), nodeOf(QAccessible::Cell, u"120"_qs),
                                    nodeOf(QAccessible::StaticText, u"return sum(xs)"_qs),
                                    nodeOf(QAccessible::Button, u"Source 1"_qs), nodeOf(QAccessible::Button, u"Source 2"_qs),
                                    nodeOf(QAccessible::Button, u"Copy"_qs)})
            QVERIFY2(nodes.contains(node), qPrintable(node + u"\n-- among --\n"_qs + all));
        QVERIFY2(!all.contains(u"**"_qs) && !all.contains(u"##"_qs) && !all.contains(u"<"_qs), qPrintable(all));

        // Tab reaches the first badge; Return selects its citation.
        QSignalSpy activated(state, &AnswerViewState::citationActivated);
        QQuickItem *badge = named(answer, u"answerBadge"_qs);
        QVERIFY(testing::tabTo(window.window(), badge, 20));
        QTest::keyClick(&window.window(), Qt::Key_Return);
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().at(0).toString(), u"1");
        // On to the answer's copy: Return copies the whole answer.
        QGuiApplication::clipboard()->clear();
        QQuickItem *copy = named(answer, u"answerCopy"_qs);
        QVERIFY(testing::tabTo(window.window(), copy, 20));
        QTest::keyClick(&window.window(), Qt::Key_Return);
        QCOMPARE(QGuiApplication::clipboard()->text(), state->copyText());
        QCOMPARE(testing::accessibleNameOf(copy), u"Copied"_qs);
    }

    // A block whose words grow in place while the answer streams (the last
    // paragraph, a quote) shows the new words and is read by them; the
    // block is the one it was.
    void wordsChangedInPlaceAreShownAndRead_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("read");
        QTest::newRow("paragraph") << u"Intro.\n\nRevenue grew"_qs << u"Intro.\n\nRevenue grew **12%** in May"_qs
                                   << u"Revenue grew 12% in May"_qs;
        QTest::newRow("quote") << u"Intro.\n\n> Growth is"_qs << u"Intro.\n\n> Growth is *expected* to go on"_qs
                               << u"Growth is expected to go on"_qs;
    }
    void wordsChangedInPlaceAreShownAndRead()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(QString, read);
        ScreenReaderOn reader;
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setStreaming(true);
        state->setText(before);
        QTRY_COMPARE(state->layout()->liveItems().size(), 2);
        QQuickItem *row = state->layout()->itemAt(1);
        state->setText(after);
        QCOMPARE(state->layout()->itemAt(1), row);
        QQuickItem *block = row->objectName() == u"answerText" ? row : named(row, u"answerText"_qs);
        QVERIFY(block);
        auto *document = block->property("textDocument").value<QQuickTextDocument *>();
        QCOMPARE(document->textDocument()->toPlainText(), read);
        QCOMPARE(testing::accessibleNameOf(block), read);
        state->setStreaming(false);
    }

    void badgesSelectAndCopyAsNumbers()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"Sales rose [1]. Costs **fell** [2] again [1]."_qs);
        QSignalSpy activated(state, &AnswerViewState::citationActivated);

        QVERIFY(state->activateLink(u"citation:2_1"_qs));
        QCOMPARE(activated.size(), 1);
        QCOMPARE(activated.first().at(0).toString(), u"2");
        QCOMPARE(state->selectedCitationKey(), u"2_1");
        const QString html = state->blocks()->index(0).data(rendering::AnswerBlockModel::HtmlRole).toString();
        QVERIFY(html.contains(u"image://badge/2/selected"));
        QVERIFY(!html.contains(u"image://badge/1/selected"));
        // The paragraph shows it so.
        auto *shown = named(answer, u"answerText"_qs);
        QVERIFY(shown);
        QVERIFY(shown->property("text").toString().contains(u"image://badge/2/selected"));
        // The same badge again deselects.
        QVERIFY(state->activateLink(u"citation:2_1"_qs));
        QCOMPARE(state->selectedCitationKey(), QString());

        auto *text = named(answer, u"answerText"_qs);
        QVERIFY(text);
        QMetaObject::invokeMethod(text, "selectAll");
        text->forceActiveFocus();
        QTest::keySequence(&window.window(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"Sales rose [1]. Costs fell [2] again [1]."_qs);
    }

    // The pointer resting on a badge tints that badge's paragraph, under its
    // words; off the badge, or onto another paragraph's, the tint goes or
    // moves with it.
    void aHoveredBadgeTintsItsParagraph()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"Sales rose [1] in May.\n\nCosts fell [2] again."_qs);
        QTRY_COMPARE(testing::itemsNamed(answer, u"answerBadge"_qs).size(), 2);
        const QList<QQuickItem *> badges = testing::itemsNamed(answer, u"answerBadge"_qs);
        QQuickItem *tint = named(answer, u"citedParagraphTint"_qs);
        QVERIFY(tint);
        const auto centre = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
        const auto blockOf = [](QQuickItem *badge) {
            QQuickItem *item = badge;
            while (item && item->objectName() != u"answerText")
                item = item->parentItem();
            return item;
        };
        QVERIFY(!tint->isVisible());
        for (QQuickItem *badge : badges) {
            QTest::mouseMove(&window.window(), centre(badge));
            QTRY_VERIFY(tint->isVisible());
            QCOMPARE(tint->parentItem(), blockOf(badge));
            QCOMPARE(tint->size(), blockOf(badge)->size());
        }
        QTest::mouseMove(&window.window(), centre(badges.last()) + QPoint(300, 0));
        QTRY_VERIFY(!tint->isVisible());
    }

    // A badge turns dark while the pointer is on it and light grey again
    // off it; the words keep a selection made before. Idle, it is
    // 0xFFE9EAEB.
    void aPointedBadgeTurnsDark()
    {
        const QImage idle = BadgeImageProvider::paint(u"1"_qs, false, 45);
        QCOMPARE(idle.pixel(idle.width() / 2 - 16, idle.height() / 2), qRgb(0xE9, 0xEA, 0xEB));

        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"Sales rose [1] in May and costs fell [2]."_qs);
        QTRY_COMPARE(testing::itemsNamed(answer, u"answerBadge"_qs).size(), 2);
        QQuickItem *badge = testing::itemsNamed(answer, u"answerBadge"_qs).constFirst();
        auto *text = named(answer, u"answerText"_qs);
        auto *document = text->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        // The image names of the paragraph's badges, in order.
        const auto badgeImages = [document] {
            QStringList names;
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    if (it.fragment().charFormat().isImageFormat())
                        names << it.fragment().charFormat().toImageFormat().name();
                }
            }
            return names;
        };
        QCOMPARE(badgeImages(), (QStringList{u"image://badge/1"_qs, u"image://badge/2"_qs}));
        QMetaObject::invokeMethod(text, "selectAll");
        const auto centre = [](QQuickItem *item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
        QTest::mouseMove(&window.window(), centre(badge));
        QTRY_COMPARE(badgeImages(), (QStringList{u"image://badge/1/selected"_qs, u"image://badge/2"_qs}));
        QVERIFY(!text->property("selectedText").toString().isEmpty());
        QVERIFY(testing::waitUntilStill(window.window()));
        QVERIFY(!testing::grabScreenshot(window.window(), u"answer_view_badge_pointed"_qs).isEmpty());
        QTest::mouseMove(&window.window(), centre(badge) + QPoint(0, 200));
        QTRY_COMPARE(badgeImages(), (QStringList{u"image://badge/1"_qs, u"image://badge/2"_qs}));
        // A selected badge stays dark once the pointer has left it.
        QVERIFY(state->activateLink(u"citation:2_1"_qs));
        QTRY_COMPARE(badgeImages(), (QStringList{u"image://badge/1"_qs, u"image://badge/2/selected"_qs}));
        QTest::mouseMove(&window.window(), centre(testing::itemsNamed(answer, u"answerBadge"_qs).constLast()));
        QTest::mouseMove(&window.window(), centre(badge) + QPoint(0, 200));
        QTRY_COMPARE(badgeImages(), (QStringList{u"image://badge/1"_qs, u"image://badge/2/selected"_qs}));
    }

    void linksOpenOnlyOnTheWebOrMail_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.com/a" << true;
        QTest::newRow("mailto") << "mailto:a@example.com" << true;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("custom") << "kestrum://settings" << false;
        QTest::newRow("unknown badge") << "citation:9_9" << false;
    }
    void linksOpenOnlyOnTheWebOrMail()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        AnswerViewState state;
        QList<QUrl> asked;
        state.linkOpener = [&asked](const QUrl &url) {
            asked << url;
            return true;
        };
        state.setText(u"Text [1]."_qs);
        QCOMPARE(state.activateLink(link), opened);
        QCOMPARE(asked.size(), opened ? 1 : 0);
    }

    // The tops of the rows follow any change of the words as a fresh layout
    // of the same words has them: the rows above a change keep theirs, the
    // ones from it on move.
    void topsFollowAChangeAnywhere_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        const QString text = manyBlocks(60);
        const QString paragraph = u"Paragraph 20: revenue grew"_qs;
        QTest::newRow("the end grows") << text << text + u"More words at the end of the answer. "_qs.repeated(40);
        QTest::newRow("a row in the middle grows")
            << text << QString(text).replace(paragraph, u"Paragraph 20: "_qs + u"revenue grew much more "_qs.repeated(30));
        QTest::newRow("the last rows go") << text << text.left(text.size() / 2);
        QTest::newRow("a row in the middle becomes a list")
            << text << QString(text).replace(paragraph, u"- Paragraph 20\n- revenue grew"_qs);
        QTest::newRow("streamed in, then finished") << text.left(text.size() / 3) << text;
    }
    void topsFollowAChangeAnywhere()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        AnswerViewState state;
        state.layout()->setWidth(700);
        state.setStreaming(true);
        state.setText(before);
        QVERIFY(state.layout()->contentHeight() > 0);
        state.setText(after);
        state.setStreaming(false);
        AnswerViewState fresh;
        fresh.layout()->setWidth(700);
        fresh.setText(after);
        QCOMPARE(state.blocks()->count(), fresh.blocks()->count());
        for (int row = 0; row <= state.blocks()->count(); ++row)
            QCOMPARE(state.layout()->top(row), fresh.layout()->top(row));
        QCOMPARE(state.layout()->contentHeight(), fresh.layout()->contentHeight());
    }

    void copyTextDropsCanvasesAndTags()
    {
        AnswerViewState state;
        state.setText(u"Intro <b>bold</b>\n\n\n<varnCanvas title=\"x\">body</varnCanvas>\nqml: Last line"_qs);
        QCOMPARE(state.copyText(), u"Intro bold\n\nLast line"_qs);
    }

    // A diagram that is still being written shows the loading face and no
    // web view; once it looks complete the web view is made and draws it.
    void diagramStartsTheWebEngineWhenShown()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        const int processesBefore = webEngineProcesses();
        const qint64 memoryBefore = residentMegabytes();
        state->setStreaming(true);
        state->setText(u"Plan:\n\n```mermaid\ngraph TD\n"_qs);
        QCoreApplication::processEvents();
        QVERIFY(named(answer, u"diagramLoading"_qs)->isVisible());
        QVERIFY(!named(root, u"mermaidWebView"_qs));
        QCOMPARE(webEngineProcesses(), processesBefore);

        state->setText(u"Plan:\n\n```mermaid\ngraph TD\n  A[Plan] --> B[Build]\n  B --> C[Ship]\n```"_qs);
        state->setStreaming(false);
        QTRY_VERIFY(!named(answer, u"diagramLoading"_qs)->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(named(root, u"mermaidWebView"_qs), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(webEngineProcesses() > 0, 20000);
        // The engine has drawn the diagram.
        QVERIFY(QTest::qWaitFor([&] { return testing::hasDrawn(named(root, u"mermaidWebView"_qs)); }, 20000));
        QTRY_VERIFY_WITH_TIMEOUT(named(root, u"mermaidWebView"_qs)->property("title").toString().startsWith(u"diagram"),
                                 20000);
        QVERIFY(testing::waitUntilStill(window.window(), {}, 10000));
        qInfo("web engine: %d helper processes before, %d after; %lld MB resident before, %lld MB after",
              processesBefore, webEngineProcesses(), memoryBefore, residentMegabytes());
        testing::grabScreenshot(window.window(), u"answer_view_diagram"_qs);

        // A finished diagram that does not parse shows the renderer's message.
        const QImage drawn = window.window().grabWindow();
        state->setText(u"Plan:\n\n```mermaid\ngraph TD\n  A[Plan] --> --> B[\n```"_qs);
        QVERIFY(QTest::qWaitFor([&] { return window.window().grabWindow() != drawn; }, 20000));
        QVERIFY(testing::waitUntilStill(window.window(), {}, 10000));
        testing::grabScreenshot(window.window(), u"answer_view_diagram_error"_qs);
    }

    // A picture named in a diagram's text is never fetched, whether the
    // diagram draws or does not parse: the diagram's page loads nothing but
    // its own script.
    void diagramFetchesNothing_data()
    {
        QTest::addColumn<QString>("diagram"); // %1: the picture's address
        QTest::newRow("picture in a label") << u"A[\"<img src='%1'> Plan\"] --> B[Build]"_qs;
        QTest::newRow("picture shape") << u"A@{ img: \"%1\", label: \"Plan\", pos: \"t\", w: 60, h: 60 }\n  A --> B[Build]"_qs;
        QTest::newRow("does not parse") << u"A@{ img: \"%1\", label: \"Plan\" }\n  A --> --> C["_qs;
    }
    void diagramFetchesNothing()
    {
        QFETCH(QString, diagram);
        testing::RecordingListener elsewhere;
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        const QString picture = elsewhere.address(u"http"_qs, u"/leak.png?leak=plan"_qs);
        state->setText(u"Plan:\n\n```mermaid\ngraph TD\n  "_qs + diagram.arg(picture) + u"\n```"_qs);
        QTRY_VERIFY_WITH_TIMEOUT(named(root, u"mermaidWebView"_qs), 10000);
        // The page has got through the drawing (drawn, or said why not), or
        // the picture was asked for (the drawing then waits for it).
        QTRY_VERIFY_WITH_TIMEOUT(
            named(root, u"mermaidWebView"_qs)->property("title").toString().startsWith(u"diagram") || elsewhere.connections() > 0,
            20000);
        QVERIFY(testing::waitUntilStill(window.window(), {}, 10000));
        testing::drainEvents();
        testing::grabScreenshot(window.window(), u"answer_view_diagram_pictures_"_qs
                                                     + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
        QCOMPARE(elsewhere.connections(), 0);
    }

    // A long finished answer makes items only for the blocks near the
    // screen; scrolling makes the others, and a block measured above the
    // screen does not move what the user reads.
    void longAnswerMakesOnlyShownBlocks()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        AnswerBlockLayout *layout = state->layout();
        state->setText(manyBlocks(400));
        QCoreApplication::processEvents();
        QCOMPARE(state->blocks()->count(), 400);
        const qsizetype madeAtTop = layout->liveItems().size();
        QVERIFY2(madeAtTop > 3 && madeAtTop < 60, qPrintable(QString::number(madeAtTop)));
        QVERIFY(answer->height() > 20000);
        // The blocks, then the copy action of the finished answer.
        QCOMPARE(named(answer, u"answerCopy"_qs)->y(), layout->contentHeight() + AnswerBlockLayout::kSpacing);
        // The first blocks are laid one under the other with the spacing.
        const auto items = layout->liveItems();
        QCOMPARE(items.at(1)->y(), items.at(0)->y() + items.at(0)->height() + AnswerBlockLayout::kSpacing);

        // Into the middle: the blocks there are made, the top ones let go.
        flick->setProperty("contentY", answer->height() / 2);
        QCoreApplication::processEvents();
        QVERIFY(layout->itemAt(0) == nullptr);
        QPointF before;
        QQuickItem *reading = firstWhollyShown(layout, window.window(), &before);
        QVERIFY(reading);
        // Blocks above settle to their real heights; the one being read
        // stays where it is.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QCOMPARE(reading->mapToScene(QPointF(0, 0)), before);
        QVERIFY(layout->liveItems().size() < 80);
        testing::grabScreenshot(window.window(), u"answer_view_long_middle"_qs);

        // Scrolling on makes what comes into view.
        const qreal end = answer->height() + 48 - 768;
        flick->setProperty("contentY", end);
        QCoreApplication::processEvents();
        QTRY_VERIFY(layout->itemAt(399) != nullptr);
        QTRY_COMPARE(flick->property("contentHeight").toReal(), answer->height() + 48);
    }

    // A text block whose row leaves the screen is kept and put to a row that
    // comes on: scrolled through a long answer, each block shows its row's
    // words and is read by them, the blocks are in the order of their rows
    // among the answer's items, and a screenful of them is made, not one
    // per row.
    void aBlockOffScreenGoesToARowComingOn()
    {
        ScreenReaderOn reader;
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        AnswerBlockLayout *layout = state->layout();
        state->setText(manyBlocks(400));
        QCoreApplication::processEvents();
        const auto textBlocks = [&](const QList<QQuickItem *> &items) {
            QList<QQuickItem *> blocks;
            for (QQuickItem *item : items) {
                if (item->objectName() == u"answerText")
                    blocks << item;
            }
            return blocks;
        };
        const QList<QQuickItem *> atTop = textBlocks(layout->liveItems());
        QVERIFY(!atTop.isEmpty());
        QSet<QQuickItem *> made;
        int checked = 0;
        for (qreal y = 0; y < answer->height(); y += 700) {
            flick->setProperty("contentY", y);
            QCoreApplication::processEvents();
            const QList<QQuickItem *> blocks = textBlocks(layout->liveItems());
            QCOMPARE(testing::itemsNamed(answer, u"answerText"_qs), blocks);
            for (QQuickItem *block : blocks) {
                made.insert(block);
                const int row = block->property("row").toInt();
                QCOMPARE(layout->itemAt(row), block);
                QTextDocument words;
                words.setHtml(layout->htmlOf(row));
                const auto *document = block->property("textDocument").value<QQuickTextDocument *>();
                QCOMPARE(document->textDocument()->toPlainText(), words.toPlainText());
                if (block->property("kind").toString() == u"paragraph") {
                    const QString name = testing::accessibleNameOf(block);
                    QVERIFY2(name.startsWith(words.toPlainText().left(12)), qPrintable(name));
                    ++checked;
                }
            }
        }
        QVERIFY(checked > 100);
        QVERIFY2(made.size() < 80, qPrintable(QString::number(made.size())));
        QVERIFY(std::any_of(atTop.cbegin(), atTop.cend(),
                            [](QQuickItem *block) { return block->property("row").toInt() > 100; }));
    }

    // A growing answer that its list follows to the end makes the rows it
    // shows there, not the ones the list moved past on its way; those are
    // made once they are scrolled to.
    void growingAnswerMakesTheRowsItShows()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        AnswerBlockLayout *layout = state->layout();
        const auto toEnd = [&] {
            const qreal end = flick->property("contentHeight").toReal() - flick->height();
            flick->setProperty("contentY", std::max<qreal>(0, end));
            QCoreApplication::processEvents();
        };
        const auto top = [&](QQuickItem *item) { return item->mapToScene(QPointF(0, 0)).y(); };
        const QString text = manyBlocks(400);
        state->setStreaming(true);
        state->setText(text.left(1000));
        toEnd();
        for (qsizetype n = 12000; n < text.size(); n += 12000) {
            state->setText(text.left(n));
            toEnd();
            const QList<QQuickItem *> made = layout->liveItems();
            QVERIFY(!made.isEmpty());
            for (QQuickItem *item : made)
                QVERIFY2(top(item) + item->height() >= 0, qPrintable(QString::number(top(item))));
        }
        // Scrolled up a little: what comes into view is made.
        flick->setProperty("contentY", flick->property("contentY").toReal() - 200);
        QCoreApplication::processEvents();
        const auto topShown = [&] {
            const QList<QQuickItem *> made = layout->liveItems();
            return std::any_of(made.cbegin(), made.cend(),
                               [&](QQuickItem *item) { return top(item) <= AnswerBlockLayout::kSpacing; });
        };
        QTRY_VERIFY(topShown());
        state->setText(text);
        state->setStreaming(false);
        QCOMPARE(state->blocks()->count(), 400);
    }

    // A drag from one paragraph into another selects across them; copying
    // gives every selected block, badges as "[N]".
    void dragSelectsAcrossBlocks()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"First words [1].\n\nSecond line.\n\nThird part [2] ends."_qs);
        QCoreApplication::processEvents();
        QTRY_COMPARE(state->layout()->liveItems().size(), 3);
        const auto items = state->layout()->liveItems();
        const QPoint press = items.at(0)->mapToScene(QPointF(1, items.at(0)->height() / 2)).toPoint();
        const QPoint end = items.at(2)->mapToScene(QPointF(780, items.at(2)->height() / 2)).toPoint();

        dragSelect(window.window(), press, end);
        QCOMPARE(items.at(1)->property("selectedText").toString(), u"Second line."_qs);
        QTest::keySequence(&window.window(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), u"First words [1].\n\nSecond line.\n\nThird part [2] ends."_qs);

        // A new press clears what the drag selected in the other blocks.
        QTest::mouseClick(&window.window(), Qt::LeftButton, {}, end);
        QCoreApplication::processEvents();
        QCOMPARE(items.at(1)->property("selectedText").toString(), QString());
    }

    // A long paragraph is laid out by pieces that read as one paragraph:
    // each right under the one before, without the gap between blocks, and
    // a selection across them copies as one paragraph.
    void longParagraphReadsAsOne_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << u"The leave policy gives fifteen days a year, more with each year served. "_qs << u"en"_qs;
        QTest::newRow("Korean") << u"연차는 입사 첫해에 열다섯 날이 주어지고 근속 연수에 따라 늘어납니다. "_qs << u"ko"_qs;
    }
    void longParagraphReadsAsOne()
    {
        QFETCH(QString, sentence);
        QFETCH(QString, language);
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(sentence.repeated(int(2.5 * rendering::kParagraphPieceChars / sentence.size())));
        QCoreApplication::processEvents();
        QTRY_VERIFY(state->layout()->liveItems().size() >= 2);
        (void)window.window().grabWindow();
        const auto items = state->layout()->liveItems();
        for (qsizetype i = 1; i < items.size(); ++i)
            QCOMPARE(items.at(i)->y(), items.at(i - 1)->y() + items.at(i - 1)->height());
        testing::grabScreenshot(window.window(), u"answer_view_long_paragraph_"_qs + language);

        const QPoint press = items.at(0)->mapToScene(QPointF(1, 4)).toPoint();
        const QPoint end = items.at(1)->mapToScene(QPointF(780, items.at(1)->height() - 4)).toPoint();
        dragSelect(window.window(), press, end);
        QTest::keySequence(&window.window(), QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.size() > rendering::kParagraphPieceChars, qPrintable(QString::number(copied.size())));
        QVERIFY(!copied.contains(u'\n'));
    }

    // A long paragraph's pieces flow as one paragraph, while it streams and
    // once it has ended: the words after each cut go on along the line of
    // the words before it, every word where one unbroken paragraph of the
    // same words would put it; no line is drawn or read twice, and a
    // selection across the cuts copies the paragraph's words once.
    void longParagraphRunsOnAcrossItsCuts_data()
    {
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<bool>("streaming");
        QTest::addColumn<QString>("shot");
        const QString english = u"The leave policy gives fifteen days a year, more with each year served. "_qs;
        const QString korean = u"연차는 입사 첫해에 열다섯 날이 주어지고 근속 연수에 따라 늘어납니다. "_qs;
        QTest::newRow("English streaming") << english << true << u"en_streaming"_qs;
        QTest::newRow("English finished") << english << false << u"en"_qs;
        QTest::newRow("Korean streaming") << korean << true << u"ko_streaming"_qs;
        QTest::newRow("Korean finished") << korean << false << u"ko"_qs;
    }
    void longParagraphRunsOnAcrossItsCuts()
    {
        QFETCH(QString, sentence);
        QFETCH(bool, streaming);
        QFETCH(QString, shot);
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        const QString paragraph = sentence.repeated(int(2.5 * rendering::kParagraphPieceChars / sentence.size()));
        state->setStreaming(true);
        state->setText(paragraph.left(paragraph.size() - 40));
        QCoreApplication::processEvents();
        state->setText(paragraph.trimmed());
        state->setStreaming(streaming);
        QTRY_VERIFY(state->layout()->liveItems().size() >= 2);
        testing::drainEvents();
        (void)window.window().grabWindow();
        const auto items = state->layout()->liveItems();
        const auto documentOf = [](QQuickItem *item) {
            return item->property("textDocument").value<QQuickTextDocument *>()->textDocument();
        };

        // The same words as one paragraph, in a document laid out as the
        // pieces are.
        QTextDocument whole;
        QTextDocument *first = documentOf(items.at(0));
        whole.setDefaultFont(first->defaultFont());
        whole.setDocumentMargin(first->documentMargin());
        whole.setTextWidth(first->textWidth());
        QString html;
        for (const auto &block : state->blocks()->blocks())
            html += block.html;
        whole.setHtml(AnswerLooks::styledHtml(html, u"paragraph"_qs, 0));
        (void)whole.documentLayout()->documentSize();
        const QTextLayout *lines = whole.firstBlock().layout();

        qsizetype cut = 0; // where the piece's own words start in the whole
        for (qsizetype i = 0; i < items.size(); ++i) {
            QTextDocument *piece = documentOf(items.at(i));
            const int own = int(piece->property("kestrumPrefix").toString().size());
            if (i > 0) {
                // The first word after the cut stands where the whole puts it,
                // on the line of the words before the cut.
                QRectF at;
                QMetaObject::invokeMethod(items.at(i), "positionToRectangle", Q_RETURN_ARG(QRectF, at), Q_ARG(int, own));
                const QPointF inAnswer = answer->mapFromItem(items.at(i), at.topLeft());
                const QTextLine line = lines->lineForTextPosition(int(cut));
                QVERIFY(line.isValid());
                QVERIFY2(qAbs(inAnswer.x() - line.cursorToX(int(cut))) < 1 && qAbs(inAnswer.y() - line.y()) < 1,
                         qPrintable(QStringLiteral("piece %1 starts at %2,%3; one paragraph has it at %4,%5")
                                        .arg(i).arg(inAnswer.x()).arg(inAnswer.y())
                                        .arg(line.cursorToX(int(cut))).arg(line.y())));
                QVERIFY2(line.textStart() < cut, "the cut starts a line");
                QVERIFY(own > 0);
                // The piece before it hides the line this one draws.
                QCOMPARE(items.at(i)->y(), items.at(i - 1)->y() + items.at(i - 1)->height());
            }
            cut += piece->characterCount() - 1 - own;
        }
        QVERIFY(cut <= whole.characterCount() - 1);
        testing::grabScreenshot(window.window(), u"answer_view_long_paragraph_runs_on_"_qs + shot);

        // A screen reader reads each word once, in order.
        QStringList read;
        for (QQuickItem *item : items) {
            QAccessibleInterface *reading = QAccessible::queryAccessibleInterface(item);
            QVERIFY(reading);
            read << reading->text(QAccessible::Name).trimmed();
        }
        const QString heard = read.join(u' ');
        QVERIFY2(paragraph.startsWith(heard) && heard.size() > read.constFirst().size() + sentence.size(), qPrintable(heard));

        // A drag from the first word into the second piece's own lines
        // copies the paragraph's words up to there, each once.
        const QPoint press = items.at(0)->mapToScene(QPointF(1, 4)).toPoint();
        const QPointF second = items.at(1)->mapToScene(QPointF(items.at(1)->width() - 2, items.at(1)->height() - 4));
        const QPoint end(int(second.x()), int(std::min<qreal>(second.y(), 740)));
        dragSelect(window.window(), press, end);
        QTest::keySequence(&window.window(), QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(paragraph.startsWith(copied) && copied.size() > read.constFirst().size() + sentence.size(), qPrintable(copied));
    }

    // A streaming answer followed at its end, whose text then loses its
    // last pieces (a stream read again from an earlier point): the rows
    // the view shows stay in step with the answer's blocks, so the list of
    // rows is never rebuilt in the middle of the change.
    void rowsStayInStepWhenAnAnswerShrinks()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        QTest::failOnWarning(QRegularExpression(QStringLiteral("inconsistent changes")));
        const QString sentence = u"The leave policy gives fifteen days a year, more with each year served. "_qs;
        const QString text = sentence.repeated(int(5 * rendering::kParagraphPieceChars / sentence.size()));
        state->setStreaming(true);
        for (qsizetype n = text.size() - 1200, round = 0; round < 3; ++round) {
            for (qsizetype end = n; end < text.size(); end += 97) {
                state->setText(text.left(end));
                flick->setProperty("contentY", qMax<qreal>(0, flick->property("contentHeight").toReal() - flick->height()));
                testing::drainEvents();
            }
        }
        QVERIFY(!state->layout()->liveItems().isEmpty());
    }

    // A drag that rests near the bottom edge scrolls the list on, and the
    // selection grows over what comes into view; the pressed block stays
    // selected however far the list moves.
    void dragAtTheEdgeScrollsAndSelects()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        QString text;
        for (int i = 0; i < 60; ++i)
            text += QStringLiteral("Paragraph %1 tells how revenue grew [1].\n\n").arg(i);
        state->setText(text);
        QCoreApplication::processEvents();
        QTRY_VERIFY(state->layout()->itemAt(0) != nullptr);
        QQuickItem *first = state->layout()->itemAt(0);
        const QPoint press = first->mapToScene(QPointF(1, first->height() / 2)).toPoint();
        const QPoint edge(700, 760);

        QTest::mousePress(&window.window(), Qt::LeftButton, {}, press);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&window.window(), press + (edge - press) * step / 10);
            QCoreApplication::processEvents();
        }
        // Far past the margin the layout keeps around the screen.
        QTRY_VERIFY(flick->property("contentY").toReal() > 1600);
        QTest::mouseRelease(&window.window(), Qt::LeftButton, {}, edge);
        QCoreApplication::processEvents();
        const qreal underPointer = answer->mapFromScene(QPointF(edge)).y();
        int last = 0;
        while (last + 1 < state->blocks()->count() && state->layout()->top(last + 1) <= underPointer)
            ++last;
        QVERIFY2(last > 20, qPrintable(QString::number(last)));
        QVERIFY(state->layout()->itemAt(0) != nullptr);
        QTest::keySequence(&window.window(), QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith(u"Paragraph 0 tells"_qs), qPrintable(copied.left(80)));
        QVERIFY(copied.contains(QStringLiteral("Paragraph %1 tells").arg(last - 1)));
        QVERIFY(copied.contains(QStringLiteral("Paragraph %1 ").arg(last)));
        QVERIFY(!copied.contains(QStringLiteral("Paragraph %1 ").arg(last + 1)));

        // Resting near the top edge scrolls back up; the straight drag up
        // selects instead of flicking the list.
        const qreal down = flick->property("contentY").toReal();
        QQuickItem *middle = nullptr;
        for (QQuickItem *item : state->layout()->liveItems()) {
            const qreal top = item->mapToScene(QPointF(0, 0)).y();
            if (top > 300 && top < 600) {
                middle = item;
                break;
            }
        }
        QVERIFY(middle);
        const QPoint inMiddle = middle->mapToScene(QPointF(100, middle->height() / 2)).toPoint();
        QTest::mousePress(&window.window(), Qt::LeftButton, {}, inMiddle);
        for (int y = inMiddle.y() - 20; y >= 4; y -= 24) {
            QTest::mouseMove(&window.window(), QPoint(inMiddle.x(), y));
            QCoreApplication::processEvents();
        }
        QTRY_VERIFY(flick->property("contentY").toReal() < down - 200);
        QTest::mouseRelease(&window.window(), Qt::LeftButton, {}, QPoint(inMiddle.x(), 4));
    }

    // The sentence a selected badge closes is highlighted in a table cell
    // as in a paragraph.
    void tableCellHighlightsCitedSentence()
    {
        AnswerScene scene;
        QVERIFY2(scene.load(), qPrintable(scene.window.errors()));
        auto &[window, root, answer, state, flick] = scene;
        state->setText(u"| Note |\n|---|\n| Sales rose. Costs fell [2] |"_qs);
        QCoreApplication::processEvents();
        QVERIFY(state->activateLink(u"citation:2_0"_qs));
        QCoreApplication::processEvents();
        const auto highlighted = [answer] {
            for (QQuickItem *cell : testing::itemsNamed(answer, u"tableCell"_qs)) {
                auto *document = cell->property("textDocument").value<QQuickTextDocument *>();
                for (QTextBlock block = document->textDocument()->begin(); block.isValid(); block = block.next()) {
                    for (const QTextLayout::FormatRange &range : block.layout()->formats()) {
                        if (range.format.hasProperty(QTextFormat::BackgroundBrush))
                            return block.text().mid(range.start, range.length);
                    }
                }
            }
            return QString();
        };
        QTRY_COMPARE(highlighted(), u"Costs fell "_qs);
        testing::grabScreenshot(window.window(), u"answer_view_table_citation"_qs);
    }
};

KESTRUM_REGISTER_TEST(TestAnswerView)
namespace {

QStringList g_passedOn;

void keepMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_passedOn << message;
}

} // namespace

// The highlighter's bundled script declares some names after the functions
// that use them; the engine's compiler notes each on loading. Those notes of
// the highlighter's own engine are dropped, the same note from elsewhere
// still reaches the log.
class TestCodeHighlighterLog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void compilerNotesOfTheHighlighterAreQuiet()
    {
        g_passedOn.clear();
        const QtMessageHandler before = qInstallMessageHandler(keepMessage);
        {
            CodeHighlighter highlighter;
            QSignalSpy ready(&highlighter, &CodeHighlighter::revisionChanged);
            highlighter.highlighted(u"def f():\n    return [x for x in range(3)]\n"_qs, u"python"_qs);
            QVERIFY(ready.wait(15000));
            QVERIFY(highlighter.scriptAvailable());
            QLoggingCategory compiler("qt.qml.compiler");
            qCWarning(compiler) << "Variable \"x\" is used before its declaration at 1:1.";
        }
        qInstallMessageHandler(before);
        QCOMPARE(g_passedOn.filter(u"is used before its declaration"_qs).size(), 1);
    }
};

KESTRUM_REGISTER_TEST(TestCodeHighlighterLog)
#include "tst_answer_view.moc"
