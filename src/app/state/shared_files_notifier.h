#pragma once

#include "core/container.h"
#include "os/shared_content_intake.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <qqmlintegration.h>

namespace kestrum {

// The files other programs shared into the application, waiting for the
// home screen to take them.
class SharedFilesNotifier : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(SharedFilesNotifier)
    // The file paths, in delivery order.
    Q_PROPERTY(QStringList paths READ paths NOTIFY stateChanged)
public:
    explicit SharedFilesNotifier(core::Container &) {}

    const QList<platform::SharedItem> &state() const { return m_state; }
    // Replaces whatever was held.
    void setState(QList<platform::SharedItem> files);
    QStringList paths() const;

    Q_INVOKABLE void clearSharedFiles();

Q_SIGNALS:
    void stateChanged();

private:
    QList<platform::SharedItem> m_state;
};

} // namespace kestrum
