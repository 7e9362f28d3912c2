#pragma once

#include "core/json_fwd.h"

#include <QString>

namespace kestrum::api {

// A success answer whose body is not what the method reads: empty, not
// JSON, or JSON of another shape. `what()` is a text for people; `detail()`
// says what the decoder found, for the log.
class ResponseFormatError : public json::DecodeError {
public:
    explicit ResponseFormatError(std::string detail);

    const std::string &detail() const { return m_detail; }
    // The text shown to people.
    static QString userText();

private:
    std::string m_detail;
};

} // namespace kestrum::api
