/*
 * Converts the author role of a message between its enum value and its wire text. The JSON reader
 * and fromString() share one lookup and both fail on an unknown text instead of using the table's
 * fallback role.
 */
#include "models/remote/chat_response/chat_role.h"

#include "core/json_record.h"

namespace kestrum::json {

// Checks the JSON kind only: "system" is accepted here and fails later in read().
bool Kind<models::ChatRole>::accepts(const Value &value)
{
    return value.is_string();
}

Json Kind<models::ChatRole>::write(models::ChatRole value)
{
    return std::string(wireText(value));
}

models::ChatRole Kind<models::ChatRole>::read(const Value &value, const Path &at)
{
    if (!value.is_string())
        failKind(at, "text", value);
    const std::string_view text = value.text();
    if (const auto role = matchWireText<models::ChatRole>(text))
        return *role;
    fail(at, "unknown role \"" + std::string(text) + "\"");
}

// There is no neutral role to return, so an absent role fails here instead of becoming a default.
models::ChatRole Kind<models::ChatRole>::empty(const Path &at)
{
    fail(at, "required key is missing or null");
}

} // namespace kestrum::json

namespace kestrum::models::chat_role {

ChatRole fromString(const QString &text)
{
    if (const auto role = json::matchWireText<ChatRole>(text.toStdString()))
        return *role;
    // Only the text is known here, so unlike read() the error names no position in a JSON
    // document.
    throw json::DecodeError("unknown role \"" + text.toStdString() + "\"");
}

} // namespace kestrum::models::chat_role
