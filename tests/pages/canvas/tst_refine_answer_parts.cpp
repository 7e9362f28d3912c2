// The rows of a refine answer as it streams: parts already shown keep their
// rows (and so their views), only what grew changes.

#include "harness/test_registry.h"
#include "pages/canvas/refine_answer_parts.h"

#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

// Feeds one model successive texts of an answer and checks its rows and signals, since a view
// keeps its delegates only while rows are neither reset nor removed. A longer text must touch just
// the row that grew and append new ones; an unrelated or empty text need only leave the right
// rows.
class TestRefineAnswerParts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void growingAnswerKeepsItsRows()
    {
        RefineAnswerParts parts;
        // The fence is still open, yet its text already counts as a code row after the prose row.
        parts.show(QStringLiteral("Here:\n```js\nlet a;"));
        QCOMPARE(parts.count(), 2);
        // The spies attach after the first show, so its insertions stay out of the counts below.
        QSignalSpy resets(&parts, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&parts, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&parts, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&parts, &QAbstractItemModel::dataChanged);

        parts.show(QStringLiteral("Here:\n```js\nlet a;\nlet b;\n```\nDone."));
        QCOMPARE(resets.size(), 0);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(inserted.size(), 1);
        // Argument 1 of rowsInserted is the first new row: "Done." lands at 2, after prose 0 and
        // code 1.
        QCOMPARE(inserted[0][1].toInt(), 2);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toModelIndex().row(), 1);
        const QModelIndex code = parts.index(1);
        QVERIFY(parts.data(code, RefineAnswerParts::IsCodeRole).toBool());
        QCOMPARE(parts.data(code, RefineAnswerParts::LanguageRole).toString(), QStringLiteral("js"));
        // The newline before the closing fence is dropped, so the code counts as two lines, not
        // three.
        QCOMPARE(parts.data(code, RefineAnswerParts::CodeRole).toString(), QStringLiteral("let a;\nlet b;"));
        QCOMPARE(parts.data(code, RefineAnswerParts::LinesRole).toInt(), 2);
        QCOMPARE(parts.data(code, RefineAnswerParts::LineNumbersRole).toString(), QStringLiteral("1\n2"));
        QCOMPARE(parts.data(parts.index(2), RefineAnswerParts::MarkdownRole).toString(), QStringLiteral("Done."));

        // Another answer altogether: prose only.
        parts.show(QStringLiteral("Sales rose 12%."));
        QCOMPARE(parts.count(), 1);
        QVERIFY(!parts.data(parts.index(0), RefineAnswerParts::IsCodeRole).toBool());
        parts.show(QString());
        QCOMPARE(parts.count(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestRefineAnswerParts)
#include "tst_refine_answer_parts.moc"
