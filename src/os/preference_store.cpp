#include "os/preference_store.h"

#include "os/platform_services.h"
#include "os/private_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kestrum::platform {

namespace {

// Only the person may read the settings: the file 0600 in a folder 0700.
// The settings are written to a new file that takes the place of the old
// one and keeps its mode, so the file is made private before the first
// write and again at every opening.
void makePrivate(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Never a shared folder: only the settings' own.
    if (folder != QDir::tempPath() && folder != QDir::homePath() && folder != QDir::rootPath())
        private_files::ensureFolder(folder);
    QFile file(path);
    if (!file.exists() && !file.open(QIODevice::WriteOnly))
        return;
    file.close();
    file.setPermissions(private_files::kFilePermissions);
}

} // namespace

std::unique_ptr<QSettings> PreferenceStore::open() const
{
    auto settings = m_iniFilePath.isEmpty()
        ? std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrum"),
                                      QStringLiteral("Kestrum"))
        : std::make_unique<QSettings>(m_iniFilePath, QSettings::IniFormat);
    makePrivate(settings->fileName());
    return settings;
}

std::unique_ptr<QSettings> openPreferences(const PlatformServices &services)
{
    if (auto *store = services.find<PreferenceStore>())
        return store->open();
    return PreferenceStore().open();
}

} // namespace kestrum::platform
