/*
 * Checks that the JSON readers agree on an answer body and that a record survives being written
 * and read again. The body first goes through both readers, whatever record was picked, and then
 * through the round trip of one record type from a table. That round trip decodes the body by
 * three routes, which must give equal records, before it writes the result and decodes it once
 * more.
 */
#include "fuzz_targets.h"

#include "core/json_record.h"
#include "models/remote/agent_response/agent_data_response.h"
#include "models/remote/audit_log_response/audit_log_response.h"
#include "models/remote/auth_response/get_me_response.h"
#include "models/remote/canvas_response/canvas_data_response.h"
#include "models/remote/chat_response/conversation_data_response.h"
#include "models/remote/chat_response/message_data_response.h"
#include "models/remote/chat_response/message_metadata_response.h"
#include "models/remote/chat_response/streaming_response.h"
#include "models/remote/count_member_response/count_member_response.h"
#include "models/remote/knowledge_response/detail_knowledge_file_response.h"
#include "models/remote/knowledge_response/group_data.h"
#include "models/remote/knowledge_response/list_knowledge_response.h"
#include "models/remote/knowledge_response/trash_response.h"
#include "models/remote/member_response/members_response.h"
#include "models/remote/recommendations_response/recommendations_response.h"
#include "models/remote/token_response.h"
#include "models/remote/usage_response/usage_stats_response.h"
#include "models/remote/workspace_response/organization_detail_response.h"

#include <iterator>
#include <optional>

namespace kestrum::fuzz {

namespace {

// The record read from the text as parse() resolves its repeated keys, or
// none when that read fails.
template <class R>
std::optional<R> readFromCheckedText(const QByteArray &body)
{
    // Any standard exception counts as a failed read here, while roundTrip catches only
    // DecodeError from decodeBody, so another type thrown there leaves the target.
    try {
        const json::Document document = json::parseObjectDocument(body);
        return json::decodeRecord<R>(document.root(), json::Path());
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

// R needs a default constructor, equality, toJson() and support in decodeRecord and decodeBody.
// Adding a type to the table instantiates all of these.
template <class R>
void roundTrip(const QByteArray &body)
{
    // decodeBody defers the walk for repeated keys; it reads what the text
    // with its repeats resolved reads.
    const std::optional<R> checked = readFromCheckedText<R>(body);
    R first;
    try {
        first = json::decodeBody<R>(body);
    } catch (const json::DecodeError &) {
        // Failing is fine as long as the checked text fails too; such a body has nothing to write
        // back.
        check(!checked, "a record that reads from the checked text fails to decode");
        return;
    }
    check(checked && *checked == first, "a record decodes otherwise than from the checked text");
    // And as from nlohmann's tree of the text, where nothing read before is
    // taken again.
    try {
        const json::Json tree = json::parse(body);
        // json::parse also accepts texts that are not objects, so the kind is tested before the
        // tree is decoded as a record.
        check(tree.is_object() && json::decodeRecord<R>(tree, json::Path()) == first,
              "a record decodes otherwise than from the tree");
    } catch (const json::DecodeError &) {
        check(false, "a record that decodes fails from the tree");
    }
    const QByteArray written = json::dump(first.toJson());
    R second;
    try {
        second = json::decodeBody<R>(written);
    } catch (const json::DecodeError &error) {
        check(false, std::string("a written record does not decode: ") + error.what() + " in "
                         + written.left(200).toStdString());
    }
    // Comparing records shows a value lost or altered on the way out. Comparing the bytes
    // afterwards shows output that does not settle after one round, even where the records count
    // as equal.
    check(second == first, "a written record decodes as another: " + written.left(200).toStdString());
    check(json::dump(second.toJson()) == written, "a record is written two ways");
}

// The two readers of an answer follow one rule: they accept the same texts,
// and what they read is the same value, looked up in place or in the tree.
void sameValue(const json::Value &value, const json::Json &tree)
{
    check(value.toJson() == tree, "the readers read different values");
    if (tree.is_object()) {
        // The loop below walks the tree's keys only, so a member seen just by the in-place reader
        // would show up through the size alone.
        check(value.size() == tree.size(), "the readers see different members");
        for (auto it = tree.begin(); it != tree.end(); ++it) {
            const std::optional<json::Value> found = value.find(it.key());
            check(found.has_value(), "a member the tree holds is not found in place");
            sameValue(*found, it.value());
        }
    } else if (tree.is_array()) {
        // The two sequences advance in step without a length test of their own; the comparison of
        // the whole value above already covers the length.
        auto element = value.begin();
        for (const json::Json &item : tree) {
            sameValue(*element, item);
            ++element;
        }
    }
}

std::optional<json::Document> documentOf(const QByteArray &text)
{
    try {
        return json::Document::parse(text);
    } catch (const json::DecodeError &) {
        return std::nullopt;
    }
}

void sameReading(const QByteArray &body)
{
    // Stays empty when the parse is refused, which makes refusal something to compare rather than
    // a reason to stop.
    std::optional<json::Json> tree;
    try {
        tree = json::parse(body);
    } catch (const json::DecodeError &) {
    }
    const std::optional<json::Document> document = documentOf(body);
    check(tree.has_value() == document.has_value(), "one reader accepts what the other refuses");
    // Testing the tree is enough before using the document, because the check above requires both
    // to be present or both absent.
    if (tree)
        sameValue(document->root(), *tree);
    // As an answer is received: parsed where it lies, before bytes the text
    // itself could go on with.
    const QByteArray more = body.isEmpty() ? QByteArray("1") : body;
    // One copy more than the whole division gives always exceeds the padding: with a body of 3
    // bytes and a padding of 64, 1 + 21 copies add 66 bytes. An empty body is replaced by "1",
    // which also keeps the division from being by zero.
    QByteArray received = body + more.repeated(1 + json::kParsePadding / more.size());
    // Shortening keeps the allocation, so the extra room still lies behind the text when it is
    // parsed.
    received.truncate(body.size());
    const std::optional<json::Document> inPlace = documentOf(received);
    check(tree.has_value() == inPlace.has_value(), "a text parsed where it lies is judged otherwise");
    if (tree)
        sameValue(inPlace->root(), *tree);
}

using RoundTrip = void (*)(const QByteArray &);

// The order and length of this table decide which record a first byte picks, so inserting,
// removing or moving an entry changes what stored inputs exercise.
constexpr RoundTrip kRecords[] = {
    &roundTrip<models::StreamingResponse>,
    &roundTrip<models::OrganizationDetailResponse>,
    &roundTrip<models::AgentDetailResponse>,
    &roundTrip<models::ListAgentResponse>,
    &roundTrip<models::MessageDataResponse>,
    &roundTrip<models::MessageMetadataResponse>,
    &roundTrip<models::ConversationDataResponse>,
    &roundTrip<models::CanvasDataResponse>,
    &roundTrip<models::DocumentDetailResponse>,
    &roundTrip<models::group_knowledge::GroupData>,
    &roundTrip<models::CountMemberResponse>,
    &roundTrip<models::GetMeResponse>,
    &roundTrip<models::TokenResponse>,
    &roundTrip<models::AuditLogItem>,
    &roundTrip<models::KnowledgeDataResponse>,
    &roundTrip<models::TrashItem>,
    &roundTrip<models::RecommendationsResponse>,
    &roundTrip<models::MembersResponse>,
    &roundTrip<models::UsageStatsResponse>,
};

} // namespace

// The first byte picks the record; the rest is the answer body.
void records(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. With 19
    // entries, a first byte of 20 picks index 1, the organization detail.
    const size_t which = quint8(input[0]) % std::size(kRecords);
    const QByteArray body = input.sliced(1).toByteArray();
    sameReading(body);
    kRecords[which](body);
}

} // namespace kestrum::fuzz
