// The first save of a canvas as a person sees it, over many inputs: every
// canvas text of the corpus read, written and read back, and documents typed
// as a person types them, written and read back. The losses are counted by
// class (what was lost, in which kind of block) and printed; those that come
// that are left (see lossLeft) are told apart, and no other loss may happen to
// a typed document. Another folder of texts (a fuzzer's sample) is replayed too
// where KESTRUM_CANVAS_SAMPLE names one; KESTRUM_CANVAS_SHOW prints the
// inputs whose losses name the text it holds.

#include "canvas_first_save.h"
#include "harness/test_registry.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/document_text.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using kestrum::canvas::ColorFormatHelper;
using kestrum::canvas::Document;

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

// The losses of many inputs, by class.
class Tally {
public:
    // Counts the classes of one input; true where some class is not one of
    // the classes left.
    bool add(const QString &input, const QStringList &classes)
    {
        ++m_inputs;
        if (classes.isEmpty())
            return false;
        ++m_lost;
        bool outside = false;
        QSet<QString> counted;
        for (const QString &name : classes) {
            // The class without the kind of block it happened in.
            const qsizetype kind = name.lastIndexOf(QLatin1StringView(" ["));
            const QString general = kind > 0 ? name.first(kind) : name;
            if (counted.contains(general))
                continue;
            counted.insert(general);
            if (m_counts[general]++ == 0)
                m_examples.insert(general, input);
            outside = outside || kestrum::fuzz::lossLeft(name).isEmpty();
        }
        m_outside += outside ? 1 : 0;
        return outside;
    }

    void print(const char *what) const
    {
        qInfo("%s: %d of %d lose something, %d outside the classes left", what, m_lost, m_inputs, m_outside);
        QStringList names = m_counts.keys();
        std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) {
            return m_counts[a] != m_counts[b] ? m_counts[a] > m_counts[b] : a < b;
        });
        for (const QString &name : std::as_const(names)) {
            const bool design = !kestrum::fuzz::lossLeft(name).isEmpty();
            qInfo("%6d %s %s  (%s)", m_counts[name], design ? " " : "!", qPrintable(name),
                  qPrintable(m_examples[name]));
        }
    }

private:
    QHash<QString, int> m_counts;
    QHash<QString, QString> m_examples;
    int m_inputs = 0, m_lost = 0, m_outside = 0;
};

bool shown(const QStringList &classes)
{
    return qEnvironmentVariableIsSet("KESTRUM_CANVAS_SHOW")
        && classes.join(u'\n').contains(qEnvironmentVariable("KESTRUM_CANVAS_SHOW"));
}

void show(const QString &name, const QString &text, const Document &read, const QString &written,
          const Document &reread)
{
    using kestrum::canvas::testing::describe;
    qInfo().noquote() << "----" << name << "\n" << text << "\n==== read\n" << describe(read) << "\n==== written\n"
                      << written << "\n==== read back\n" << describe(reread);
}

} // namespace

class TestCanvasFirstSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Texts of the corpus, as they come.
    void texts()
    {
        const QStringList files = sampleFiles();
        QVERIFY(!files.isEmpty());
        Tally tally;
        for (const QString &path : files) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            const Document read = ColorFormatHelper::parseCanvasContent(text);
            const QString written = ColorFormatHelper::documentToMarkdownWithColors(read);
            const Document reread = ColorFormatHelper::parseCanvasContent(written);
            const QStringList classes = kestrum::fuzz::firstSaveLosses(read, reread);
            tally.add(QFileInfo(path).fileName(), classes);
            if (shown(classes))
                show(path, text, read, written, reread);
        }
        tally.print("first save of canvas texts");
    }

    // Documents typed in the editor, saved once: nothing is lost but the
    // classes left.
    void typedDocuments()
    {
        QRandomGenerator random(20261227);
        Tally tally;
        QStringList outside;
        for (int n = 0; n < 3000; ++n) {
            QByteArray bytes(200, Qt::Uninitialized);
            for (char &byte : bytes)
                byte = char(random.bounded(256));
            const Document typed(kestrum::fuzz::typedDocument(bytes));
            const QString written = ColorFormatHelper::documentToMarkdownWithColors(typed);
            const Document reread = ColorFormatHelper::parseCanvasContent(written);
            const QStringList classes = kestrum::fuzz::firstSaveLosses(typed, reread);
            if (tally.add(QString::number(n), classes) && outside.size() < 5)
                outside.append(kestrum::canvas::testing::describe(typed) + "\n==== written\n" + written);
            if (shown(classes))
                show(QString::number(n), QString(), typed, written, reread);
        }
        tally.print("first save of typed documents");
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join("\n\n")));
    }
};

KESTRUM_REGISTER_TEST(TestCanvasFirstSave)
#include "tst_canvas_first_save.moc"
