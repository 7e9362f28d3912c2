#pragma once

#include "os/platform_service.h"

#include <QSettings>

#include <memory>

namespace kestrum::platform {

class PlatformServices;

// The persistent key-value store of the user's preferences. The product uses
// the per-user native settings file; tests give a file of their own.
class PreferenceStore : public PlatformService {
public:
    PreferenceStore() = default;
    explicit PreferenceStore(QString iniFilePath)
        : m_iniFilePath(std::move(iniFilePath))
    {
    }

    QString name() const override { return QStringLiteral("preferences"); }
    bool isAvailable() const override { return true; }

    std::unique_ptr<QSettings> open() const;

private:
    QString m_iniFilePath;
};

// Opens the preferences of the registered store, or the per-user default
// when no store is registered.
std::unique_ptr<QSettings> openPreferences(const PlatformServices &services);

// Writes the settings now; a first file is made private before it is
// written.
void writePreferences(QSettings &settings);

} // namespace kestrum::platform
