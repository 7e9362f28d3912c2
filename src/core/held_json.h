#pragma once

// A JSON value a record keeps as it came (metadata, settings), held behind a
// pointer so that the record's header needs no JSON library. It reads like
// the value it holds (`held->is_object()`, `*held`), is null until given one,
// copies and compares as the value does.

#include "core/json_fwd.h"

#include <memory>
#include <string>

namespace kestrum::json {

class HeldJson {
public:
    HeldJson() noexcept;
    HeldJson(Json value);
    HeldJson(const HeldJson &other);
    HeldJson(HeldJson &&other) noexcept;
    HeldJson &operator=(const HeldJson &other);
    HeldJson &operator=(HeldJson &&other) noexcept;
    ~HeldJson();

    // The value; a null value while none was given.
    const Json &get() const;
    // The value to change in place (made null first when none was given).
    Json &edit();
    const Json &operator*() const { return get(); }
    const Json *operator->() const { return &get(); }
    operator const Json &() const { return get(); }
    // Its compact JSON text, as the value's own dump() gives it.
    std::string dump() const;

    bool operator==(const HeldJson &other) const;
    bool operator==(const Json &other) const;

private:
    std::unique_ptr<Json> m_value;
};

} // namespace kestrum::json
