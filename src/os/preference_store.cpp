#include "os/preference_store.h"

#include "os/platform_services.h"

namespace kestrum::platform {

std::unique_ptr<QSettings> PreferenceStore::open() const
{
    if (!m_iniFilePath.isEmpty())
        return std::make_unique<QSettings>(m_iniFilePath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Kestrum"), QStringLiteral("Kestrum"));
}

std::unique_ptr<QSettings> openPreferences(const PlatformServices &services)
{
    if (auto *store = services.find<PreferenceStore>())
        return store->open();
    return PreferenceStore().open();
}

} // namespace kestrum::platform
