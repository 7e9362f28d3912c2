#pragma once

// The documents that still wait for a duplicate decision: every file of the
// first 100 open groups that needs review. Read when first asked for and
// kept until something changes the groups (a decision, or files trashed or
// restored elsewhere), which reads it again.

#include "core/notifier.h"
#include "models/remote/analyze/duplicate_cluster.h"
#include "services/apis/analyze/analyze_api.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

namespace kestrum {

struct NeedsReviewDocIdsState {
    std::optional<QSet<QString>> ids; // none while loading or after a failure
    std::optional<QString> error;

    static NeedsReviewDocIdsState getDefault() { return {}; }
    bool operator==(const NeedsReviewDocIdsState &) const = default;
};

class NeedsReviewDocIdsNotifier : public core::Notifier<NeedsReviewDocIdsState> {
    Q_OBJECT
public:
    static constexpr int kTake = 100;

    explicit NeedsReviewDocIdsNotifier(core::Container &container);
    ~NeedsReviewDocIdsNotifier() override;

    // The files of `clusters` that need review; files without an id are left out.
    static QSet<QString> idsOf(const QList<models::DuplicateCluster> &clusters);

    bool contains(const QString &documentId) const { return state().ids && state().ids->contains(documentId); }

    // Drops the set and reads it again.
    void invalidate();

private:
    QCoro::Task<void> load();

    api::AnalyzeApi m_api;
    core::Lane m_load;
};

// After files left or came back to the drive outside the duplicate review
// (trashed, restored, removed from a shared list): brings the open-group
// count up to date, reads the needs-review set again and drops the loaded
// duplicate-group lists, which load afresh, so nothing shows a file that is
// gone.
void invalidateAnalyzeCachesAfterExternalTrash(core::Container &container);

// After a decision on groups in the review: the count and the needs-review set.
void refreshAfterDecision(core::Container &container);

} // namespace kestrum
