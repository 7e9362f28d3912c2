#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kestrum::composer {

// One attachment of the next message. Local files are uploaded; knowledge
// files ("drive") and AI-ready files ("ai_ready") are references. `key` is
// the attachment's identity: uploads write back to the attachment with
// their key, never to a position, so a removal is never undone and an
// addition never lost.
struct ComposerAttachment {
    quint64 key = 0;
    QString file;       // local path; empty for references
    bool isImage = false;
    QByteArray bytes;   // the picture's content, local images only
    QString name;
    QString path;       // storage path
    QString url;
    QString sourceType; // "", "drive" or "ai_ready"
    QString documentId; // AI-ready files
    QString knowledgeId; // the knowledge item picked (AI-ready files)
    QString blurhash;
    bool isUploading = false;
    // A file handed over by another program (the command line, a share):
    // attached, and uploaded only once the person sends.
    bool awaitsSend = false;
    // The upload ended without a stored file: the chip stays, marked, and
    // the message cannot go until it is removed.
    bool uploadFailed = false;

    bool isAiReady() const { return sourceType == QLatin1String("ai_ready"); }
    bool isLocal() const { return !file.isEmpty(); }
    bool operator==(const ComposerAttachment &) const = default;
};

// Picture names by extension, in any letter case.
bool isImageName(const QString &name);
// The text after the last "." of a base name; nothing without one.
std::optional<QString> extensionOf(const QString &name);
// The name a file chip shows: the name with ".ext" added unless it ends so.
QString displayFileName(const QString &name, const std::optional<QString> &extension);

} // namespace kestrum::composer
