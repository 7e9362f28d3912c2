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

namespace kestrum::fuzz {

namespace {

template <class R>
void roundTrip(const QByteArray &body)
{
    R first;
    try {
        first = json::decodeBody<R>(body);
    } catch (const json::DecodeError &) {
        return;
    }
    const QByteArray written = json::dump(first.toJson());
    R second;
    try {
        second = json::decodeBody<R>(written);
    } catch (const json::DecodeError &error) {
        check(false, std::string("a written record does not decode: ") + error.what() + " in "
                         + written.left(200).toStdString());
    }
    check(second == first, "a written record decodes as another: " + written.left(200).toStdString());
    check(json::dump(second.toJson()) == written, "a record is written two ways");
}

using RoundTrip = void (*)(const QByteArray &);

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
    const size_t which = quint8(input[0]) % std::size(kRecords);
    kRecords[which](input.sliced(1).toByteArray());
}

} // namespace kestrum::fuzz
