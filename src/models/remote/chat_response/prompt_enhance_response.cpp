/*
 * Converts the answers of prompt enhancement and of agent instruction enhancement between JSON and
 * records. The two entry functions pass a whole body to json::decodeBody, and the field tables
 * pair each key with its member. InstructionAgentEnhanceData converts itself by hand, because its
 * two lists take elements of mixed kinds and hold them as texts.
 */
#include "models/remote/chat_response/prompt_enhance_response.h"

#include "core/json_record.h"

namespace kestrum::models {

namespace {

// Every element of a list in its text form.
QList<QString> textForms(const std::optional<json::Value> &value, const json::Path &at)
{
    QList<QString> out;
    // An absent list and a null one both end as an empty list, so callers cannot tell them apart
    // afterwards.
    if (!value || value->is_null())
        return out;
    // A lone text is refused too: it is not taken as a list of one element.
    if (!value->is_array())
        json::failKind(at, "array", *value);
    out.reserve(qsizetype(value->size()));
    // A null element becomes a text instead of being skipped, so [3, null] gives "3" and "null"
    // and the positions stay as received.
    for (const json::Value element : *value)
        out.append(element.is_null() ? QStringLiteral("null") : json::textFormOf(element));
    return out;
}

} // namespace

KESTRUM_JSON_FIELDS(PromptEnhanceSuggestion,
    field("key", &Self::key),
    field("hint", &Self::hint),
    field("reason", &Self::reason))

KESTRUM_JSON_FIELDS(PromptEnhanceData,
    field("enhanced_prompt", &Self::enhancedPrompt),
    field("suggestions", &Self::suggestions))

KESTRUM_JSON_FIELDS(PromptEnhanceResponse,
    field("data", &Self::data),
    field("status", &Self::status))

InstructionAgentEnhanceData InstructionAgentEnhanceData::fromJson(const json::Value &viewed, const json::Path &at)
{
    const json::Value &object = viewed;
    using namespace json;
    static const auto table = std::tuple{field("enhanced_instruction", &InstructionAgentEnhanceData::enhancedInstruction)};
    // Only the text goes through the table; both lists are still empty here.
    InstructionAgentEnhanceData out = decodeFields<InstructionAgentEnhanceData>(object, at, table);
    // The path is extended by the key, so a failure is reported at the list and not at the
    // enclosing object.
    out.improvements = textForms(find(object, "improvements"), Path(at, "improvements"));
    out.warnings = textForms(find(object, "warnings"), Path(at, "warnings"));
    return out;
}

json::Json InstructionAgentEnhanceData::toJson() const
{
    using namespace json;
    // The lists can use the table here because they already hold texts; a 3 that was read is
    // therefore written as "3".
    static const auto table = std::tuple{
        field("enhanced_instruction", &InstructionAgentEnhanceData::enhancedInstruction),
        field("improvements", &InstructionAgentEnhanceData::improvements),
        field("warnings", &InstructionAgentEnhanceData::warnings),
    };
    return encodeFields(*this, table);
}

KESTRUM_JSON_FIELDS(InstructionAgentEnhanceResponse,
    field("data", &Self::data),
    field("status", &Self::status))

PromptEnhanceResponse promptEnhanceResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<PromptEnhanceResponse>(body);
}

InstructionAgentEnhanceResponse instructionAgentEnhanceResponseFromJson(const json::BodyText &body)
{
    return json::decodeBody<InstructionAgentEnhanceResponse>(body);
}

} // namespace kestrum::models
