// Every file of the fuzz corpora (the seeds and each input that once found a
// fault) replayed through its fuzz target, compiled here as a plain function.

#include "fuzz_targets.h"
#include "harness/test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString corpusRoot()
{
    return qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/fuzz/corpus");
}

} // namespace

// One test row stands for one corpus file, so a failure names the target and the input that caused
// it, and the remaining files are still replayed.
class TestFuzzCorpus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replays_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        int files = 0;
        for (int i = 0; i < int(std::size(kestrum::fuzz::kTargets)); ++i) {
            const QString name = QString::fromLatin1(kestrum::fuzz::kTargets[i].name);
            const QDir folder(corpusRoot() + u'/' + name);
            const QStringList entries = folder.entryList(QDir::Files, QDir::Name);
            // A target whose folder is missing or empty fails here instead of quietly contributing
            // no rows.
            QVERIFY2(!entries.isEmpty(), qPrintable("no corpus for " + name + " in " + folder.path()));
            for (const QString &entry : entries) {
                // The row carries the target's index in kTargets, and replays() uses that index to
                // find the function to run.
                QTest::newRow(qPrintable(name + u'/' + entry)) << i << folder.filePath(entry);
                ++files;
            }
        }
        QVERIFY(files > 0);
    }

    void replays()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray input = file.readAll();
        try {
            // A broken check arrives as an exception, and its text becomes the row's failure
            // message. Other exception types are not caught here.
            kestrum::fuzz::kTargets[target].run(input);
        } catch (const kestrum::fuzz::CheckFailed &failure) {
            QFAIL(failure.what());
        }
    }
};

KESTRUM_REGISTER_TEST(TestFuzzCorpus)
#include "tst_fuzz_corpus.moc"
