#pragma once

// An optional JSON value of a record or a request (a configuration carried
// through, the query of a request), held behind a pointer so that the header
// holding it needs no JSON library. It reads and is assigned like
// std::optional<Json>: `if (config)`, `config->is_object()`, `*config`,
// `config = value`, `config = std::nullopt`, `config.value_or(...)`.

#include "core/json_fwd.h"
#include "core/record_copy.h"

#include <concepts>
#include <memory>
#include <optional>

namespace kestrum::json {

class OptionalJson {
public:
    OptionalJson() noexcept;
    OptionalJson(std::nullopt_t) noexcept;
    OptionalJson(Json value);
    OptionalJson(const std::optional<Json> &value);
    OptionalJson(const OptionalJson &other);
    OptionalJson(OptionalJson &&other) noexcept;
    OptionalJson &operator=(const OptionalJson &other);
    OptionalJson &operator=(OptionalJson &&other) noexcept;
    OptionalJson &operator=(std::nullopt_t) noexcept;
    ~OptionalJson();

    bool has_value() const { return bool(m_value); }
    explicit operator bool() const { return bool(m_value); }
    // The value; only while there is one.
    const Json &operator*() const { return *m_value; }
    Json &operator*() { return *m_value; }
    const Json *operator->() const { return m_value.get(); }
    Json *operator->() { return m_value.get(); }
    Json value_or(const Json &fallback) const;
    void reset() noexcept;

    // The same value as a std::optional. A template, so that weighing other
    // conversions of an OptionalJson (in a comparison, say) never needs the
    // JSON library's full type.
    template <class Optional>
        requires std::same_as<Optional, std::optional<Json>>
    operator Optional() const
    {
        if (!m_value)
            return Optional();
        return Optional(*m_value);
    }

    bool operator==(const OptionalJson &other) const;
    bool operator==(std::nullopt_t) const { return !m_value; }
    bool operator==(const Json &other) const;

private:
    std::unique_ptr<Json> m_value;
};

namespace detail {

// A change given as an empty OptionalJson keeps the current value, as an empty
// std::optional does; the field tables read and write it as one.
template <>
struct IsOptional<OptionalJson> : std::true_type {
    using Value = Json;
};

} // namespace detail

} // namespace kestrum::json
