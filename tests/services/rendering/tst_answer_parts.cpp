// The pieces an answer is cut into besides markdown: canvases, tips, and the
// text rules of code and diagram blocks.

#include "harness/test_registry.h"
#include "services/rendering/canvas_data.h"
#include "services/rendering/code_text.h"
#include "services/rendering/tip_data.h"

#include <QTest>

#include <cstdlib>
#include <ctime>

using namespace kestrum::rendering;

namespace {

// Flattens the parts in order into one string, so a single comparison checks kind, order and
// content together. Titles and other attributes are left out of it; canvasRecord checks some of
// those.
QString describe(const CanvasExtractionResult &result)
{
    QStringList parts;
    for (const auto &part : result.parts)
        parts << (part.kind == CanvasPart::Text ? u"text:"_qs + part.text : u"canvas:"_qs + part.canvas.content);
    return parts.join(u'|');
}

// Runs a block with the process in another time zone.
class ZoneScope {
public:
    // The initializer saves the old TZ before the body overwrites it, which the destructor relies
    // on.
    explicit ZoneScope(const char *zone) : m_before(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library keeps its own copy of the zone rules, so changing the variable is not
        // enough: tzset makes it read TZ again. The destructor needs the same call after
        // restoring.
        tzset();
    }
    ~ZoneScope()
    {
        // qgetenv returns an empty array for an unset variable, so an empty saved value means TZ
        // is removed, not set to an empty string.
        if (m_before.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_before);
        tzset();
    }

private:
    QByteArray m_before;
};

} // namespace

// Qt Test finds the private slots by name and runs a slot once per row of the slot with the same
// name plus _data. The names and types in QFETCH must match those given to addColumn.
class TestAnswerParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void canvasParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("parts");
        QTest::newRow("text, canvas, text") << "Intro\n<varnCanvas title=\"T\">body</varnCanvas>\n Outro "
                                            << "text:Intro|canvas:body|text:Outro";
        // The blank lines between the canvases give no text part of their own.
        QTest::newRow("two canvases, blank lines between")
            << "<varnCanvas>a</varnCanvas>\n\n<varnCanvas>b</varnCanvas>" << "canvas:a|canvas:b";
        QTest::newRow("capitals are split") << "<VARNCANVAS>a</VARNCANVAS>" << "canvas:a";
        // While an answer is still arriving, a body without its closing tag already counts as a
        // canvas.
        QTest::newRow("streaming body") << "Intro <varnCanvas title=\"T\">par" << "text:Intro|canvas:par";
        // With only blanks after the opening tag there is no canvas part yet, whereas the closed
        // but empty canvas in a later row does give one.
        QTest::newRow("opening tag only") << "Intro <varnCanvas title=\"T\">  " << "text:Intro";
        QTest::newRow("tag missing its >") << "Intro <varnCanvas title=\"T" << "text:Intro <varnCanvas title=\"T";
        // Once a complete canvas has been found, a later unterminated one stays in the text, tag
        // included.
        QTest::newRow("complete then unterminated")
            << "<varnCanvas>a</varnCanvas> x <varnCanvas>b" << "canvas:a|text:x <varnCanvas>b";
        QTest::newRow("empty body") << "<varnCanvas></varnCanvas>" << "canvas:";
        // The tag stops at the first >, even inside quotes, so the body starts at b"> and the rest
        // of the title leaks into it.
        QTest::newRow("> in a value ends the tag") << "<varnCanvas title=\"a>b\">c</varnCanvas>" << "canvas:b\">c";
    }
    void canvasParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, parts);
        QCOMPARE(describe(CanvasExtractor::extract(text, u"Untitled"_qs)), parts);
    }

    void canvasRecord()
    {
        // The title appears twice: the first one counts, and being present but empty it replaces
        // neither itself with "second" nor with the fallback title. The empty docId counts as no
        // id.
        const auto result = CanvasExtractor::extract(
            u"<varnCanvas title=\"\" author=\"Mina\" docId=\"\" title=\"second\">abcd</varnCanvas>"_qs, u"Untitled"_qs);
        const CanvasData &canvas = result.canvases.first();
        QCOMPARE(canvas.title, u"");
        QCOMPARE(canvas.author, u"Mina"_qs);
        QCOMPARE(canvas.size, u"4B"_qs);
        QVERIFY(!canvas.date);
        QVERIFY(!canvas.hasCanvasId());
        // Single-quoted values are not read as attributes, so the fallback title is used.
        const auto untitled = CanvasExtractor::extract(u"<varnCanvas title='x'>a</varnCanvas>"_qs, u"Untitled"_qs);
        QCOMPARE(untitled.canvases.first().title, u"Untitled");
        // hasCanvas is stricter about case than extract, which does split a tag in capitals.
        QVERIFY(CanvasExtractor::hasCanvas(u"<varncanvas>") && !CanvasExtractor::hasCanvas(u"<VARNCANVAS>"));
        QCOMPARE(CanvasExtractor::extract(u"a\n\n\n\nb"_qs, u"U"_qs).remainingText, u"a\n\nb");
    }

    void sizeLabels_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("label");
        QTest::newRow("1023") << 1023 << "1023B";
        QTest::newRow("1024") << 1024 << "1.0KB";
        // 12800 / 1024 = 12.5, shown with one decimal.
        QTest::newRow("12.5 KB") << 12800 << "12.5KB";
        QTest::newRow("1 MB") << 1048576 << "1.0MB";
    }
    void sizeLabels()
    {
        QFETCH(int, length);
        QFETCH(QString, label);
        QCOMPARE(CanvasData::calculateSize(QString(length, u'x')), label);
    }

    // Dates are shown in this machine's zone: no fixed offset is added.
    void canvasDates_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("label");
        // Seoul is nine hours ahead, so 10:00 UTC becomes 19:00. New York is still on standard
        // time on this date, five hours behind, which gives 05:00.
        QTest::newRow("UTC instant in Seoul") << QByteArray("Asia/Seoul") << "2025-03-04T10:00:00Z"
                                              << "Mar 4, 2025 19:00";
        QTest::newRow("UTC instant in New York") << QByteArray("America/New_York") << "2025-03-04T10:00:00Z"
                                                 << "Mar 4, 2025 05:00";
        // 10:00 at +09:00 is 01:00 UTC; the milliseconds are accepted but not shown.
        QTest::newRow("offset instant in UTC") << QByteArray("UTC") << "2025-03-04T10:00:00.123+09:00"
                                               << "Mar 4, 2025 01:00";
        QTest::newRow("local time stays as written") << QByteArray("Asia/Seoul") << "2025-03-04T10:00:00"
                                                     << "Mar 4, 2025 10:00";
        QTest::newRow("unreadable") << QByteArray("UTC") << "yesterday" << "";
    }
    void canvasDates()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QString, date);
        QFETCH(QString, label);
        // The zone must be set before the label is made. A failing QCOMPARE returns from the
        // function, and the destructor still restores TZ then.
        ZoneScope scope(zone.constData());
        QCOMPARE(canvasDateLabel(date), label);
    }

    void metadataLine()
    {
        CanvasData canvas;
        // With author and size empty, the date stands alone without separators.
        QCOMPARE(canvasMetadataLine(canvas, u"Today"_qs), u"Today");
        canvas.author = u"Mina"_qs;
        canvas.size = u"2B"_qs;
        QCOMPARE(canvasMetadataLine(canvas, u"Today"_qs), u"Mina \u00B7 Today \u00B7 2B"_qs);
    }

    void tips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("tipText");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QString>("key"); // "-": none
        QTest::newRow("icon and key") << "x [VARN_TIP:icon=info,key=k1] Hint [/VARN_TIP] y" << true << "Hint"
                                      << "info" << "k1";
        QTest::newRow("no attributes") << "[VARN_TIP:]Hint[/VARN_TIP]" << true << "Hint" << "lightbulb" << "-";
        // The piece key=a=b holds two equals signs and is dropped whole, so the tip has no key,
        // while the icon piece before it still counts.
        QTest::newRow("two = ignored, blanks trimmed") << "[VARN_TIP: icon = warning , key=a=b]H[/VARN_TIP]" << true
                                                       << "H" << "warning" << "-";
        QTest::newRow("unclosed") << "[VARN_TIP:icon=info]Hint" << false << "" << "" << "";
        QTest::newRow("first of two") << "[VARN_TIP:]A[/VARN_TIP][VARN_TIP:]B[/VARN_TIP]" << true << "A"
                                      << "lightbulb" << "-";
    }
    void tips()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QFETCH(QString, tipText);
        QFETCH(QString, icon);
        QFETCH(QString, key);
        const auto tip = VarnTipsParser::parseTip(text);
        QCOMPARE(tip.has_value(), found);
        // This also holds for the unclosed row: hasTips reports the opening even though parseTip
        // returns nothing.
        QVERIFY(VarnTipsParser::hasTips(text));
        if (!tip)
            return;
        QCOMPARE(tip->text, tipText);
        QCOMPARE(tip->icon, icon);
        // A missing key is compared as "-", which keeps it distinct from an empty one.
        QCOMPARE(tip->key.value_or(u"-"_qs), key);
    }

    void tipIcons()
    {
        QCOMPARE(VarnTipsParser::iconFor(u"WARNING"), u"warning");
        QCOMPARE(VarnTipsParser::iconFor(u"Info"), u"info");
        // An unknown name falls back to the same icon as a tip that names none.
        QCOMPARE(VarnTipsParser::iconFor(u"rocket"), u"lightbulb");
    }

    void languages_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<QString>("highlighted"); // empty: plain
        QTest::newRow("JS") << "JS" << "javascript" << "javascript";
        QTest::newRow("py") << "py" << "python" << "python";
        QTest::newRow("objective-c with blanks") << " Objective-C " << "objectivec" << "objectivec";
        QTest::newRow("C#") << "C#" << "csharp" << "csharp";
        QTest::newRow("Rust") << "Rust" << "rust" << "rust";
        QTest::newRow("txt") << "TXT" << "plaintext" << "";
        QTest::newRow("none") << "" << "plaintext" << "";
        QTest::newRow("shell") << "shell" << "bash" << "bash";
        // An unknown word keeps its name when normalized but gets no highlighting, so the two
        // results differ.
        QTest::newRow("unknown") << "brainfuck" << "brainfuck" << "";
    }
    void languages()
    {
        QFETCH(QString, word);
        QFETCH(QString, normalized);
        QFETCH(QString, highlighted);
        QCOMPARE(normalizeLanguage(word), normalized);
        QCOMPARE(highlightLanguage(word), highlighted);
    }

    void codeLines_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("two lines, final break") << "a\nb\n" << "2 lines";
        // Only one final break is dropped; the other leaves an empty second line, hence 2.
        QTest::newRow("one line, two breaks") << "a\n\n" << "2 lines";
        QTest::newRow("one line") << "a" << "1 line";
        // CR LF is one break, so dropping it leaves a single line.
        QTest::newRow("CR LF once") << "a\r\n" << "1 line";
    }
    void codeLines()
    {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(lineCountLabel(codeLineCount(flattenCode(code))), label);
    }

    void lineNumbersLineUp()
    {
        const QStringList numbers = lineNumbers(100).split(u'\n');
        QCOMPARE(numbers.size(), 100);
        // Numbers are padded on the left to the width of the last one: 100 has three digits, so 1
        // gets two spaces and 10 gets one.
        QCOMPARE(numbers.first(), u"  1");
        QCOMPARE(numbers.at(9), u" 10");
        QCOMPARE(numbers.last(), u"100");
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file, and
// it must come after the full class definition.
KESTRUM_REGISTER_TEST(TestAnswerParts)
#include "tst_answer_parts.moc"
