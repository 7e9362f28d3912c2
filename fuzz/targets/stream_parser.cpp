/*
 * Checks that ChatStreamParser gives the same events and end flags however its input is cut. The
 * stream is read whole, then at cut points derived from the first byte, then, up to 512 bytes,
 * byte by byte. Each reading has its own parser and is folded into one Outcome.
 */
#include "fuzz_targets.h"

#include "services/apis/chat/chat_stream_parser.h"

#include <QList>

#include <algorithm>

namespace kestrum::fuzz {

namespace {

struct Outcome {
    QList<models::StreamingResponse> events;
    bool done = false;
    bool malformed = false;

    bool operator==(const Outcome &) const = default;
};

Outcome readInPieces(QByteArrayView bytes, const QList<qsizetype> &cuts)
{
    api::ChatStreamParser parser;
    Outcome outcome;
    const auto take = [&](api::ChatStreamParser::Step step) {
        outcome.events += step.events;
        outcome.done = outcome.done || step.done;
        outcome.malformed = outcome.malformed || step.malformed;
    };
    qsizetype from = 0;
    for (qsizetype cut : cuts) {
        take(parser.feed(bytes.sliced(from, cut - from)));
        from = cut;
    }
    take(parser.feed(bytes.sliced(from)));
    take(parser.finish());
    return outcome;
}

} // namespace

// The first byte seeds up to four cut points; the rest is the stream.
void streamParser(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    quint32 seed = quint8(input[0]);
    const QByteArrayView bytes = input.sliced(1);
    const Outcome whole = readInPieces(bytes, {});

    QList<qsizetype> cuts;
    // The bound follows the changing seed, whose remainder by 4 rises by one each round: a first
    // byte of 0 gives four cuts, 3 gives one.
    for (quint32 i = 0; i <= seed % 4; ++i) {
        seed = seed * 1103515245u + 12345u;
        // Adding 1 allows a cut at the very end and avoids dividing by zero for an empty stream.
        cuts.append(qsizetype((seed >> 8) % quint32(bytes.size() + 1)));
    }
    // Pieces are sliced from cut to cut, so the cuts must ascend; equal ones give an empty piece.
    std::sort(cuts.begin(), cuts.end());
    check(readInPieces(bytes, cuts) == whole, "cutting the stream changed its events");

    if (bytes.size() <= 512) {
        QList<qsizetype> everyByte;
        for (qsizetype at = 1; at < bytes.size(); ++at)
            everyByte.append(at);
        check(readInPieces(bytes, everyByte) == whole, "reading byte by byte changed the events");
    }
}

} // namespace kestrum::fuzz
