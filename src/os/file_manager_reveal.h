#pragma once

#include "os/platform_service.h"

#include <QString>

namespace kestrum::platform {

// Showing a downloaded file in the desktop's file manager. Unavailable until
// registered: the base shows nothing.
class FileManagerReveal : public PlatformService {
public:
    QString name() const override { return QStringLiteral("file manager"); }
    bool isAvailable() const override { return false; }

    // Shows the file at `path` selected in the file manager; a failure is
    // only logged.
    virtual void showItem(const QString &path) { (void)path; }
};

// The desktop's file manager over D-Bus (org.freedesktop.FileManager1
// ShowItems); where nothing answers there, the file's folder is opened.
class DbusFileManagerReveal : public FileManagerReveal {
public:
    bool isAvailable() const override { return true; }
    void showItem(const QString &path) override;
};

} // namespace kestrum::platform
