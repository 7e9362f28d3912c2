#pragma once

// The one way into the desktop file preview: the chat, the cited sources,
// the exported files and the drive ask here, and the preview dialog that
// the desktop shell holds opens. Held by the container.

#include "core/container.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::preview {

class FilePreviewLauncher : public QObject {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(FilePreviewLauncher)

public:
    explicit FilePreviewLauncher(core::Container &container);
    ~FilePreviewLauncher() override;

    // A file by name and address (a web address or a storage path), with
    // the ready slide images of an exported presentation if any.
    Q_INVOKABLE void showFile(const QString &fileName, const QString &fileUrl,
                              const QStringList &slides = QStringList());
    // A knowledge item of the drive: its document, name and (when known)
    // address, processing status and whether the AI may use it. Without an
    // address the preview asks the service for one.
    Q_INVOKABLE void previewKnowledgeItem(const QString &documentId, const QString &fileName,
                                          const QString &fileUrl = QString(),
                                          const QString &documentStatus = QString(), bool ragFlag = true,
                                          qint64 listedBytes = 0);

Q_SIGNALS:
    // For the dialog: the keys of FilePreviewDialogState::open.
    void previewRequested(const QVariantMap &request);
};

} // namespace kestrum::preview
