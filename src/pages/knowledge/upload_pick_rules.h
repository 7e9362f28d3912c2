#pragma once

// What a handheld pick may hand to an upload: at most 100 files, none of
// them larger than 1 GB. A pick over either limit goes nowhere and says why.

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::upload_pick {

inline constexpr int kMaxFiles = 100;
inline constexpr qint64 kMaxFileBytes = qint64(1) << 30;

// The text to show for a pick that may not go, or nothing.
std::optional<QString> problemWith(const QStringList &paths);

// The display names of picked paths: the text after the last "/".
QStringList namesOf(const QStringList &paths);

} // namespace kestrum::upload_pick
