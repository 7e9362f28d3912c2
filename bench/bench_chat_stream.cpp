// Events per second through the classic chat stream parser: a recorded
// answer of a few MB (many small "data:" events of Korean and English text,
// as the chat-completion stream sends them) fed to the parser in network
// chunks of several sizes, without HTTP.
//
//   ./build/dev/bin/bench_chat_stream

#include "core/json.h"
#include "services/apis/chat/chat_stream_parser.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QStringList>

#include <string>

using namespace kestrum;
using json::Json;

namespace {

// Pieces of an answer, as the model streams them: a few characters to a
// few words, Korean and English mixed, with mark-up and emoji.
const QStringList &pieces()
{
    static const QStringList all{
        QStringLiteral("안녕하세요"), QStringLiteral("! "), QStringLiteral("3분기 "), QStringLiteral("매출은 "),
        QStringLiteral("전년 대비 "), QStringLiteral("**12%** "), QStringLiteral("증가했습니다"), QStringLiteral(". "),
        QStringLiteral("The operating "), QStringLiteral("margin rose "), QStringLiteral("to 18% "),
        QStringLiteral("[1](citation://doc-7?title=Q3%20report)"), QStringLiteral(".\n\n"), QStringLiteral("## "),
        QStringLiteral("지역별 "), QStringLiteral("요약\n"), QStringLiteral("- 서울: "), QStringLiteral("+8%\n"),
        QStringLiteral("- Busan: "), QStringLiteral("+15% 📈\n"), QStringLiteral("다음 "), QStringLiteral("분기에는 "),
        QStringLiteral("신제품 "), QStringLiteral("출시가 "), QStringLiteral("예정되어 "), QStringLiteral("있습니다"),
    };
    return all;
}

struct RecordedAnswer {
    QByteArray bytes;
    qint64 events = 0;
};

// About `targetBytes` of answer: status events, then content chunks, then
// the closing events and "[DONE]". Time stamps as the service writes them.
RecordedAnswer recordedAnswer(qsizetype targetBytes)
{
    RecordedAnswer answer;
    const auto add = [&](const Json &event) {
        answer.bytes += "data: ";
        answer.bytes += QByteArray::fromStdString(event.dump());
        answer.bytes += "\n\n";
        ++answer.events;
    };
    const std::string stamp = "2025-09-30T08:12:51.004123";
    add({{"type", "loading_step"}, {"content", "Searching the knowledge base…"}, {"timestamp", stamp}});
    add({{"type", "model_info"}, {"content", {{"model", "claude-sonnet-4-5-20250929"}}}, {"timestamp", stamp}});
    for (qsizetype i = 0; answer.bytes.size() < targetBytes; ++i) {
        const QString &piece = pieces()[i % pieces().size()];
        add({{"type", "content_chunk"}, {"content", piece.toStdString()}, {"timestamp", stamp}});
    }
    add({{"type", "follow_up_questions"}, {"content", {"지역별 매출은?", "How does Q4 look?"}}, {"timestamp", stamp}});
    add({{"type", "loading_finished"}, {"content", nullptr}, {"timestamp", stamp}});
    answer.bytes += "data: [DONE]\n\n";
    return answer;
}

const RecordedAnswer &answer()
{
    static const RecordedAnswer recorded = recordedAnswer(4 * 1024 * 1024);
    return recorded;
}

// The whole answer through a fresh parser, `chunk` bytes per network read.
void BM_ClassicStreamParser(benchmark::State &state)
{
    const RecordedAnswer &recorded = answer();
    const qsizetype chunk = state.range(0);
    qint64 parsed = 0;
    for (auto _ : state) {
        api::ChatStreamParser parser;
        parsed = 0;
        bool done = false;
        for (qsizetype at = 0; at < recorded.bytes.size() && !done; at += chunk) {
            const auto step = parser.feed(QByteArrayView(recorded.bytes).sliced(at, qMin(chunk, recorded.bytes.size() - at)));
            parsed += step.events.size();
            done = step.done;
            benchmark::DoNotOptimize(step.events.constData());
        }
        parsed += parser.finish().events.size();
    }
    if (parsed != recorded.events)
        state.SkipWithError("events were lost");
    state.SetItemsProcessed(state.iterations() * recorded.events);
    state.SetBytesProcessed(state.iterations() * recorded.bytes.size());
    state.counters["events"] = double(recorded.events);
}
BENCHMARK(BM_ClassicStreamParser)
    ->Arg(7)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(16 * 1024)
    ->Arg(256 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
