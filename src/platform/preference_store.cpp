/*
 * Opens the settings anew on every call: the INI file when a path is set, otherwise the user's
 * native store.
 */
#include "platform/preference_store.h"

namespace kestrum::platform {

std::unique_ptr<QSettings> PreferenceStore::open() const
{
    if (!m_iniFilePath.isEmpty())
        return std::make_unique<QSettings>(m_iniFilePath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kestrum"), QStringLiteral("Kestrum"));
}

} // namespace kestrum::platform
