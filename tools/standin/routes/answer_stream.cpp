#include "routes/answer_stream.h"

namespace kestrum::standin {

namespace {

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

} // namespace

Response answerStream(const QList<Json> &events, const Json &options)
{
    const bool crlf = flagOption(options, "crlf");
    QList<QByteArray> lines;
    for (const Json &event : events)
        lines.append(sseData(event));
    if (!flagOption(options, "withoutDone"))
        lines.append(sseDataRaw("[DONE]"));
    if (crlf) {
        for (QByteArray &line : lines)
            line.replace("\n", "\r\n");
    }

    QList<QByteArray> pieces = lines;
    const int every = intOption(options, "splitEvery", 0);
    const auto at = options.is_object() ? options.find("splitAt") : options.end();
    if (every > 0 || (at != options.end() && at->is_array())) {
        const QByteArray bytes = lines.join();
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
    return Response::streamed(pieces, {intOption(options, "delayMs", 0), intOption(options, "dropAfter", -1)});
}

} // namespace kestrum::standin
