#pragma once

// One row of the drive's file table as drawn: the kind icon, the owner, the
// dates and sizes as text; and the text shown on a disabled "Build AI
// Knowledge" entry of an item's menu.

#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace kestrum {

struct DesktopFileRowLook {
    QString iconPath;
    QString ownerName; // the owner's name, " (you)" added for the signed-in person
    QString ownerInitial; // "U" without a name
    QString ownerAvatar; // empty: the initial is drawn
    QString updatedText;
    QString sizeText; // "—" for a folder
    bool needsReview = false; // files only
    // The hover card of the status badge: "failed", "unsupported", "aiReady"
    // or empty (no card); its heading, label and the text of its box.
    QString tipKind;
    QString tipTitle;
    QString tipLabel;
    QString tipBody;
    bool canRetry = false; // a failed file's retry button beside its badge

    static DesktopFileRowLook of(const models::KnowledgeDataResponse &item, const QString &currentUserId,
                                 const QDateTime &now);
    QVariantMap toMap() const;
};

namespace desktop_file_row {

// Whether the person may send the item to the AI build: a folder by owning
// it or holding an "editor" entry on it, a file by the build rules.
bool canBuildKnowledge(const models::KnowledgeDataResponse &item, bool isOwner);

// The text of a disabled "Build AI Knowledge" entry, first rule that holds.
QString buildKnowledgeReason(const models::KnowledgeDataResponse &item, bool isOwner);

} // namespace desktop_file_row

} // namespace kestrum
