// The desktop's opener program is watched for a moment: a failure shows at
// once, a browser that starts (or stays in the foreground) counts as opened.

#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/desktop_url_opener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace std::chrono_literals;

// Each row turns its strings into small shell scripts in a temporary folder. A script first leaves
// a file there, so a test can tell whether a program was started apart from whether the page
// counts as opened.
class TestDesktopUrlOpener : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tellsWhetherTheBrowserOpened_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("ran");
        // The escaped plus has to reach the program as it was written: were %2B decoded on the
        // way, the comparison with the recorded argument would fail.
        QTest::newRow("browser started") << "exit 0" << "https://accounts.example/o?state=a%2Bb" << true << true;
        QTest::newRow("no browser set up") << "exit 3" << "https://accounts.example/o" << false << true;
        // The script runs for 5 s, ten times the 500 ms given to the opener, so it is still
        // running when the watch ends.
        QTest::newRow("browser in the foreground") << "sleep 5" << "http://127.0.0.1:9/o" << true << true;
        // The shell ends itself by a signal, so there is no exit code to go by, and that has to
        // count as a failure too.
        QTest::newRow("killed") << "kill -9 $$" << "https://accounts.example/o" << false << true;
        // The script would succeed if it were started, so the missing file shows that the address
        // is turned down before any program runs.
        QTest::newRow("not a web page") << "exit 0" << "file:///etc/passwd" << false << false;
        QTest::newRow("no browser at all") << "" << "https://accounts.example/o" << false << false;
    }
    void tellsWhetherTheBrowserOpened()
    {
        QFETCH(QString, script);
        QFETCH(QString, address);
        QFETCH(bool, opened);
        QFETCH(bool, ran);
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("opener"));
        const QString seen = dir.filePath(QStringLiteral("seen"));
        if (!script.isEmpty()) {
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The argument is recorded before the row's own line runs, so a script that sleeps or
            // is killed still leaves it. printf adds no line end, which lets the test compare the
            // content exactly.
            file.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\n%2\n").arg(seen, script).toUtf8());
            // Linux refuses to start a program that is still open for writing, so the file is
            // closed before the opener runs it.
            file.close();
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }

        platform::DesktopUrlOpener opener({program}, 500ms);
        QCOMPARE(testing::waitForTask(opener.openInBrowser(QUrl(address))), opened);
        QFile arguments(seen);
        QCOMPARE(arguments.exists(), ran);
        if (ran) {
            QVERIFY(arguments.open(QIODevice::ReadOnly));
            QCOMPARE(QString::fromUtf8(arguments.readAll()), address);
        }
    }

    // xdg-open that finds no default browser ends with an error; the browser
    // the environment names comes next, and only when every program fails
    // is the page not opened.
    void triesTheNextProgramWhenOneFails_data()
    {
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QList<bool>>("ran");
        QTest::newRow("first fails, second opens") << QStringList{"exit 4", "exit 0"} << true << QList<bool>{true, true};
        QTest::newRow("second in the foreground") << QStringList{"exit 3", "sleep 5"} << true << QList<bool>{true, true};
        QTest::newRow("first missing") << QStringList{"", "exit 0"} << true << QList<bool>{false, true};
        QTest::newRow("first opens, second untouched") << QStringList{"exit 0", "exit 0"} << true << QList<bool>{true, false};
        QTest::newRow("all fail") << QStringList{"exit 4", "exit 1"} << false << QList<bool>{true, true};
    }
    void triesTheNextProgramWhenOneFails()
    {
        QFETCH(QStringList, scripts);
        QFETCH(bool, opened);
        QFETCH(QList<bool>, ran);
        QTemporaryDir dir;
        QStringList programs;
        for (qsizetype i = 0; i < scripts.size(); ++i) {
            const QString program = dir.filePath(QStringLiteral("opener%1").arg(i));
            // The path joins the list even when no script is written, so an empty string stands
            // for a program that is missing.
            programs << program;
            if (scripts[i].isEmpty())
                continue;
            QFile file(program);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n%2\n").arg(dir.filePath(QStringLiteral("ran%1").arg(i)), scripts[i]).toUtf8());
            file.close();
            file.setPermissions(file.permissions() | QFile::ExeOwner);
        }

        platform::DesktopUrlOpener opener(programs, 500ms);
        QCOMPARE(testing::waitForTask(opener.openInBrowser(QUrl(QStringLiteral("https://accounts.example/o")))), opened);
        // Exit codes alone cannot show that a program was left alone; the numbered files can, as
        // with {true, false} when the first one opens the page.
        for (qsizetype i = 0; i < ran.size(); ++i)
            QCOMPARE(QFile::exists(dir.filePath(QStringLiteral("ran%1").arg(i))), ran[i]);
    }
};

KESTRUM_REGISTER_TEST(TestDesktopUrlOpener)
#include "tst_desktop_url_opener.moc"
