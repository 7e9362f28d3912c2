// Events per second through the classic chat stream parser: a recorded
// answer of a few MB (many small "data:" events of Korean and English text,
// as the chat-completion stream sends them) fed to the parser in network
// chunks of several sizes, without HTTP.
//
// Beside it, in the same run over the same bytes and chunks, the yardstick
// (BM_PlainStreamSplit): the bytes gathered in a QByteArray, cut into lines
// at LF, the "data: " lines taken as events, "[DONE]" ending the answer and
// each other event's JSON read by QJsonDocument into its type, content and
// time stamp.
//
//   ./build/dev/bin/bench_chat_stream

#include "core/json.h"
#include "services/apis/chat/chat_stream_parser.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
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

// The yardstick's event: what the parser's event holds, read by Qt's JSON.
struct PlainEvent {
    QString type;
    QJsonValue content;
    QString timestamp;
};

// The bytes split the plain way: whole lines out of a growing buffer, each
// "data: " line's text read as a JSON object.
class PlainStreamSplitter {
public:
    QList<PlainEvent> feed(QByteArrayView bytes, bool &done)
    {
        QList<PlainEvent> events;
        m_buffer.append(bytes.data(), bytes.size());
        qsizetype from = 0;
        for (qsizetype end = m_buffer.indexOf('\n', from); end >= 0 && !done; end = m_buffer.indexOf('\n', from)) {
            read(QByteArrayView(m_buffer).sliced(from, end - from), events, done);
            from = end + 1;
        }
        m_buffer.remove(0, from);
        return events;
    }
    QList<PlainEvent> finish(bool &done)
    {
        QList<PlainEvent> events;
        if (!done && !m_buffer.isEmpty())
            read(m_buffer, events, done);
        m_buffer.clear();
        return events;
    }

private:
    static void read(QByteArrayView line, QList<PlainEvent> &events, bool &done)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith("data: "))
            return;
        const QByteArrayView text = line.sliced(6).trimmed();
        if (text == "[DONE]") {
            done = true;
            return;
        }
        const QJsonDocument document = QJsonDocument::fromJson(text.toByteArray());
        if (!document.isObject())
            return;
        const QJsonObject object = document.object();
        events.append({object.value(QLatin1String("type")).toString(), object.value(QLatin1String("content")),
                       object.value(QLatin1String("timestamp")).toString()});
    }

    QByteArray m_buffer;
};

void BM_PlainStreamSplit(benchmark::State &state)
{
    const RecordedAnswer &recorded = answer();
    const qsizetype chunk = state.range(0);
    qint64 parsed = 0;
    for (auto _ : state) {
        PlainStreamSplitter splitter;
        parsed = 0;
        bool done = false;
        for (qsizetype at = 0; at < recorded.bytes.size() && !done; at += chunk) {
            const QList<PlainEvent> events =
                splitter.feed(QByteArrayView(recorded.bytes).sliced(at, qMin(chunk, recorded.bytes.size() - at)), done);
            parsed += events.size();
            benchmark::DoNotOptimize(events.constData());
        }
        parsed += splitter.finish(done).size();
    }
    if (parsed != recorded.events)
        state.SkipWithError("events were lost");
    state.SetItemsProcessed(state.iterations() * recorded.events);
    state.SetBytesProcessed(state.iterations() * recorded.bytes.size());
    state.counters["events"] = double(recorded.events);
}
BENCHMARK(BM_PlainStreamSplit)
    ->Arg(7)
    ->Arg(64)
    ->Arg(1024)
    ->Arg(16 * 1024)
    ->Arg(256 * 1024)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
