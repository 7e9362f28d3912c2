#pragma once

// Copies of a record with some members changed:
// record.copyWith(&Record::name, value, &Record::other, value2, ...) (see
// KESTRUM_JSON_RECORD) returns a copy with those members replaced. A change
// given as std::nullopt (or an empty std::optional) keeps the current value,
// so a copy never clears a field; assign the member of a copy directly to
// clear it.

#include <optional>
#include <type_traits>
#include <utility>

namespace kestrum::json {

namespace detail {

template <class T>
struct IsOptional : std::false_type {
    using Value = T;
};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

} // namespace detail

namespace detail {

template <class M, class V>
void assignIfGiven(M &target, V &&value)
{
    using Given = std::remove_cvref_t<V>;
    if constexpr (std::is_same_v<Given, std::nullopt_t>) {
        return;
    } else if constexpr (IsOptional<Given>::value && !std::is_same_v<Given, M>) {
        if (value)
            target = *std::forward<V>(value);
    } else if constexpr (IsOptional<Given>::value) {
        // The member itself is optional: an empty change keeps the current value.
        if (value)
            target = std::forward<V>(value);
    } else {
        target = std::forward<V>(value);
    }
}

template <class R>
void applyChanges(R &)
{
}

template <class R, class Owner, class M, class V, class... Rest>
void applyChanges(R &copy, M Owner::*member, V &&value, Rest &&...rest)
{
    static_assert(std::is_base_of_v<Owner, R>, "copyWith: the member belongs to another record");
    assignIfGiven(copy.*member, std::forward<V>(value));
    applyChanges(copy, std::forward<Rest>(rest)...);
}

} // namespace detail

template <class R, class... Changes>
R copyWith(const R &source, Changes &&...changes)
{
    static_assert(sizeof...(Changes) % 2 == 0, "copyWith takes pairs of member and value");
    R copy = source;
    detail::applyChanges(copy, std::forward<Changes>(changes)...);
    return copy;
}

} // namespace kestrum::json
