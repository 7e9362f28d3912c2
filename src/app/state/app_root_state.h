#pragma once

#include "core/container.h"
#include "os/shared_content_intake.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace kestrum {

// What the root view keeps for the whole run: the reaction to a workspace
// switch and the intake of files and web addresses shared by other programs.
class AppRootState : public QObject {
    Q_OBJECT
public:
    explicit AppRootState(core::Container &container);
    ~AppRootState() override;

    // Installs the workspace-switch hook, listens for shared items and takes
    // those shared at launch. Once.
    void initState();

    // The workspace-switch hook: everything of the old workspace is reset,
    // and the workspace epoch grows by one.
    void onWorkspaceChanged();

    // Sorts a delivery into the shared files and the shared text. An item is
    // a file unless it is a web address whose end does not look like a file
    // name; then it is the text (the last one wins). Videos are dropped.
    void processSharedContent(const QList<platform::SharedItem> &items);
    // Whether `value` ends, in any case, with one of the video extensions.
    static bool isVideoFile(const QString &value);
    static const QStringList &videoExtensions();

private:
    void receive(const char *source, const QList<platform::SharedItem> &items);

    core::Container &m_container;
    QPointer<platform::SharedContentIntake> m_intake;
    QMetaObject::Connection m_subscription;
    bool m_initialized = false;
};

} // namespace kestrum
