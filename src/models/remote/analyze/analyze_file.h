#pragma once

// One file of a duplicate group.

#include "core/json_fwd.h"
#include "models/remote/analyze/analyze_enums.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct AnalyzeFile {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString displayName READ displayName)
    Q_PROPERTY(QString mimeType READ mimeTypeText)
    Q_PROPERTY(QVariant fileSize READ fileSizeValue)
    Q_PROPERTY(QString locationText READ locationText)
    Q_PROPERTY(bool isSuggestedKeep READ isSuggestedKeep)
    Q_PROPERTY(bool needsReview READ needsReview)
    Q_PROPERTY(bool pendingHash READ isPendingHash)
    Q_PROPERTY(QString sourceType READ sourceTypeText)
    Q_PROPERTY(QString status READ statusText)
    Q_PROPERTY(bool ragFlag MEMBER ragFlag)
    Q_PROPERTY(QString memo READ memoText)
    Q_PROPERTY(QString fileUrl READ fileUrlText)
    Q_PROPERTY(QString formatUpdatedAt READ formatUpdatedAt)
    Q_PROPERTY(bool isPreviewable READ isPreviewable)

public:
    QString id;
    QString name;
    std::optional<QString> originalFilename;
    std::optional<QString> title;
    std::optional<qint64> fileSize; // bytes
    std::optional<QString> mimeType;
    QStringList location; // folder names, outermost first; never null
    std::optional<DuplicateSuggestion> suggestion;
    std::optional<ReviewStatus> reviewStatus;
    std::optional<bool> pendingHash; // the content hash is still being computed
    std::optional<QString> sourceType; // "canvas" marks a canvas document
    std::optional<QString> status; // the document's processing status
    bool ragFlag = true; // the flag when sent as a boolean, true otherwise
    std::optional<QString> memo; // a note on the processing status
    std::optional<QString> extUpdatedAt; // date texts, any value kept as text
    std::optional<QString> updatedAt;
    std::optional<QString> createdAt;
    std::optional<QString> fileUrl; // the address of the preview

    static AnalyzeFile fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const AnalyzeFile &) const = default;

    // The first of originalFilename, title and name that is not empty.
    QString displayName() const;
    // The first of extUpdatedAt, updatedAt and createdAt that parses as an ISO
    // 8601 date or date-time, as "MMM d, yyyy" in the interface language (no
    // change of time zone); "—" when none does.
    QString formatUpdatedAt() const;
    // Not a canvas, and a file kind the preview can show.
    bool isPreviewable() const;
    // Marked for review, or without a review state and suggested for review.
    bool needsReview() const;
    bool isSuggestedKeep() const { return suggestion == DuplicateSuggestion::keep; }
    // The folders joined by " / ".
    QString locationText() const { return location.join(QStringLiteral(" / ")); }

    QString mimeTypeText() const { return mimeType.value_or(QString()); }
    QVariant fileSizeValue() const { return fileSize ? QVariant(*fileSize) : QVariant(); }
    bool isPendingHash() const { return pendingHash.value_or(false); }
    QString sourceTypeText() const { return sourceType.value_or(QString()); }
    QString statusText() const { return status.value_or(QString()); }
    QString memoText() const { return memo.value_or(QString()); }
    QString fileUrlText() const { return fileUrl.value_or(QString()); }
};

} // namespace kestrum::models
