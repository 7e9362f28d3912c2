#pragma once

// One row of the drive's file table as drawn: the kind icon, the owner, the
// dates and sizes as text.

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

} // namespace kestrum
