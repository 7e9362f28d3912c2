#include "fuzz_targets.h"

#include "core/json_record.h"
#include "core/json_value.h"
#include "services/apis/analyze/analyze_error_body.h"

namespace kestrum::fuzz {

void analyzeErrorBody(QByteArrayView input)
{
    // The body as the client gathers an answer (an empty one stays a null
    // array).
    QByteArray body;
    json::appendForParsing(body, input);
    const std::optional<QString> message = api::analyzeErrorMessage(body);
    check(message == api::analyzeErrorMessage(body), "the same body reads as two messages");
    if (message)
        check(!message->isEmpty(), "an empty message");
    bool isObject = true;
    try {
        (void)json::parseObjectDocument(json::BodyText(body));
    } catch (const json::DecodeError &) {
        isObject = false;
    }
    const QString trimmed = QString::fromUtf8(body).trimmed();
    if (isObject) {
        // A JSON answer without a message of its own falls back to its text.
        if (message && message->size() > api::kAnalyzeMessageLimit + 1)
            check(!trimmed.startsWith(*message), "a long body came back uncut");
        return;
    }
    check(message.has_value() == !trimmed.isEmpty(), "a body with text gave no message, or a blank one gave one");
    if (!message)
        return;
    if (trimmed.size() <= api::kAnalyzeMessageLimit) {
        check(*message == trimmed, "a short body is not its own message");
    } else {
        // Cut to 300 code units, or 299 where the 300th would halve a pair.
        const qsizetype kept = trimmed[api::kAnalyzeMessageLimit - 1].isHighSurrogate() ? api::kAnalyzeMessageLimit - 1
                                                                                        : api::kAnalyzeMessageLimit;
        check(message->size() == kept + 1, "a long body is not cut to 300 characters at a character's end");
        check(message->endsWith(u'…') && trimmed.startsWith(message->left(kept)),
              "a cut body is not the body's start and an ellipsis");
        check(!message->at(kept - 1).isHighSurrogate(), "a cut body ends in half a character");
    }
}

} // namespace kestrum::fuzz
