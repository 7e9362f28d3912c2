#pragma once

// What a person reads when a knowledge request fails, and the service's error
// code that screens decide on. A screen chooses its dialog by the code,
// never by the text shown (which follows the interface language).

#include <QString>

#include <exception>
#include <optional>

namespace kestrum {

struct KnowledgeError {
    static inline const QString kTrashFull = QStringLiteral("error.trash_full");

    // The service's error code (its "message") when it answered with an
    // error; empty for a transport failure, a time-out or an unreadable answer.
    QString code;
    // The text to show (mapKnowledgeError).
    QString text;

    // The trash cannot take more items: the service's message holds
    // "error.trash_full".
    bool isTrashFull() const { return code.contains(kTrashFull); }
    bool operator==(const KnowledgeError &) const = default;

    // The code and text of a failure.
    static KnowledgeError of(const std::exception_ptr &failure, const std::optional<QString> &fallback = std::nullopt);
};

// The catalogue text of a known service error code (the move refusals and
// "error.tag_exist"), looked up in the interface language at each call;
// `fallback`, or "Something went wrong. Please try again.", for any other
// failure. The service's own message is never shown.
QString mapKnowledgeError(const std::exception_ptr &failure, const std::optional<QString> &fallback = std::nullopt);
// The same for a code already read.
QString mapKnowledgeErrorCode(const QString &code, const std::optional<QString> &fallback = std::nullopt);
// Whether the failure is the service saying the trash is full.
bool isTrashFullError(const std::exception_ptr &failure);

} // namespace kestrum
