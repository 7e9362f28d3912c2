#pragma once

// One group of files that duplicate each other.

#include "core/json_fwd.h"
#include "models/remote/analyze/analyze_enums.h"
#include "models/remote/analyze/analyze_file.h"

#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct DuplicateCluster {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(bool isOpen READ isOpen)
    Q_PROPERTY(QVariantList files READ fileValues)
    Q_PROPERTY(QString suggestedKeeperId READ suggestedKeeperId)
    Q_PROPERTY(qint64 wastedBytes MEMBER wastedBytes)
    Q_PROPERTY(qint64 fileCount READ effectiveFileCount)
    Q_PROPERTY(qint64 liveFileCount READ effectiveLiveFileCount)
    Q_PROPERTY(qint64 truncatedCount READ truncated)
    Q_PROPERTY(bool isStale READ stale)
    Q_PROPERTY(bool hasPendingHashes READ pendingHashes)

public:
    QString id;
    // None when the service sent no kind or one we do not know: such a group
    // is never taken for a group of identical files.
    std::optional<ClusterKind> kind;
    std::optional<ClusterStatus> status; // none when not sent or unknown; read as open
    QList<AnalyzeFile> files; // elements that are not objects are left out
    QString keeperId; // the service's suggested file to keep
    qint64 wastedBytes = 0; // bytes the redundant copies take
    std::optional<qint64> fileCount;
    std::optional<qint64> truncatedCount; // flagged files not listed in files
    std::optional<qint64> liveFileCount; // files still in the drive
    std::optional<bool> isStale; // files were removed since the group was formed
    std::optional<bool> hasPendingHashes;

    static DuplicateCluster fromJson(const json::Value &object, const json::Path &at = json::Path());
    bool operator==(const DuplicateCluster &) const = default;

    // Open, or without a known status.
    bool isOpen() const { return !status || *status == ClusterStatus::open; }
    // The first file suggested to keep, else the service's keeperId.
    QString suggestedKeeperId() const;
    qint64 effectiveFileCount() const { return fileCount.value_or(files.size()); }
    qint64 effectiveLiveFileCount() const { return liveFileCount.value_or(files.size()); }

    QString kindText() const { return kind ? analyze::wireText(*kind) : QString(); }
    qint64 truncated() const { return truncatedCount.value_or(0); }
    bool stale() const { return isStale.value_or(false); }
    bool pendingHashes() const { return hasPendingHashes.value_or(false); }
    QVariantList fileValues() const;
};

} // namespace kestrum::models
