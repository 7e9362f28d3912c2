/*
 * Gives OptionalJson value semantics over a Json on the heap: a copy clones the value, a move
 * hands over the pointer, and a null pointer means empty.
 */
#include "core/optional_json.h"

#include "core/json.h"

namespace kestrum::json {

OptionalJson::OptionalJson() noexcept = default;

OptionalJson::OptionalJson(std::nullopt_t) noexcept
{
}

OptionalJson::OptionalJson(Json value)
    : m_value(std::make_unique<Json>(std::move(value)))
{
}

OptionalJson::OptionalJson(const std::optional<Json> &value)
    : m_value(value ? std::make_unique<Json>(*value) : nullptr)
{
}

OptionalJson::OptionalJson(const OptionalJson &other)
    : m_value(other.m_value ? std::make_unique<Json>(*other.m_value) : nullptr)
{
}

OptionalJson::OptionalJson(OptionalJson &&other) noexcept = default;

OptionalJson &OptionalJson::operator=(const OptionalJson &other)
{
    // The clone is complete before the old value is released, so a copy that throws leaves this
    // one unchanged.
    if (this != &other)
        m_value = other.m_value ? std::make_unique<Json>(*other.m_value) : nullptr;
    return *this;
}

OptionalJson &OptionalJson::operator=(OptionalJson &&other) noexcept = default;

OptionalJson &OptionalJson::operator=(std::nullopt_t) noexcept
{
    m_value.reset();
    return *this;
}

// Deleting the value needs the full Json type, which the header only forward-declares.
OptionalJson::~OptionalJson() = default;

Json OptionalJson::value_or(const Json &fallback) const
{
    return m_value ? *m_value : fallback;
}

void OptionalJson::reset() noexcept
{
    m_value.reset();
}

bool OptionalJson::operator==(const OptionalJson &other) const
{
    // Two empty values are equal; an empty one never equals one that holds a value, even a JSON
    // null.
    if (!m_value || !other.m_value)
        return !m_value && !other.m_value;
    return *m_value == *other.m_value;
}

bool OptionalJson::operator==(const Json &other) const
{
    return m_value && *m_value == other;
}

} // namespace kestrum::json
