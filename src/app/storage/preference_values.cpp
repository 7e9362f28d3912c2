/*
 * Reads settings without trusting their stored type, since a value may come back typed or as text
 * from an INI file. Each reader checks for the key first, so an absent key never looks like false,
 * 0 or "".
 */
#include "app/storage/preference_values.h"

namespace kestrum::storage {

std::optional<bool> readFlag(const QSettings &preferences, const QString &key)
{
    if (!preferences.contains(key))
        return std::nullopt;
    const QVariant value = preferences.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    // The INI file keeps flags as the words "true" and "false".
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    // Other text, such as "yes" or "2", is no flag, so the caller's own default can apply.
    return std::nullopt;
}

std::optional<int> readInteger(const QSettings &preferences, const QString &key)
{
    if (!preferences.contains(key))
        return std::nullopt;
    const QVariant value = preferences.value(key);
    if (value.typeId() == QMetaType::Int)
        return value.toInt();
    bool ok = false;
    // " 42 " gives 42, while "4.5", an empty text or a number beyond int's range clears ok and
    // reads as none.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

std::optional<QString> readText(const QSettings &preferences, const QString &key)
{
    if (!preferences.contains(key))
        return std::nullopt;
    const QVariant value = preferences.value(key);
    // Convertible types pass too: a stored true comes back as "true".
    if (!value.canConvert<QString>())
        return std::nullopt;
    return value.toString();
}

} // namespace kestrum::storage
