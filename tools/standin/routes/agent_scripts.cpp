/*
 * Picks scripted events for a message by walking the scripts in stored order and passes them
 * through the origin rewrite; separately, cuts recorded bytes into pieces for a streamed response.
 * Wrongly typed script entries and options are passed over instead of being reported.
 */
#include "routes/agent_scripts.h"

#include "routes/route_helpers.h"
#include "standin/server.h"

namespace kestrum::standin {

namespace {

// The result refers into the server's own documents, so nothing is copied here. An empty trigger
// string occurs in every message and therefore matches at once.
const Json &scriptedEvents(Server &server, const QString &message)
{
    const Json &scripts = server.data()[QStringLiteral("agent_scripts")]["scripts"];
    if (scripts.is_array()) {
        for (const Json &script : scripts) {
            const auto triggers = script.find("triggers");
            const auto events = script.find("events");
            // Without both arrays a script can neither match nor answer, so the next one is tried.
            if (triggers == script.end() || !triggers->is_array() || events == script.end() || !events->is_array())
                continue;
            for (const Json &trigger : *triggers) {
                if (trigger.is_string()
                    && message.contains(QString::fromStdString(trigger.get<std::string>()), Qt::CaseInsensitive))
                    return *events;
            }
        }
    }
    return server.data()[QStringLiteral("agent")]["answer"];
}

} // namespace

Json agentAnswerFor(Server &server, const QString &message)
{
    return helpers::withOrigin(scriptedEvents(server, message), server.baseUrl().toString().toStdString());
}

Response recordedAnswer(const QByteArray &bytes, const Json &options)
{
    // A value that is not an integer counts as absent: "splitEvery": "4" gives the fallback 0.
    const auto intOption = [&options](const char *key, int fallback) {
        const auto it = options.is_object() ? options.find(key) : options.end();
        return it != options.end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    QList<QByteArray> pieces{bytes};
    const int every = intOption("splitEvery", 0);
    const auto at = options.is_object() ? options.find("splitAt") : options.end();
    // A positive splitEvery wins over splitAt; with neither, the body stays one piece.
    if (every > 0) {
        pieces = splitEvery(bytes, every);
    } else if (at != options.end() && at->is_array()) {
        QList<qsizetype> offsets;
        for (const Json &offset : *at) {
            if (offset.is_number_integer())
                offsets.append(offset.get<qsizetype>());
        }
        pieces = splitAt(bytes, offsets);
    }
    return Response::streamed(pieces, {intOption("delayMs", 0), intOption("dropAfter", -1)});
}

} // namespace kestrum::standin
