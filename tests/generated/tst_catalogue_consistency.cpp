#include "catalogue_file.h"
#include "generated/l10n.h"
#include "harness/test_registry.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {
// Files that use message ids without writing them out: the accessors
// themselves and the lookup behind them.
const QStringList kExempt{QStringLiteral("src/generated/l10n.h"), QStringLiteral("src/generated/l10n.cpp"),
                          QStringLiteral("src/generated/l10n_lookup.cpp")};

QSet<QString> idsOf(const CatalogueFile &catalogue)
{
    QSet<QString> ids;
    for (const CatalogueMessage &message : catalogue.messages)
        ids.insert(message.id);
    return ids;
}
} // namespace

class TestCatalogueConsistency : public QObject {
    Q_OBJECT
private:
    CatalogueFile m_english;
    CatalogueFile m_korean;

private Q_SLOTS:
    void initTestCase()
    {
        m_english = readCatalogue(repositoryRoot() + QStringLiteral("/translations/kestrum_en.ts"));
        m_korean = readCatalogue(repositoryRoot() + QStringLiteral("/translations/kestrum_ko.ts"));
        QVERIFY2(m_english.error.isEmpty(), qPrintable(m_english.error));
        QVERIFY2(m_korean.error.isEmpty(), qPrintable(m_korean.error));
        QVERIFY(!m_english.messages.isEmpty());
    }

    // Every text id that the code names exists in the English catalogue.
    void everyUsedKeyExists()
    {
        const QSet<QString> ids = idsOf(m_english);
        const QString root = repositoryRoot();
        QStringList problems;
        int files = 0;
        QDirIterator it(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            if (kExempt.contains(relative))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            problems << unknownKeyProblems(relative, QString::fromUtf8(file.readAll()), ids);
            ++files;
        }
        QVERIFY(files > 0);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    }

    void unknownKeysAreFound_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("known ids") << QStringLiteral("text: qsTrId(\"btn_cancel\")\nS::current().label_slide_pagination(1, 2);")
                                   << QStringList();
        QTest::newRow("unknown QML id") << QStringLiteral("a\ntext: qsTrId(\"btn_cancle\")")
                                        << QStringList{QStringLiteral("x.qml:2: unknown text id \"btn_cancle\"")};
        QTest::newRow("unknown C++ id") << QStringLiteral("qtTrId( \"nope\" )")
                                        << QStringList{QStringLiteral("x.qml:1: unknown text id \"nope\"")};
        QTest::newRow("id not written out") << QStringLiteral("qsTrId(root.key)")
                                            << QStringList{QStringLiteral("x.qml:1: qsTrId with an id that is not written out")};
        QTest::newRow("unknown accessor") << QStringLiteral("\n\nS::of(this).btn_cancle()")
                                          << QStringList{QStringLiteral("x.qml:3: unknown text accessor btn_cancle")};
    }

    void unknownKeysAreFound()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        QCOMPARE(unknownKeyProblems(QStringLiteral("x.qml"), code, idsOf(m_english)), expected);
    }

    // English texts place exactly their arguments; a Korean text, once
    // written, uses the same placeholders as the English one.
    void placeholdersAgree()
    {
        const QStringList problems = placeholderProblems(m_english, m_korean);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        for (const CatalogueMessage &message : m_english.messages)
            QCOMPARE(message.source, message.translation);
    }

    void placeholderProblemsAreFound_data()
    {
        QTest::addColumn<QString>("englishText");
        QTest::addColumn<QString>("kinds");
        QTest::addColumn<QString>("koreanText");
        QTest::addColumn<int>("problems");
        QTest::newRow("reordered: fine") << "%1 of %2" << "int int" << "%2 중 %1" << 0;
        QTest::newRow("not yet translated: fine") << "%1 of %2" << "int int" << "" << 0;
        QTest::newRow("translation drops one") << "%1 of %2" << "int int" << "%1 중" << 1;
        QTest::newRow("translation adds one") << "%1 items" << "int" << "%1 / %2" << 1;
        QTest::newRow("English lacks an argument") << "of %2" << "int int" << "" << 1;
    }

    void placeholderProblemsAreFound()
    {
        QFETCH(QString, englishText);
        QFETCH(QString, kinds);
        QFETCH(QString, koreanText);
        QFETCH(int, problems);
        auto catalogue = [&](const QString &translation) {
            return parseCatalogue(QStringLiteral("<TS><context><name></name><message id=\"m\"><source>%1</source>"
                                                 "<translation>%2</translation><extra-kestrum-args>%3</extra-kestrum-args>"
                                                 "</message></context></TS>")
                                      .arg(englishText, translation, kinds)
                                      .toUtf8());
        };
        const CatalogueFile english = catalogue(englishText);
        const CatalogueFile korean = catalogue(koreanText);
        QCOMPARE(placeholderProblems(english, korean).size(), problems);
    }

    void koreanCatalogueFollowsTheEnglishOne()
    {
        // The Korean catalogue leaves out only messages it may leave out.
        const QSet<QString> missing = idsOf(m_english) - idsOf(m_korean);
        const QSet<QString> allowed{QStringLiteral("tutorial_step_multi_cursor_editing_title"),
                                    QStringLiteral("tutorial_step_multi_cursor_editing_desc")};
        QVERIFY2(missing.isEmpty() || missing == allowed,
                 qPrintable(QStringList(missing.cbegin(), missing.cend()).join(u' ')));
    }

    // The compiled accessors are those of the catalogue.
    void accessorsMatchTheCatalogue()
    {
        const auto messages = S::messages();
        QCOMPARE(qsizetype(messages.size()), m_english.messages.size());
        for (qsizetype i = 0; i < m_english.messages.size(); ++i) {
            const CatalogueMessage &expected = m_english.messages.at(i);
            const S::Message &actual = messages[size_t(i)];
            QCOMPARE(QString::fromLatin1(actual.id), expected.id);
            QCOMPARE(QString::fromUtf16(actual.english), expected.translation);
            QCOMPARE(QString::fromLatin1(actual.arguments), expected.argumentKinds.join(u' '));
        }
    }

    void generatedFilesAreCurrent()
    {
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        QProcess generator;
        generator.setProcessChannelMode(QProcess::MergedChannels);
        generator.start(python, {repositoryRoot() + QStringLiteral("/tools/i18n/generate_accessors.py"), QStringLiteral("--check")});
        QVERIFY(generator.waitForFinished(60000));
        QVERIFY2(generator.exitCode() == 0, generator.readAll().constData());
    }
};

KESTRUM_REGISTER_TEST(TestCatalogueConsistency)
#include "tst_catalogue_consistency.moc"
