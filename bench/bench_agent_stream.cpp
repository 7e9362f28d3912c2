// The agent chat engine's speed: events per second through the answer
// reader and the event handler on a large recorded answer (text pieces with
// reasoning, tool calls, citations, code runs and a canvas among them), fed
// in network chunks; and the cost of one reveal tick on a 20 KB answer.
//
// Beside it, in the same run, the yardstick: the same bytes read by a plain
// JavaScript reader under Node (bench/agent_stream_reader.js), once only
// parsing the events and once with a comparable handler. Its figures show
// as items_per_second like ours; it is skipped when node is not installed.
//
//   ./build/dev/bin/bench_agent_stream

#include "core/clock.h"
#include "core/json.h"
#include "services/chat_engine/agent_stream_handler.h"
#include "services/chat_engine/agent_stream_reader.h"
#include "services/chat_engine/stream_reveal_buffer.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryFile>

using namespace kestrum;
using json::Json;

namespace {

const QStringList &pieces()
{
    static const QStringList all{
        QStringLiteral("안녕하세요"), QStringLiteral("! "), QStringLiteral("3분기 "), QStringLiteral("매출은 "),
        QStringLiteral("전년 대비 "), QStringLiteral("**12%** "), QStringLiteral("증가했습니다"), QStringLiteral(". "),
        QStringLiteral("The operating "), QStringLiteral("margin rose "), QStringLiteral("to 18% "),
        QStringLiteral("[1](citation://doc-7?title=Q3%20report)"), QStringLiteral(".\n\n"), QStringLiteral("## "),
        QStringLiteral("지역별 "), QStringLiteral("요약\n"), QStringLiteral("- Busan: "), QStringLiteral("+15% 📈\n"),
    };
    return all;
}

struct RecordedAnswer {
    QByteArray bytes;
    qint64 events = 0;
};

// About `textEvents` text pieces, with every fiftieth event something else.
RecordedAnswer recordedAnswer(int textEvents)
{
    RecordedAnswer answer;
    const auto add = [&](const Json &event) {
        answer.bytes += "data: ";
        answer.bytes += QByteArray::fromStdString(event.dump());
        answer.bytes += "\n\n";
        ++answer.events;
    };
    add({{"type", "status"}, {"content", "thinking"}});
    for (int i = 0; i < textEvents; ++i) {
        switch (i % 200) {
        case 10:
            add({{"type", "reasoning"}, {"content", "매출 자료를 비교하는 중"}});
            break;
        case 60:
            add({{"type", "tool_calls"}, {"content", {{"id", "t" + std::to_string(i % 1000)}, {"name", "knowledge_search"}, {"status", "executing"}}}});
            break;
        case 110:
            add({{"type", "citation_results"},
                 {"content", {{"sources", Json::array({{{"doc_id", "doc-7"}, {"title", "Q3 report"}}})}}}});
            break;
        case 160:
            add({{"type", "code_execution"}, {"content", {{"id", "c1"}, {"code", "print(1)\n"}}}});
            break;
        default:
            break;
        }
        add({{"type", "text"}, {"content", pieces()[i % pieces().size()].toStdString()}});
    }
    add({{"type", "conversation_title"}, {"content", "3분기 매출"}});
    answer.bytes += "data: [DONE]\n\n";
    ++answer.events;
    return answer;
}

const RecordedAnswer &answer()
{
    static const RecordedAnswer recorded = recordedAnswer(100000);
    return recorded;
}

void readerAndHandler(benchmark::State &state)
{
    const RecordedAnswer &answer = ::answer();
    const qsizetype chunk = state.range(0);
    qint64 events = 0;
    for (auto _ : state) {
        chat::AgentChatController controller;
        qint64 texts = 0;
        chat::AgentStreamHandler handler(controller, chat::AgentStreamHooks{{}, [&texts](const QString &, const QString &) { ++texts; }, {}, {}, {}, {}},
                                         [] { return QDateTime(QDate(2026, 1, 15), QTime(9, 0)); });
        chat::AgentMessageModel message = chat::AgentMessageModel::assistantStub(QDateTime());
        const QString id = message.id;
        controller.addMessage(std::move(message));
        chat::AgentStreamReader reader;
        for (qsizetype at = 0; at < answer.bytes.size(); at += chunk) {
            const chat::AgentStreamReader::Step step = reader.feed(QByteArrayView(answer.bytes).sliced(at, qMin(chunk, answer.bytes.size() - at)));
            for (const chat::AgentSseEvent &event : step.events)
                handler.handleEvent(event, id);
            events += step.events.size();
        }
        benchmark::DoNotOptimize(texts);
    }
    state.SetItemsProcessed(events);
    state.SetBytesProcessed(state.iterations() * answer.bytes.size());
}
BENCHMARK(readerAndHandler)->Arg(512)->Arg(4096)->Arg(65536)->Unit(benchmark::kMillisecond);

// The recording read by the JavaScript reader under Node, `chunk` bytes per
// read; argument 1 selects the handler. Node measures its own passes (after
// warming up) and reports the median; that is the iteration time here.
void javascriptReader(benchmark::State &state)
{
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        state.SkipWithError("node is not installed");
        return;
    }
    QTemporaryFile recording;
    if (!recording.open() || recording.write(answer().bytes) != answer().bytes.size() || !recording.flush()) {
        state.SkipWithError("the recording could not be written");
        return;
    }
    const QString script = QStringLiteral(KESTRUM_BENCH_SOURCE_DIR "/agent_stream_reader.js");
    const QString mode = state.range(1) ? QStringLiteral("handler") : QStringLiteral("plain");
    qint64 events = 0;
    for (auto _ : state) {
        QProcess run;
        run.start(node, {script, recording.fileName(), QString::number(state.range(0)), mode});
        run.waitForFinished(120000);
        const QString output = QString::fromUtf8(run.readAllStandardOutput());
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral(R"(events=(\d+) seconds_per_pass=([0-9.e-]+))")).match(output);
        if (!match.hasMatch()) {
            state.SkipWithError("node gave no figure");
            return;
        }
        events += match.captured(1).toLongLong();
        state.SetIterationTime(match.captured(2).toDouble());
    }
    state.SetItemsProcessed(events);
    state.SetBytesProcessed(state.iterations() * answer().bytes.size());
}
BENCHMARK(javascriptReader)
    ->ArgsProduct({{512, 4096, 65536}, {0, 1}})
    ->ArgNames({"chunk", "handler"})
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A clock whose timers the benchmark fires by hand.
class ManualTimer final : public core::ClockTimer {
public:
    void start(int ms) override { m_interval = ms, m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }
    int interval() const override { return m_interval; }
    void fire() { Q_EMIT timeout(); }

private:
    int m_interval = 0;
    bool m_active = false;
};

class ManualClock final : public core::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 1, 15), QTime(9, 0)); }
    qint64 monotonicMs() const override { return 0; }
    std::unique_ptr<core::ClockTimer> createTimer() override
    {
        auto timer = std::make_unique<ManualTimer>();
        last = timer.get();
        return timer;
    }
    ManualTimer *last = nullptr;
};

// One reveal tick of a 20 KB answer that has arrived whole, measured at
// every point of its reveal (it starts over once caught up).
void revealTick(benchmark::State &state)
{
    QString text;
    for (int i = 0; text.size() < 20 * 1024; ++i)
        text += pieces()[i % pieces().size()];
    ManualClock clock;
    qint64 updates = 0;
    auto buffer = std::make_unique<chat::StreamRevealBuffer>(clock, [&updates] { ++updates; });
    buffer->feed(text);
    for (auto _ : state) {
        if (buffer->isCaughtUp()) {
            state.PauseTiming();
            buffer = std::make_unique<chat::StreamRevealBuffer>(clock, [&updates] { ++updates; });
            buffer->feed(text);
            state.ResumeTiming();
        }
        clock.last->fire();
    }
    benchmark::DoNotOptimize(updates);
    state.counters["answer_bytes"] = double(text.toUtf8().size());
}
BENCHMARK(revealTick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
