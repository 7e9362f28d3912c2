#pragma once

// The question asked before a picked folder is uploaded: the name of the
// folder about to be made and, inside an open folder, whether it shares its
// parent's access or is private.

#include "core/completion.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

class UploadFolderDialogState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the drive screen")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString folderName READ folderName NOTIFY changed)
    Q_PROPERTY(bool showsPermissions READ showsPermissions NOTIFY changed)
    Q_PROPERTY(bool inherit READ inherit NOTIFY changed)
public:
    // Cancelled: nothing. Uploading: the inherit flag (always false for an
    // upload to the top level).
    using Answer = std::optional<bool>;

    using QObject::QObject;
    ~UploadFolderDialogState() override;

    // Opens the dialog; an open one is cancelled first.
    QCoro::Task<Answer> ask(QString folderName, bool toTopLevel);

    Q_INVOKABLE void chooseInherit(bool inherit);
    Q_INVOKABLE void upload();
    Q_INVOKABLE void cancel();

    bool shown() const { return m_pending.has_value(); }
    QString folderName() const { return m_folderName; }
    bool showsPermissions() const { return !m_toTopLevel; }
    bool inherit() const { return m_inherit; }

Q_SIGNALS:
    void changed();

private:
    void finish(Answer answer);

    std::optional<core::Completion<Answer>> m_pending;
    QString m_folderName;
    bool m_toTopLevel = true;
    bool m_inherit = true;
};

} // namespace kestrum
