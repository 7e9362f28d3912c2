/*
 * Checks what the sink leaves on disk: which events become lines, the exact bytes of those lines,
 * and the permissions of the folder and the file. Each test works in its own temporary directory,
 * so the tests share no state.
 */
#include "harness/test_registry.h"
#include "services/file_mode.h"
#include "os/json_lines_analytics_sink.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using kestrum::json::Json;

class TestJsonLinesAnalyticsSink : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void writesPrivateLinesOnlyWhileCollecting()
    {
        QTemporaryDir root;
        const QString folder = root.filePath(QStringLiteral("data/analytics"));
        platform::JsonLinesAnalyticsSink sink(folder);
        // The clock is fixed so that whole lines can be compared byte for byte: 08:30 UTC has to
        // come out as 08:30:00.000Z.
        sink.setNow([] { return QDateTime(QDate(2026, 3, 1), QTime(8, 30), Qt::UTC); });

        Json params = Json::object();
        params["file_count"] = 3;
        sink.logEvent(QStringLiteral("knowledge_upload_started"), params);
        QVERIFY2(!QFile::exists(sink.filePath()), "nothing is written before collection is switched on");

        sink.setCollectionEnabled(true);
        sink.logEvent(QStringLiteral("knowledge_upload_started"), params);
        // Set between the two events, so only the second line carries userId. That event has no
        // params, and its line must leave the key out.
        sink.setUserId(QStringLiteral("user-7"));
        sink.logEvent(QStringLiteral("auth_sign_out"), std::nullopt);
        sink.setCollectionEnabled(false);
        sink.logEvent(QStringLiteral("canvas_saved"), std::nullopt);

        QFile file(sink.filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 3); // two lines and the final newline
        QCOMPARE(lines[0], QByteArray(R"({"time":"2026-03-01T08:30:00.000Z","event":"knowledge_upload_started","params":{"file_count":3}})"));
        QCOMPARE(lines[1], QByteArray(R"({"time":"2026-03-01T08:30:00.000Z","event":"auth_sign_out","userId":"user-7"})"));
        QVERIFY(lines[2].isEmpty());

        QCOMPARE(testing::fileMode(folder), 0700);
        QCOMPARE(testing::fileMode(sink.filePath()), 0600);
    }

    void existingFileIsMadePrivate()
    {
        QTemporaryDir root;
        platform::JsonLinesAnalyticsSink sink(root.path());
        {
            // Creates the file beforehand with mode 0644. The block closes it before the sink
            // writes, so the 0600 below shows that the sink tightens a file it did not create.
            QFile loose(sink.filePath());
            QVERIFY(loose.open(QIODevice::WriteOnly));
            loose.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
        sink.setCollectionEnabled(true);
        sink.logEvent(QStringLiteral("member_invited"), std::nullopt);
        QCOMPARE(testing::fileMode(sink.filePath()), 0600);
    }
};

KESTRUM_REGISTER_TEST(TestJsonLinesAnalyticsSink)
#include "tst_json_lines_analytics_sink.moc"
