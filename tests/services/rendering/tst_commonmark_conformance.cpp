// The CommonMark examples (data/commonmark_examples.txt, release 0.31.2)
// through the block builder: the top-level block
// structure of each must match the reference HTML's. The counts are printed;
// examples may differ only in the construct classes listed below, each for a
// reason of this renderer.

#include "harness/test_paths.h"
#include "harness/test_registry.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/answer_renderer.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

using namespace kestrum::rendering;

namespace {

struct Example {
    int number = 0;
    QString section;
    QString markdown;
    QString html;
};

QList<Example> readExamples(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(u"\r\n"_qs, u"\n"_qs);
    const qsizetype end = text.indexOf(u"\n<!-- END TESTS -->"_qs);
    if (end >= 0)
        text.truncate(end);
    static const QRegularExpression item(
        QStringLiteral("^`{32} example\\n([\\s\\S]*?)^\\.\\n([\\s\\S]*?)^`{32}$|^#{1,6} *(.*)$"),
        QRegularExpression::MultilineOption);
    QList<Example> examples;
    QString section;
    for (auto it = item.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        if (match.capturedStart(3) >= 0) {
            section = match.captured(3);
            continue;
        }
        Example example;
        example.number = int(examples.size()) + 1;
        example.section = section;
        example.markdown = match.captured(1).replace(u'\u2192', u'\t');
        example.html = match.captured(2).replace(u'\u2192', u'\t');
        examples << example;
    }
    return examples;
}

// The top-level elements of the reference HTML: "p", "h2", "ul", "pre", ...;
// raw HTML of the example counts as "html".
QStringList referenceStructure(const QString &html)
{
    static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*?(/?)>"));
    static const QStringList blocks{u"p"_qs,  u"h1"_qs, u"h2"_qs, u"h3"_qs,         u"h4"_qs,    u"h5"_qs,
                                    u"h6"_qs, u"ul"_qs, u"ol"_qs, u"blockquote"_qs, u"pre"_qs,   u"hr"_qs,
                                    u"table"_qs};
    QStringList out;
    int depth = 0;
    qsizetype cursor = 0;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const auto match = it.next();
        const QString name = match.captured(2).toLower();
        if (!blocks.contains(name)) {
            if (depth == 0 && (out.isEmpty() || out.last() != u"html"))
                out << u"html"_qs;
            continue;
        }
        if (depth == 0 && !html.mid(cursor, match.capturedStart() - cursor).trimmed().isEmpty()
            && (out.isEmpty() || out.last() != u"html"))
            out << u"html"_qs;
        const bool closing = !match.captured(1).isEmpty();
        const bool empty = !match.captured(3).isEmpty() || name == u"hr";
        if (closing) {
            --depth;
        } else {
            if (depth == 0)
                out << name;
            if (!empty)
                ++depth;
        }
        cursor = match.capturedEnd();
    }
    return out;
}

QStringList builtStructure(const QString &markdown)
{
    QStringList out;
    for (const AnswerBlock &block : AnswerBlockBuilder().build(markdown)) {
        switch (block.kind) {
        case BlockKind::Heading:
            out << u"h"_qs + QString::number(block.level);
            break;
        case BlockKind::List:
            out << (block.level == 1 ? u"ol"_qs : u"ul"_qs);
            break;
        case BlockKind::Quote:
            out << u"blockquote"_qs;
            break;
        case BlockKind::Code:
        case BlockKind::Diagram:
            out << u"pre"_qs;
            break;
        case BlockKind::Table:
            out << u"table"_qs;
            break;
        case BlockKind::Rule:
            out << u"hr"_qs;
            break;
        default:
            out << u"p"_qs; // paragraphs, and pictures and tips drawn from one
            break;
        }
    }
    return out;
}

QString examplesPath()
{
    return kestrum::testing::renderingDataDirectory() + u"/commonmark_examples.txt"_qs;
}

} // namespace

class TestCommonMarkConformance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void examplesKeepTheirBlockStructure()
    {
        const QList<Example> examples = readExamples(examplesPath());
        QVERIFY2(examples.size() > 600, qPrintable(u"examples read from "_qs + examplesPath()));

        // Raw HTML is off, by design: an example that writes raw HTML (HTML
        // blocks, comments or tags between blocks) shows it as text in a
        // paragraph, where the reference keeps the HTML. No other construct
        // may differ.
        int passed = 0;
        int rawHtml = 0;
        QMap<QString, int> rawHtmlBySection;
        QStringList unexpected;
        for (const Example &example : examples) {
            const QStringList reference = referenceStructure(example.html);
            const QStringList built = builtStructure(example.markdown);
            if (reference == built) {
                ++passed;
                continue;
            }
            static const QRegularExpression rawTag(QStringLiteral("<[A-Za-z/!?]"));
            if (reference.contains(u"html"_qs) || example.markdown.contains(rawTag)) {
                ++rawHtml;
                ++rawHtmlBySection[example.section];
                continue;
            }
            unexpected << QStringLiteral("#%1 (%2): %3 vs %4")
                              .arg(QString::number(example.number), example.section, built.join(u','),
                                   reference.join(u','));
        }
        qInfo("CommonMark examples: %d of %d keep their block structure; %d keep raw HTML, shown as text here",
              passed, int(examples.size()), rawHtml);
        for (auto it = rawHtmlBySection.cbegin(); it != rawHtmlBySection.cend(); ++it)
            qInfo("  raw HTML in %s: %d", qPrintable(it.key()), it.value());
        for (const QString &line : std::as_const(unexpected))
            qInfo("  differs: %s", qPrintable(line));
        QVERIFY2(unexpected.isEmpty(), qPrintable(QString::number(unexpected.size()) + u" unexpected differences"_qs));
    }

    // A growing answer is parsed piece by piece, reusing the pieces of the
    // tick before: every example, alone and run together as one streamed
    // answer, must come out exactly as parsed whole.
    void piecesParseAsTheWhole()
    {
        const QList<Example> examples = readExamples(examplesPath());
        QVERIFY(examples.size() > 600);
        QStringList differing;
        for (const Example &example : examples) {
            RenderCache cache;
            const auto whole = renderAnswer(example.markdown, RenderOptions{});
            if (renderAnswer(example.markdown, RenderOptions{}, &cache) != whole
                || renderAnswer(example.markdown, RenderOptions{}, &cache) != whole)
                differing << QString::number(example.number);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(u"examples "_qs + differing.join(u", "_qs)));

        // Sections of examples run together, streamed a few characters a tick.
        RenderOptions streaming;
        streaming.streaming = true;
        for (const int first : {0, 120, 240, 360, 480, 600}) {
            QString text;
            for (int i = first; i < first + 40 && i < examples.size(); ++i)
                text += examples.at(i).markdown + u"\n"_qs;
            RenderCache cache;
            for (qsizetype n = 1; n <= text.size() + 5; n += 5) {
                const QString shown = text.left(n);
                if (renderAnswer(shown, streaming, &cache) != renderAnswer(shown, streaming))
                    differing << QStringLiteral("examples %1.. at %2").arg(first).arg(n);
            }
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.mid(0, 5).join(u"; "_qs)));
    }
};

KESTRUM_REGISTER_TEST(TestCommonMarkConformance)
#include "tst_commonmark_conformance.moc"
