#include "os/preference_store.h"

#include "os/platform_services.h"
#include "os/private_files.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>

namespace kestrum::platform {

namespace {

// Only the person may read the settings: the file 0600 in a folder 0700.
// The settings are written to a new file that takes the place of the old
// one and keeps its mode, so an existing file is made private at every
// opening, and a first one is made, empty and private, just before its
// first write (nothing is written until something is set).
void makeFolderPrivate(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // Never a shared folder: only the settings' own.
    if (folder != QDir::tempPath() && folder != QDir::homePath() && folder != QDir::rootPath())
        private_files::ensureFolder(folder);
}

void makePrivate(const QString &path, bool create)
{
    QFile file(path);
    if (!file.exists()) {
        if (!create)
            return;
        makeFolderPrivate(path);
        if (!file.open(QIODevice::WriteOnly, private_files::kFilePermissions))
            return;
        file.close();
    }
    file.setPermissions(private_files::kFilePermissions);
}

// Settings that make their file private before they first write it: a
// change is written when the event loop next runs (an update request) or
// when the settings go.
class PrivateSettings : public QSettings {
public:
    using QSettings::QSettings;
    ~PrivateSettings() override { prepareFirstWrite(); }

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            prepareFirstWrite();
        return QSettings::event(event);
    }

private:
    void prepareFirstWrite()
    {
        if (!QFile::exists(fileName()) && !allKeys().isEmpty())
            makePrivate(fileName(), true);
    }
};

} // namespace

std::unique_ptr<QSettings> PreferenceStore::open() const
{
    std::unique_ptr<QSettings> settings = m_iniFilePath.isEmpty()
        ? std::make_unique<PrivateSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Kestrum"),
                                            QStringLiteral("Kestrum"))
        : std::make_unique<PrivateSettings>(m_iniFilePath, QSettings::IniFormat);
    if (QFile::exists(settings->fileName())) {
        makeFolderPrivate(settings->fileName());
        makePrivate(settings->fileName(), false);
    }
    return settings;
}

void writePreferences(QSettings &settings)
{
    if (!QFile::exists(settings.fileName()) && !settings.allKeys().isEmpty())
        makePrivate(settings.fileName(), true);
    settings.sync();
}

std::unique_ptr<QSettings> openPreferences(const PlatformServices &services)
{
    if (auto *store = services.find<PreferenceStore>())
        return store->open();
    return PreferenceStore().open();
}

} // namespace kestrum::platform
