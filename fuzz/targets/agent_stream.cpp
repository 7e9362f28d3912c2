/*
 * Reads the same event-stream bytes through a reader, a handler and a controller in one piece, at
 * derived cuts and, for short inputs, byte by byte, and requires equal outcomes. Before that, each
 * line on its own must parse to the same event by both parsers. Every run builds a fresh
 * controller and records the final messages, the hook calls in order and the reader's end flags,
 * so nothing carries over between runs. A broken rule throws CheckFailed out of the target.
 */
#include "fuzz_targets.h"

#include "core/json_value.h"
#include "core/utf8_line_reader.h"
#include "services/chat_engine/agent_stream_handler.h"
#include "services/chat_engine/agent_stream_reader.h"

#include <QList>

#include <algorithm>
#include <optional>

namespace kestrum::fuzz {

namespace {

// The defaulted comparison covers every member, so the same hooks called in another order count as
// a difference too.
struct AnswerOutcome {
    chat::AgentMessageModel answer;
    chat::AgentMessageModel earlier; // canvas updates may land here
    QStringList hooks;
    bool done = false;
    bool malformed = false;

    bool operator==(const AnswerOutcome &) const = default;
};

// The answer that the bytes, read in the pieces `cuts` makes, leave behind.
AnswerOutcome answerInPieces(QByteArrayView bytes, const QList<qsizetype> &cuts)
{
    // A fixed time keeps the message stamps equal between runs; the current time could make equal
    // answers compare unequal.
    const QDateTime stamp(QDate(2026, 1, 15), QTime(9, 0), Qt::UTC);
    chat::AgentChatController controller;
    AnswerOutcome outcome;
    chat::AgentStreamHandler handler(
        controller,
        chat::AgentStreamHooks{
            [&](const QString &id) { outcome.hooks << QStringLiteral("update ") + id; },
            [&](const QString &id, const QString &text) { outcome.hooks << QStringLiteral("text ") + id + u' ' + QString::number(text.size()); },
            [&](const QString &id) { outcome.hooks << QStringLiteral("error ") + id; },
            [&](const QString &title) { outcome.hooks << QStringLiteral("title ") + title; },
            [&](const QString &id) { outcome.hooks << QStringLiteral("done ") + id; },
            [&] { outcome.hooks << QStringLiteral("end"); },
        },
        [stamp] { return stamp; });
    chat::AgentMessageModel earlier = chat::AgentMessageModel::assistantStub(stamp, chat::MessageStatus::complete);
    earlier.id = QStringLiteral("earlier");
    controller.addMessage(earlier);
    controller.registerCanvasLocation(QStringLiteral("cv"), earlier.id);
    chat::AgentMessageModel answer = chat::AgentMessageModel::assistantStub(stamp);
    answer.id = QStringLiteral("answer");
    controller.addMessage(answer);

    chat::AgentStreamReader reader;
    bool errorSeen = false;
    const auto take = [&](const chat::AgentStreamReader::Step &step) {
        for (const chat::AgentSseEvent &event : step.events) {
            handler.handleEvent(event, answer.id);
            if (event.type != QLatin1String("error") || errorSeen)
                continue;
            // The first error shows its message and ends the answer, whatever came before.
            errorSeen = true;
            // Looked up right after the event is handled, before later events of the same step can
            // change the message.
            const chat::AgentMessageModel &now = *controller.message(answer.id);
            check(now.status == chat::MessageStatus::error, "an error event left the answer unfailed");
            // Missing, null or empty-string content expects the default text; for other content
            // that is not a string only the status is checked.
            const json::Json *content = event.content && !event.content->is_null() ? &*event.content : nullptr;
            if (!content || (content->is_string() && content->get_ref<const std::string &>().empty()))
                check(now.text == chat::AgentStreamHandler::kDefaultError,
                      "an error without a message shows another text");
            else if (content->is_string())
                check(now.text == json::toQString(content->get_ref<const std::string &>()),
                      "an error's message does not show");
        }
        outcome.done = outcome.done || step.done;
        outcome.malformed = outcome.malformed || step.malformed;
    };
    qsizetype from = 0;
    // Cuts must ascend and stay within the bytes; a cut at 0 or a repeated one feeds an empty
    // piece.
    for (qsizetype cut : cuts) {
        take(reader.feed(bytes.sliced(from, cut - from)));
        from = cut;
    }
    take(reader.feed(bytes.sliced(from)));
    take(reader.finish());
    outcome.answer = *controller.message(answer.id);
    outcome.earlier = *controller.message(earlier.id);
    check(outcome.answer.text.isValidUtf16(), "the answer's text is not valid text");
    return outcome;
}

} // namespace

// The first byte seeds up to four cut points; the rest is the answer.
void agentStream(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    quint32 seed = quint8(input[0]);
    const QByteArrayView bytes = input.sliced(1);

    // Each line gives the event its parsed payload gives.
    for (QByteArrayView rest = bytes; !rest.isEmpty();) {
        qsizetype end = 0;
        while (end < rest.size() && rest[end] != '\n' && rest[end] != '\r')
            ++end;
        const QByteArrayView line = rest.first(end);
        check(chat::AgentSseEvent::parse(line) == chat::AgentSseEvent::parseByDocument(line), "an event reads otherwise than its parsed payload");
        // The clamp serves a last line without a terminator: for "abc" `end` is 3, and slicing
        // from 4 would pass the end.
        rest = rest.sliced(std::min(end + 1, rest.size()));
    }
    const AnswerOutcome whole = answerInPieces(bytes, {});

    QList<qsizetype> cuts;
    // The condition reads the seed as the body advances it, and its low two bits go up by one each
    // round, wrapping at 4: a first byte of 0 gives four cuts, 1 gives three and 3 gives one.
    for (quint32 i = 0; i <= seed % 4; ++i) {
        seed = seed * 1103515245u + 12345u;
        cuts.append(qsizetype((seed >> 8) % quint32(bytes.size() + 1)));
    }
    // Each piece is sliced from the cut before it, so unsorted cuts would give negative lengths.
    std::sort(cuts.begin(), cuts.end());
    check(answerInPieces(bytes, cuts) == whole, "cutting the answer changed the message");

    if (bytes.size() <= 512) {
        QList<qsizetype> everyByte;
        for (qsizetype at = 1; at < bytes.size(); ++at)
            everyByte.append(at);
        check(answerInPieces(bytes, everyByte) == whole, "reading byte by byte changed the message");
    }
}

} // namespace kestrum::fuzz
