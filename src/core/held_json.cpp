/*
 * Keeps a JSON value on the heap and a null one as an empty pointer. Reading, comparing and
 * dumping go through get(), so an empty pointer and a stored null look the same.
 */
#include "core/held_json.h"

#include "core/json.h"

namespace kestrum::json {

namespace {

const Json &nullJson()
{
    static const Json null;
    return null;
}

} // namespace

HeldJson::HeldJson() noexcept = default;

HeldJson::HeldJson(Json value)
    : m_value(value.is_null() ? nullptr : std::make_unique<Json>(std::move(value)))
{
}

HeldJson::HeldJson(const HeldJson &other)
    : m_value(other.m_value ? std::make_unique<Json>(*other.m_value) : nullptr)
{
}

// The source gives up its pointer and reads as null afterwards.
HeldJson::HeldJson(HeldJson &&other) noexcept = default;

HeldJson &HeldJson::operator=(const HeldJson &other)
{
    // Skipped for itself, so that references taken from get() stay valid.
    if (this != &other)
        m_value = other.m_value ? std::make_unique<Json>(*other.m_value) : nullptr;
    return *this;
}

HeldJson &HeldJson::operator=(HeldJson &&other) noexcept = default;

HeldJson::~HeldJson() = default;

const Json &HeldJson::get() const
{
    return m_value ? *m_value : nullJson();
}

Json &HeldJson::edit()
{
    // The value may stay null after this; it still equals one never given.
    if (!m_value)
        m_value = std::make_unique<Json>();
    return *m_value;
}

std::string HeldJson::dump() const
{
    return get().dump();
}

bool HeldJson::operator==(const HeldJson &other) const
{
    return get() == other.get();
}

bool HeldJson::operator==(const Json &other) const
{
    return get() == other;
}

} // namespace kestrum::json
