#pragma once

// The wire texts of an enumeration the service sends as a string. Reading and
// writing such a field lives with the other kinds (core/json_kinds.h); this
// header names the texts only, so a header declaring an enumeration needs no
// JSON.

#include <QString>

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kestrum::json {

// Declare an enumeration's wire texts once:
//   template <> struct WireTexts<RoleName> {
//       static constexpr std::array values{std::pair{RoleName::admin, std::string_view("Admin")}, ...};
//       static constexpr RoleName fallback = RoleName::allMembers;
//   };
// Texts are compared exactly; a text that matches none gives `fallback`.
template <class E>
struct WireTexts;

template <class E>
concept WireEnum = std::is_enum_v<E> && requires {
    WireTexts<E>::values;
    WireTexts<E>::fallback;
};

template <WireEnum E>
constexpr std::string_view wireText(E value)
{
    for (const auto &[candidate, text] : WireTexts<E>::values) {
        if (candidate == value)
            return text;
    }
    return {};
}

template <WireEnum E>
constexpr std::optional<E> matchWireText(std::string_view text)
{
    for (const auto &[candidate, wire] : WireTexts<E>::values) {
        if (wire == text)
            return candidate;
    }
    return std::nullopt;
}

template <WireEnum E>
constexpr E fromWireText(std::string_view text)
{
    return matchWireText<E>(text).value_or(WireTexts<E>::fallback);
}

template <WireEnum E>
QString wireQString(E value)
{
    const std::string_view text = wireText(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace kestrum::json
