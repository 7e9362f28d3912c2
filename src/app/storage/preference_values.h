#pragma once

#include <QSettings>
#include <QString>

#include <optional>

namespace kestrum::storage {

// Typed reads of the preference store. A key that is absent, or whose value
// is not of the asked type (a hand-edited file), reads as absent.
std::optional<bool> readFlag(const QSettings &preferences, const QString &key);
std::optional<int> readInteger(const QSettings &preferences, const QString &key);
std::optional<QString> readText(const QSettings &preferences, const QString &key);

} // namespace kestrum::storage
