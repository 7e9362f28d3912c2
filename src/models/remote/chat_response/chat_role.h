#pragma once

// The author of a stored classic message.

#include "core/json_fwd.h"
#include "core/wire_enum.h"

#include <QString>

namespace kestrum::models {

enum class ChatRole { user, assistant };

} // namespace kestrum::models

template <>
struct kestrum::json::WireTexts<kestrum::models::ChatRole> {
    using ChatRole = kestrum::models::ChatRole;
    static constexpr std::array values{
        std::pair{ChatRole::user, std::string_view("user")},
        std::pair{ChatRole::assistant, std::string_view("assistant")},
    };
    static constexpr ChatRole fallback = ChatRole::assistant;
};

// A role is read strictly: a text that names neither role fails the decode
// of the message (and with it the whole answer).
template <>
struct kestrum::json::Kind<kestrum::models::ChatRole> {
    using ChatRole = kestrum::models::ChatRole;
    static bool accepts(const Value &value);
    static ChatRole read(const Value &value, const Path &at);
    static Json write(ChatRole value);
    static ChatRole empty(const Path &at);
};

namespace kestrum::models::chat_role {

// The role whose wire text equals `text` exactly; throws DecodeError otherwise.
ChatRole fromString(const QString &text);

} // namespace kestrum::models::chat_role
