// Recorded answer streams (fixtures/*.sse) sent through the stand-in cut in
// many ways: every cut gives the message of fixtures/<name>.expected.json.
// KESTRUM_RECORD_REPLAY=1 writes the expectations from the whole-stream
// reading instead (check them by eye before committing).

#include "harness/api_test_env.h"
#include "harness/fake_clock.h"
#include "harness/metatypes.h"
#include "harness/test_registry.h"
#include "routes/agent_scripts.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;
using namespace kestrum::chat;
using namespace kestrum::testing;
using standin::Json;

namespace {

// Everything hangs on KESTRUM_SOURCE_ROOT. With the variable unset the path becomes
// "/tests/services/chat_engine/fixtures" at the file system's root, and the check in replays_data
// prints that path when it finds no streams there.
QString fixtures()
{
    return qEnvironmentVariable("KESTRUM_SOURCE_ROOT") + QStringLiteral("/tests/services/chat_engine/fixtures");
}

// A file that cannot be opened and an empty file both come back as an empty array, so a caller
// that needs the content has to test for emptiness, as replays() does for the stream.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an answer ended as: status, text, metadata, citations, title.
Json outcome(const AgentMessageModel &message, const QStringList &titles)
{
    // Starting from an array makes an answer without citations give [] in the expectation, not
    // null; missing metadata does give null.
    Json citations = Json::array();
    for (const Json &citation : message.citations)
        citations.push_back(citation);
    return Json{{"status", json::toStd(messageStatusWord(message.status))},
                {"text", json::toStd(message.text)},
                {"metadata", message.metadata ? *message.metadata : Json()},
                {"citations", citations},
                {"titles", json::toStd(titles.join(u'\n'))}};
}

} // namespace

class TestAgentReplay : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Json>("options");
        const QStringList files = QDir(fixtures()).entryList({QStringLiteral("*.sse")}, QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable(fixtures()));
        for (const QString &file : files) {
            // Drops the four characters of ".sse", so the same base name leads to both the stream
            // and its expectation.
            const QString name = file.chopped(4);
            const qsizetype size = readFile(fixtures() + u'/' + file).size();
            // The empty options mark the whole-stream row. It comes first for each stream, so when
            // expectations are being recorded the cut rows after it already compare with the new
            // file.
            QTest::newRow(qPrintable(name + QStringLiteral("/whole"))) << name << Json::object();
            QTest::newRow(qPrintable(name + QStringLiteral("/every byte"))) << name << Json{{"splitEvery", 1}};
            QTest::newRow(qPrintable(name + QStringLiteral("/every 7 bytes"))) << name << Json{{"splitEvery", 7}};
            // Cuts at random places, the same places at every run.
            QRandomGenerator random(quint32(qHash(name)));
            for (int round = 0; round < 4; ++round) {
                Json cuts = Json::array();
                // bounded(12) gives 0 to 11, so a round has 1 to 12 cuts. Positions run from 0 to
                // size - 1, unsorted, and may repeat.
                const int count = 1 + random.bounded(12);
                for (int i = 0; i < count; ++i)
                    cuts.push_back(random.bounded(qint64(size)));
                // The row name carries the cut list, so a failure shows which positions broke the
                // reading.
                QTest::newRow(qPrintable(name + QStringLiteral("/cuts ") + QString::fromStdString(cuts.dump()))) << name << Json{{"splitAt", cuts}};
            }
        }
    }

    void replays()
    {
        QFETCH(QString, name);
        QFETCH(Json, options);
        const QByteArray bytes = readFile(fixtures() + u'/' + name + QStringLiteral(".sse"));
        QVERIFY(!bytes.isEmpty());

        // The clock starts at a fixed time, so times taken from it do not differ between the
        // recording and later runs.
        ApiTestEnv env({.fakeClock = true, .now = QDateTime(QDate(2026, 1, 15), QTime(9, 0), Qt::LocalTime)});
        env.standin().route("POST", QStringLiteral("/v1/agent/:id/chat"), [bytes, options](const standin::Request &) {
            return standin::recordedAnswer(bytes, options).withHeader("x-conversation-id", "aconv-replay");
        });
        AgentChatSession session(env.container());
        QStringList titles;
        connect(&session, &AgentChatSession::titleReceived, this, [&titles](const QString &title) { titles << title; });
        // The spy and the title connection are in place before send(), so nothing the session
        // signals from then on is missed.
        QSignalSpy ended(&session, &AgentChatSession::streamEnded);
        api::AgentChatRequest request;
        request.message = QStringLiteral("replay");
        QVERIFY(session.send(QStringLiteral("agent-hr"), request));
        QVERIFY(ended.wait(20000));
        // The clock is moved on after the end so that a late second streamEnded would be counted
        // by the next check. The cast holds only because the environment was built with .fakeClock
        // = true.
        static_cast<FakeClock &>(env.container().clock()).advance(600000);
        QCOMPARE(ended.size(), 1);
        QVERIFY(!session.isBusy());

        const Json got = outcome(session.controller().messages().constLast(), titles);
        const QString expectedPath = fixtures() + u'/' + name + QStringLiteral(".expected.json");
        // Only the whole-stream row writes. The file object goes out of scope with this block,
        // which closes the file before it is read back below.
        if (qEnvironmentVariableIsSet("KESTRUM_RECORD_REPLAY") && options.empty()) {
            QFile out(expectedPath);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(QByteArray::fromStdString(got.dump(2, ' ', false)) + '\n');
        }
        const Json expected = json::parse(readFile(expectedPath));
        QCOMPARE(QString::fromStdString(got.dump(2)), QString::fromStdString(expected.dump(2)));
    }
};

KESTRUM_REGISTER_TEST(TestAgentReplay)
#include "tst_agent_replay.moc"
