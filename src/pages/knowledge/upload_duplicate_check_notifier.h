#pragma once

// The duplicate check of finished upload batches: each batch is analysed
// against what the drive already holds, and the uploads the analysis flags
// are held back from the automatic AI-knowledge build until someone
// releases them (the person dismisses the result, continues from the
// report, or leaves it). Each batch keeps its own hold: a later batch's
// check never releases, replaces or drops an earlier one, and a check that
// fails or is cancelled never counts as "no duplicates": its uploads are
// not built automatically. Each check has its own run (closing a report
// never ends it). A workspace switch or sign-out ends every check and drops
// every hold without building.

#include "core/notifier.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

namespace kestrum {

class AnalyzeRunHandle;

enum class UploadCheckStatus { idle, checking, done };

// What the check panel shows: the check of `batchId`, and on a result the
// flagged uploads still held (of this batch and of earlier ones not yet
// released).
struct UploadCheckState {
    UploadCheckStatus status = UploadCheckStatus::idle;
    QString batchId;
    QStringList flaggedDocumentIds;

    static UploadCheckState getDefault() { return {}; }
    bool operator==(const UploadCheckState &) const = default;
};

class UploadDuplicateCheckNotifier : public core::Notifier<UploadCheckState> {
    Q_OBJECT
public:
    // Receives the held document ids when a hold is released.
    using Release = std::function<void(const QStringList &documentIds)>;
    // Where one uploaded document stands for the automatic build.
    enum class Verdict {
        unchecked, // no check covers it: nothing to wait for
        checking, // its batch's check runs
        clear, // checked, not flagged
        held, // flagged and held
        released, // flagged, and its hold went to the release callback
        unknown, // its batch's check failed or was cancelled
    };

    explicit UploadDuplicateCheckNotifier(core::Container &container);
    ~UploadDuplicateCheckNotifier() override;

    // Checks the batch `batchId` of the uploaded `documentIds`; `onRelease`
    // is this batch's release. Nothing happens for an empty batch id or no
    // documents. Shows "checking" for this batch at once.
    void start(const QString &batchId, const QStringList &documentIds, Release onRelease);
    Verdict verdictOf(const QString &documentId) const;

    // Hands every hold not yet released to its batch's release callback,
    // once per hold.
    void releaseHold();
    // Back to idle; the holds stay.
    void reset();
    // releaseHold, then idle.
    void dismiss();

Q_SIGNALS:
    // A batch's check has its answer (or failed).
    void checkSettled(const QString &batchId);

protected:
    void onReset() override;

private:
    struct Check;
    QCoro::Task<void> check(quint64 serial, QString batchId);
    Check *checkOf(quint64 serial);
    QStringList heldIds() const;

    core::Container &m_container;
    QList<std::shared_ptr<Check>> m_checks; // in start order
    quint64 m_serial = 0;
};

} // namespace kestrum
