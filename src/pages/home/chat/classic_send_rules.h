#pragma once

// What a prompt of a classic conversation sends: the chat-completion
// request made from the composer's prompt, and the attachment records the
// person's message keeps. Pure rules, shared by every layout that sends
// on the classic path.

#include "models/domain/tool_selected.h"
#include "pages/composer/composer_attachment.h"
#include "services/classic_chat/custom_ai_provider.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kestrum::classic_send {

struct Prompt {
    QString text;
    QList<composer::ComposerAttachment> attachments;
    // The composer's source wire names ("web", "gmail", "google_drive", ...).
    QStringList sources;
    bool webSearch = false;
    std::optional<ToolSelected> tool;
    // A preset template's value (formTemplate), or the template file's
    // storage path (the two template-file tools).
    QString templateValue;
    // The chosen chat model; empty: the consumer's own.
    QString model;
};

struct Send {
    classic_chat::CustomAiProvider::Request request;
    // One per attachment with a storage path, as the message keeps it.
    QList<QVariantMap> records;
    bool isEmpty() const { return request.message.isEmpty() && request.keysToAsk.isEmpty(); }
};

// The record of one attachment: "name", "url", "path", "presignedUrl"
// (null without an address), "documentId" (null without one),
// "sourceType", and "localImageBase64" for a picture whose bytes are held.
QVariantMap attachmentRecord(const composer::ComposerAttachment &file);
// The source's wire text in a chat request: "web_search" for the web and
// every source the classic chat does not know, else its own name.
QString requestSourceText(const QString &source);
Send sendOf(const Prompt &prompt);

} // namespace kestrum::classic_send
