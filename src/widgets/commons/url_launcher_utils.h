#pragma once

#include "core/container.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// Opens a link in the system browser for the controls that carry one (a
// help link, a store page, a connector's site).
class UrlLauncherUtils : public QObject {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(UrlLauncherUtils)
public:
    explicit UrlLauncherUtils(core::Container &container);

    // Parses `text` as an address and opens it when the desktop can: only
    // http, https and mailto links are opened. False when nothing was
    // opened; an unusable text is logged as "Error launching URL: …".
    Q_INVOKABLE bool launchURL(const QString &text);

private:
    core::Container &m_container;
};

} // namespace kestrum
