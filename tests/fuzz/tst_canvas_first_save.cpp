// The first save of every canvas text of the corpus, as a person sees it:
// read, written, read back, and the losses counted by class. Another folder
// of texts (a fuzzer's sample) is replayed too where KESTRUM_CANVAS_SAMPLE
// names one.

#include "canvas_first_save.h"
#include "harness/test_registry.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/document_text.h"

#include <QDir>
#include <QRandomGenerator>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {

QStringList sampleFiles()
{
    QStringList files;
    QStringList folders{qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/fuzz/corpus/canvas_markup")};
    if (qEnvironmentVariableIsSet("KESTRUM_CANVAS_SAMPLE"))
        folders.append(qEnvironmentVariable("KESTRUM_CANVAS_SAMPLE"));
    for (const QString &path : std::as_const(folders)) {
        const QDir folder(path);
        for (const QString &entry : folder.entryList(QDir::Files, QDir::Name))
            files.append(folder.filePath(entry));
    }
    return files;
}

// A text that loses something, as read, written and read back.
void show(const QString &path)
{
    using namespace kestrum::canvas;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    const Document read = ColorFormatHelper::parseCanvasContent(text);
    const QString written = ColorFormatHelper::documentToMarkdownWithColors(read);
    const Document reread = ColorFormatHelper::parseCanvasContent(written);
    qInfo().noquote() << "----" << path << "\n" << text << "\n==== read\n" << testing::describe(read)
                      << "\n==== written\n" << written << "\n==== read back\n" << testing::describe(reread);
}

using kestrum::canvas::Delta;
using kestrum::canvas::Node;
namespace block = kestrum::canvas::block;

// A document a person could have typed: blocks of every kind the editor
// makes, their text in runs with the marks the toolbar sets.
QList<Node> typedDocument(QRandomGenerator &random)
{
    static const QStringList pieces{"a", "word", "x", "1", "2", " ", " ", "*", "**", "_", "__", "~", "~~", "`",
                                    "[", "]", "(", ")", "!", "\\", "#", "# ", "- ", "1. ", "> ", "|", "+", "<",
                                    ">", "&", "&amp;", "{{", "}}", ".", ",", ":", "https://x.org", "Sources:",
                                    "\u00E9", "\uD55C", "\t", "=", "'", "<u>", "\n"};
    static const QList<QVariantMap> marks{
        {{"bold", true}}, {{"italic", true}}, {{"underline", true}}, {{"strikethrough", true}}, {{"code", true}},
        {{"href", "https://x.org/a"}}, {{"font_color", "0xFFE53935"}}, {{"bg_color", "0xFFFFEB3B"}}};
    auto delta = [&](bool code) {
        Delta out;
        const int runs = 1 + random.bounded(5);
        for (int r = 0; r < runs; ++r) {
            QString text;
            const int n = 1 + random.bounded(3);
            for (int i = 0; i < n; ++i)
                text += pieces[random.bounded(int(pieces.size()))];
            if (!code)
                text.replace(u'\n', u' ');
            QVariantMap a;
            if (!code) {
                for (const QVariantMap &mark : marks) {
                    if (random.bounded(5) == 0)
                        a.insert(mark);
                }
            }
            out.append(text, a);
        }
        return out;
    };
    static const QStringList kinds{block::paragraph, block::paragraph, block::heading, block::bulletedList,
                                   block::numberedList, block::todoList, block::quote, block::code, block::table,
                                   block::divider};
    QList<Node> blocks;
    const int count = 1 + random.bounded(4);
    for (int b = 0; b < count; ++b) {
        const QString kind = kinds[random.bounded(int(kinds.size()))];
        Node node(kind);
        if (kind == block::divider) {
        } else if (kind == block::table) {
            const int rows = 1 + random.bounded(2), cols = 1 + random.bounded(2);
            node.attributes = {{"rowsLen", rows}, {"colsLen", cols}};
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < cols; ++c) {
                    Node cell(block::tableCell, {}, {{"rowPosition", r}, {"colPosition", c}});
                    cell.children.append(Node(block::paragraph, random.bounded(4) ? delta(false) : Delta()));
                    node.children.append(cell);
                }
            }
        } else {
            node.delta = random.bounded(8) ? delta(kind == block::code) : Delta();
            if (kind == block::heading)
                node.attributes.insert("level", 1 + random.bounded(3));
            if (kind == block::todoList)
                node.attributes.insert("checked", random.bounded(2) == 1);
        }
        blocks.append(node);
    }
    return blocks;
}

} // namespace

class TestCanvasFirstSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tally()
    {
        const QStringList files = sampleFiles();
        QVERIFY(!files.isEmpty());
        QHash<QString, int> counts;
        QHash<QString, QString> examples;
        int lost = 0;
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QStringList classes = kestrum::fuzz::firstSaveLosses(QString::fromUtf8(file.readAll()));
            if (classes.isEmpty())
                continue;
            ++lost;
            if (qEnvironmentVariableIsSet("KESTRUM_CANVAS_SHOW")
                && classes.join(u'\n').contains(qEnvironmentVariable("KESTRUM_CANVAS_SHOW")))
                show(path);
            for (const QString &name : classes) {
                if (counts[name]++ == 0)
                    examples.insert(name, path);
            }
        }
        QStringList names = counts.keys();
        std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
            return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
        });
        qInfo("first save: %d of %lld texts lose something", lost, qlonglong(files.size()));
        for (const QString &name : std::as_const(names))
            qInfo("%6d  %s  (%s)", counts[name], qPrintable(name), qPrintable(QFileInfo(examples[name]).fileName()));
    }

    // Documents made in the editor, saved once.
    void typedTally()
    {
        QRandomGenerator random(20261227);
        QHash<QString, int> counts;
        QHash<QString, QString> examples;
        int lost = 0;
        const int total = 3000;
        for (int n = 0; n < total; ++n) {
            const kestrum::canvas::Document typed(typedDocument(random));
            const QString written = kestrum::canvas::ColorFormatHelper::documentToMarkdownWithColors(typed);
            const kestrum::canvas::Document reread = kestrum::canvas::ColorFormatHelper::parseCanvasContent(written);
            const QStringList classes = kestrum::fuzz::firstSaveLosses(typed, reread);
            if (classes.isEmpty())
                continue;
            ++lost;
            const bool shown = qEnvironmentVariableIsSet("KESTRUM_CANVAS_SHOW")
                && classes.join(u'\n').contains(qEnvironmentVariable("KESTRUM_CANVAS_SHOW"));
            if (shown)
                qInfo().noquote() << "----\n" << kestrum::canvas::testing::describe(typed) << "\n==== written\n"
                                  << written << "\n==== read back\n" << kestrum::canvas::testing::describe(reread);
            for (const QString &name : classes) {
                if (counts[name]++ == 0)
                    examples.insert(name, QString::number(n));
            }
        }
        QStringList names = counts.keys();
        std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
            return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
        });
        qInfo("first save of typed documents: %d of %d lose something", lost, total);
        for (const QString &name : std::as_const(names))
            qInfo("%6d  %s  (#%s)", counts[name], qPrintable(name), qPrintable(examples[name]));
    }
};

KESTRUM_REGISTER_TEST(TestCanvasFirstSave)
#include "tst_canvas_first_save.moc"
