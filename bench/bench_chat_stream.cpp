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

// The whole answer through a fresh `Reader` (the parser or the yardstick's),
// `chunk` bytes per network read.
template <class Reader>
void readAnswer(benchmark::State &state)
{
    const RecordedAnswer &recorded = answer();
    const qsizetype chunk = state.range(0);
    qint64 parsed = 0;
    for (auto _ : state) {
        Reader parser;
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

// The network reads: a few bytes to a quarter of a MB.
void chunkSizes(benchmark::internal::Benchmark *run)
{
    for (const int chunk : {7, 64, 1024, 16 * 1024, 256 * 1024})
        run->Arg(chunk);
}

void BM_ClassicStreamParser(benchmark::State &state)
{
    readAnswer<api::ChatStreamParser>(state);
}
BENCHMARK(BM_ClassicStreamParser)->Apply(chunkSizes)->Unit(benchmark::kMillisecond);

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
    struct Step {
        QList<PlainEvent> events;
        bool done = false;
    };

    Step feed(QByteArrayView bytes)
    {
        Step step;
        m_buffer.append(bytes.data(), bytes.size());
        qsizetype from = 0;
        for (qsizetype end = m_buffer.indexOf('\n', from); end >= 0 && !m_done; end = m_buffer.indexOf('\n', from)) {
            read(QByteArrayView(m_buffer).sliced(from, end - from), step.events);
            from = end + 1;
        }
        m_buffer.remove(0, from);
        step.done = m_done;
        return step;
    }
    Step finish()
    {
        Step step;
        if (!m_done && !m_buffer.isEmpty())
            read(m_buffer, step.events);
        m_buffer.clear();
        step.done = m_done;
        return step;
    }

private:
    void read(QByteArrayView line, QList<PlainEvent> &events)
    {
        if (line.endsWith('\r'))
            line.chop(1);
        if (!line.startsWith("data: "))
            return;
        const QByteArrayView text = line.sliced(6).trimmed();
        if (text == "[DONE]") {
            m_done = true;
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
    bool m_done = false;
};

void BM_PlainStreamSplit(benchmark::State &state)
{
    readAnswer<PlainStreamSplitter>(state);
}
BENCHMARK(BM_PlainStreamSplit)->Apply(chunkSizes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
