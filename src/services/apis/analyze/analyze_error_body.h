#pragma once

// Reads the message out of an error answer of the analysis service.

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrum::api {

// The most a message taken from a body that is not JSON keeps.
inline constexpr qsizetype kAnalyzeMessageLimit = 300;

// The message of an error body: "message", else "error", else "detail"
// (a text, or the "message" inside an object); otherwise the trimmed body
// itself, cut to 300 characters and "…" (to 299 where the 300th would be the
// first half of a character of two UTF-16 code units); none when empty.
std::optional<QString> analyzeErrorMessage(const QByteArray &body);

} // namespace kestrum::api
