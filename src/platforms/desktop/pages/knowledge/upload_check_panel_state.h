#pragma once

// The drive's small floating panel that follows the duplicate check of the
// last finished upload batch: "checking" while it runs, then how many new
// uploads may already exist (with Review) or that there are none. Dismiss
// lets the held build go on and puts the panel away; Review opens the
// batch's report, which lets the build go on when it closes. Moving to
// another place of the main frame puts the panel away (holds stay).

#include "core/container.h"
#include "pages/knowledge/upload_duplicate_check_notifier.h"

#include <QObject>
#include <qqmlintegration.h>

namespace kestrum {

class UploadCheckPanelState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(UploadCheckPanelState)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool checking READ checking NOTIFY changed)
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(bool clean READ clean NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString hintText READ hintText NOTIFY changed)
    Q_PROPERTY(QString reviewText READ reviewText NOTIFY changed)
    Q_PROPERTY(QString dismissTip READ dismissTip NOTIFY changed)
public:
    explicit UploadCheckPanelState(core::Container &container);

    bool shown() const { return check().status != UploadCheckStatus::idle; }
    bool checking() const { return check().status == UploadCheckStatus::checking; }
    bool found() const { return check().status == UploadCheckStatus::done && !check().flaggedDocumentIds.isEmpty(); }
    bool clean() const { return check().status == UploadCheckStatus::done && check().flaggedDocumentIds.isEmpty(); }
    QString text() const;
    QString hintText() const;
    QString reviewText() const;
    QString dismissTip() const;

    // The dismiss button: the held uploads are built, the panel goes.
    Q_INVOKABLE void dismiss();
    // Review: the report of the batch opens.
    Q_INVOKABLE void review();
    // The report's "Continue building AI knowledge anyway" (and its own
    // release once no duplicate of the new uploads is left open).
    Q_INVOKABLE void continueBuilding();
    // A report has closed: the check of `batchId` (a batch's report) ends.
    Q_INVOKABLE void reportClosed(const QString &batchId);

Q_SIGNALS:
    void changed();
    void reviewRequested(const QString &batchId);

private:
    const UploadCheckState &check() const { return m_notifier.state(); }

    UploadDuplicateCheckNotifier &m_notifier;
};

} // namespace kestrum
