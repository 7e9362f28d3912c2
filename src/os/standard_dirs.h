#pragma once

#include "os/platform_service.h"

#include <QStringList>

namespace kestrum::platform {

// The standard per-user directories. Tests point them at a temporary folder.
class StandardDirs : public PlatformService {
public:
    QString name() const override { return QStringLiteral("standard directories"); }
    bool isAvailable() const override { return true; }

    virtual QString temporary() const;
    virtual QString documents() const;
    virtual QString downloads() const;
    // Per-user cache folder of the application (created on demand by callers).
    virtual QString cache() const;
    // Per-user data folder of the application.
    virtual QString appData() const;
    // Where the user's desktop entries go ("~/.local/share/applications").
    virtual QString applications() const;
    // Every folder the desktop reads desktop entries from, the user's first
    // (applications() and the applications folders of XDG_DATA_DIRS).
    virtual QStringList applicationSearchDirs() const;
};

} // namespace kestrum::platform
