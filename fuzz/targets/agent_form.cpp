/*
 * Decodes the bytes as a stored agent and opens it in the edit form, which must then report no
 * change. The form's update request, laid over the stored record and opened again, must produce an
 * equal request. Bytes that do not decode end the run unchecked.
 */
#include "fuzz_targets.h"

#include "core/json_record.h"
#include "pages/agent/agent_form_model.h"

namespace kestrum::fuzz {

void agentForm(QByteArrayView input)
{
    models::AgentDataResponse stored;
    try {
        stored = json::decodeBody<models::AgentDataResponse>(input.toByteArray());
    } catch (const json::DecodeError &) {
        return;
    }
    const agent::AgentFormModel form = agent::AgentFormModel::fromAgent(stored);
    check(!form.hasUnsavedChanges(), "a form just opened holds a change");
    const json::Json sent = form.updateRequest(std::nullopt).toJson();
    (void)form.createRequest(std::nullopt).toJson();

    // The service keeps what was sent over what it had.
    json::Json kept = stored.toJson();
    // Top-level keys are replaced whole, so a field the request leaves out keeps its stored value.
    for (const auto &[key, value] : sent.items())
        kept[key] = value;
    models::AgentDataResponse again;
    try {
        again = models::AgentDataResponse::fromJson(json::Value(kept));
    } catch (const json::DecodeError &) {
        check(false, "what the form sends does not read back as an agent");
    }
    const json::Json sentAgain = agent::AgentFormModel::fromAgent(again).updateRequest(std::nullopt).toJson();
    check(sentAgain == sent, "saving an untouched agent twice sends different bodies");
}

} // namespace kestrum::fuzz
