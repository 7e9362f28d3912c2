#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace kestrum::core {
class Container;
}

namespace kestrum::composer {

// Where an uploaded attachment is stored.
struct StoredAttachment {
    QString path;
    QString url;
};

// Stores one local file for a chat message. Throws when the file could not
// be stored (no address handed out, the storage refused it, a transport
// failure).
class AttachmentUploader {
public:
    virtual ~AttachmentUploader() = default;
    virtual QCoro::Task<StoredAttachment> upload(QString localPath, QString name) = 0;
};

// The service's way: an upload address for a chat attachment, then the file
// put whole to it.
class ChatAttachmentUploader : public AttachmentUploader {
public:
    explicit ChatAttachmentUploader(core::Container &container);
    QCoro::Task<StoredAttachment> upload(QString localPath, QString name) override;

private:
    core::Container &m_container;
};

} // namespace kestrum::composer
