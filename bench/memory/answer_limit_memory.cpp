// Memory while runaway answers are refused, against the stand-in in this
// process: a 1 GiB service answer (refused past Api::kMaxAnswerBytes) and
// an agent answer that never ends (stopped at its caps). Prints the
// resident memory before (the baseline of the same run) and the peak after
// each, in MB. Each runs in a process of its own, so that one's memory does
// not stand in the other's baseline.
//
//   ./build/ci/bin/answer_limit_memory answer
//   ./build/ci/bin/answer_limit_memory stream

#include "core/container.h"
#include "harness/api_test_env.h"
#include "resident_memory.h"
#include "services/apis/organization/organization_api.h"
#include "services/chat_engine/agent_chat_session.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

using namespace kestrum;

namespace {

using bench::peakResidentKb;

// Lets the peak start again from what is resident now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QCoro::Task<QString> refusedAnswer(api::OrganizationApi &api, QString address)
{
    try {
        const api::ApiResponse answer = co_await api.send(api::ApiRequest::get(address));
        co_return QStringLiteral("read %1 bytes").arg(answer.body.size());
    } catch (const api::NetworkFailure &failure) {
        co_return failure.kind() == api::NetworkFailure::Kind::AnswerTooLarge ? QStringLiteral("refused as too large")
                                                                              : failure.message();
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::ApiTestEnv env;
    standin::StreamOptions gigabyte;
    gigabyte.rounds = 1024;
    env.standin().route("GET", QStringLiteral("/v1/big"), [gigabyte](const standin::Request &) {
        return standin::Response::streamed({QByteArray(1024 * 1024, ' ')}, gigabyte, "application/json");
    });
    const QByteArray event = standin::sseData(standin::Json{{"type", "text"}, {"content", std::string(64, 'a')}});
    standin::StreamOptions endless;
    endless.rounds = standin::StreamOptions::kEndless;
    env.standin().route("POST", QStringLiteral("/v1/agent/:id/chat"), [event, endless](const standin::Request &) {
        return standin::Response::streamed({event.repeated(64 * 1024 / event.size())}, endless);
    });

    const bool stream = argc > 1 && QByteArrayView(argv[1]) == "stream";
    if (!stream) {
        const long baselineKb = bench::residentKb();
        resetPeak();
        api::OrganizationApi api(env.container());
        QElapsedTimer clock;
        clock.start();
        const QString outcome = QCoro::waitFor(refusedAnswer(api, env.endpoint().baseUrl() + QStringLiteral("/big")));
        std::printf("1 GiB answer: %s in %lld ms; resident before %.1f MB, peak %.1f MB\n", qPrintable(outcome),
                    clock.elapsed(), baselineKb / 1024.0, peakResidentKb() / 1024.0);
        return 0;
    }

    QElapsedTimer clock;
    const long streamBaselineKb = bench::residentKb();
    resetPeak();
    chat::AgentChatSession session(env.container());
    QSignalSpy ended(&session, &chat::AgentChatSession::streamEnded);
    api::AgentChatRequest prompt;
    prompt.message = QStringLiteral("flood");
    clock.restart();
    session.send(QStringLiteral("agent-hr"), prompt);
    ended.wait(60000);
    const qint64 endedMs = clock.elapsed();
    // The reveal catches up and the answer completes as incomplete.
    if (!QTest::qWaitFor([&session] { return !session.isAnswering(); }, 60000)) {
        std::fprintf(stderr, "endless answer: still answering after 60 s\n");
        return 1;
    }
    const chat::AgentMessageModel &answer = session.controller().messages().constLast();
    std::printf("endless answer: reading stopped in %lld ms, ended %s with %lld characters; resident before %.1f MB, "
                "peak %.1f MB\n",
                endedMs, qPrintable(chat::messageStatusWord(answer.status)), qint64(answer.text.size()),
                streamBaselineKb / 1024.0, peakResidentKb() / 1024.0);
    return 0;
}
