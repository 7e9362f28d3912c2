#pragma once

// How a kind of duplicate group is presented: label, description and the
// colours of its badge, in the interface language of the moment.

#include "models/remote/analyze/analyze_enums.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <optional>

namespace kestrum::models {

struct ClusterKindMeta {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QColor foreground MEMBER foreground)
    Q_PROPERTY(QColor background MEMBER background)
    Q_PROPERTY(QColor border MEMBER border)

public:
    QString label;
    QString description;
    QColor foreground; // the label text and its icon
    QColor background; // the badge fill
    QColor border; // the badge border

    bool operator==(const ClusterKindMeta &) const = default;
};

// Each kind's presentation, built anew from the current texts on every call.
std::map<ClusterKind, ClusterKindMeta> kindMeta();
// A group whose content hashes are still being verified.
ClusterKindMeta verifyingKindMeta();
// The verifying presentation for a group with pending hashes that is not
// known to hold identical files; otherwise its kind's. A group of unknown
// kind is presented with the weakest claim ("Likely versions"), never as
// identical files.
ClusterKindMeta clusterKindMetaFor(std::optional<ClusterKind> kind, bool hasPendingHashes = false);

} // namespace kestrum::models
