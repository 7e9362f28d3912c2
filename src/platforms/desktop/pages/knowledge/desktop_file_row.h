#pragma once

// One row of the drive's file table as drawn: the kind icon, the owner, the
// dates and sizes as text.

#include "models/remote/knowledge_response/list_knowledge_response.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct DesktopFileRowLook {
    Q_GADGET
    QML_VALUE_TYPE(desktopFileRowLook)
    Q_PROPERTY(QString iconPath MEMBER iconPath CONSTANT)
    Q_PROPERTY(QString ownerName MEMBER ownerName CONSTANT)
    Q_PROPERTY(QString ownerInitial MEMBER ownerInitial CONSTANT)
    Q_PROPERTY(QString ownerAvatar MEMBER ownerAvatar CONSTANT)
    Q_PROPERTY(QString updatedText MEMBER updatedText CONSTANT)
    Q_PROPERTY(QString sizeText MEMBER sizeText CONSTANT)
    Q_PROPERTY(bool needsReview MEMBER needsReview CONSTANT)
    Q_PROPERTY(QString tipKind MEMBER tipKind CONSTANT)
    Q_PROPERTY(QString tipTitle MEMBER tipTitle CONSTANT)
    Q_PROPERTY(QString tipLabel MEMBER tipLabel CONSTANT)
    Q_PROPERTY(QString tipBody MEMBER tipBody CONSTANT)
    Q_PROPERTY(bool canRetry MEMBER canRetry CONSTANT)
    Q_PROPERTY(bool hasTags MEMBER hasTags CONSTANT)
public:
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
    bool hasTags = false; // the tag icon after the name

    bool operator==(const DesktopFileRowLook &) const = default;

    static DesktopFileRowLook of(const models::KnowledgeDataResponse &item, const QString &currentUserId,
                                 const QDateTime &now);
};

} // namespace kestrum
