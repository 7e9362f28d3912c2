/*
 * Turns JSON events into a streamed response body, cut and timed as a test asks. The overload that
 * takes the server splits long texts into many small events and adds a delay, then hands over to
 * the other overload. That one builds the lines, joins and cuts them if told to, and passes the
 * timing on with the pieces.
 */
#include "routes/answer_stream.h"

#include "standin/server.h"

#include <QString>

namespace kestrum::standin {

namespace {

// A value counts only when it is stored as a JSON integer: 2.5 or "2" gives the fallback, as a
// missing key does.
int intOption(const Json &options, const char *key, int fallback)
{
    if (!options.is_object())
        return fallback;
    const auto it = options.find(key);
    return it != options.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool flagOption(const Json &options, const char *key)
{
    if (!options.is_object())
        return false;
    const auto it = options.find(key);
    return it != options.end() && it->is_boolean() && it->get<bool>();
}

// Event types whose text content a paced answer cuts into small events: the
// answer's text and a canvas's text, which the client appends piece by piece.
// A reasoning event is one whole step of the reasoning, so it stays whole.
bool isPacedText(const Json &event)
{
    const std::string type = event.value("type", "");
    const auto content = event.find("content");
    return content != event.end() && content->is_string()
        && (type == "text" || type == "content_chunk" || type == "canvas_delta");
}

// Characters of text in one paced event.
constexpr int kPacedPiece = 6;

} // namespace

Response answerStream(const Server &server, const QList<Json> &events, const Json &options)
{
    const int pace = server.answerPace();
    // Presence alone counts, so even "delayMs": 0 turns pacing off. "dropAfter" is not among these
    // keys, so under pacing it counts the small events.
    const bool shaped = options.is_object()
        && (options.contains("splitEvery") || options.contains("splitAt") || options.contains("delayMs")
            || options.contains("holdAfter"));
    if (pace <= 0 || shaped)
        return answerStream(events, options);
    QList<Json> paced;
    for (const Json &event : events) {
        if (!isPacedText(event)) {
            paced.append(event);
            continue;
        }
        // Cut between characters, never inside one (nor inside a surrogate pair).
        const QString text = QString::fromStdString(event["content"].get<std::string>());
        for (qsizetype at = 0; at < text.size();) {
            // Lengths are in UTF-16 units. After five letters an emoji fills units 5 and 6; a cut
            // at 6 would split it, so this piece takes 7 units.
            qsizetype length = std::min<qsizetype>(kPacedPiece, text.size() - at);
            if (at + length < text.size() && text.at(at + length).isLowSurrogate())
                ++length;
            Json piece = event;
            piece["content"] = text.mid(at, length).toStdString();
            paced.append(std::move(piece));
            at += length;
        }
    }
    Json pacedOptions = options.is_object() ? options : Json::object();
    // The pace is in characters per second: at 60, a piece waits 6000 / 60 = 100 ms. Above 6000
    // the division gives 0, which the minimum raises to 1 ms.
    pacedOptions["delayMs"] = std::max(1, kPacedPiece * 1000 / pace);
    return answerStream(paced, pacedOptions);
}

Response answerStream(const QList<Json> &events, const Json &options)
{
    const bool crlf = flagOption(options, "crlf");
    QList<QByteArray> lines;
    for (const Json &event : events)
        lines.append(sseData(event));
    if (!flagOption(options, "withoutDone"))
        lines.append(sseDataRaw("[DONE]"));
    // This comes before the joining below, so the byte positions of a cut count the added CR bytes
    // too.
    if (crlf) {
        for (QByteArray &line : lines)
            line.replace("\n", "\r\n");
    }

    QList<QByteArray> pieces = lines;
    const int every = intOption(options, "splitEvery", 0);
    const auto at = options.is_object() ? options.find("splitAt") : options.end();
    if (every > 0 || (at != options.end() && at->is_array())) {
        const QByteArray bytes = lines.join();
        // When both cuts are given, "splitEvery" wins and the offsets are not read.
        if (every > 0) {
            pieces = splitEvery(bytes, every);
        } else {
            QList<qsizetype> offsets;
            for (const Json &offset : *at) {
                if (offset.is_number_integer())
                    offsets.append(offset.get<qsizetype>());
            }
            pieces = splitAt(bytes, offsets);
        }
    }
    // -1 stands for "not set", because 0 is itself a possible number of pieces.
    return Response::streamed(pieces, {.delayMs = intOption(options, "delayMs", 0),
                                       .dropAfter = intOption(options, "dropAfter", -1),
                                       .holdAfter = intOption(options, "holdAfter", -1)});
}

} // namespace kestrum::standin
