#pragma once

// What the drive's processing views keep of their own over the shared
// processing state (RagProgressNotifier, whose requests RagProgressPolling
// starts): the full view's selection of
// failed files and its retry, and the floating card's folding and closing.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

class RagProgressNotifier;
class RagProgressPolling;

struct RagProgressViewModel {
    QStringList selectedFailedIds; // in the order they were chosen
    bool retrying = false;
    // The retry button's label, frozen while a retry started here runs.
    std::optional<QString> retryLabel;

    static RagProgressViewModel getDefault() { return {}; }
    bool operator==(const RagProgressViewModel &) const = default;
};

// The "RAG Progress" section's own state: failed rows are selected by a
// tap, the header button sends the selection (or every loaded failed file)
// back into the queue, and a failed row's card retries that file alone.
// Texts are fixed English. Lives as long as the view.
#ifdef Q_MOC_RUN
class RagProgressViewState : public kestrum::core::NotifierBase {
#else
class RagProgressViewState : public core::Notifier<RagProgressViewModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList selectedIds READ selectedIds NOTIFY stateChanged)
    Q_PROPERTY(bool retrying READ retrying NOTIFY stateChanged)
    Q_PROPERTY(QString retryButtonLabel READ retryButtonLabel NOTIFY stateChanged)
    Q_PROPERTY(bool allSelected READ allSelected NOTIFY stateChanged)
    Q_PROPERTY(QString selectAllLabel READ selectAllLabel NOTIFY stateChanged)
public:
    static QString retryLabelFor(bool selection, int count);
    // The header button's text: the frozen label while retrying, else by
    // the selection or the server's count of failed files.
    static QString buttonLabel(const RagProgressViewModel &model, int failedCount);

    explicit RagProgressViewState(QObject *parent = nullptr);
    explicit RagProgressViewState(core::Container &container);

    QStringList selectedIds() const { return state().selectedFailedIds; }
    bool retrying() const { return state().retrying; }
    QString retryButtonLabel() const;
    // Some failed files are loaded and every one of them is chosen.
    bool allSelected() const;
    QString selectAllLabel() const;

    // Whether `id` is in `selection` (the view passes `selectedIds`, so that
    // its binding follows the choice).
    Q_INVOKABLE static bool isSelected(const QString &id, const QStringList &selection) { return selection.contains(id); }
    Q_INVOKABLE void toggle(const QString &id);
    Q_INVOKABLE void toggleSelectAll();
    // The header button: the chosen files, else every loaded failed file.
    Q_INVOKABLE void retryHeader();
    // A failed row's card: that file alone.
    Q_INVOKABLE void retryOne(const QString &id);
    // A double click on a failed row: its preview (a canvas opens none).
    Q_INVOKABLE void openPreview(const QString &documentId, const QString &fileName, bool isCanvas);

protected:
    void started() override;

private:
    RagProgressNotifier *progress() const;
    void retryBulk(const QStringList &ids);

    RagProgressNotifier *m_progress = nullptr;
    RagProgressPolling *m_polling = nullptr;
};

struct RagFloatingStatusModel {
    bool expanded = false;
    bool dismissed = false;
    bool pollingEnsured = false; // for the current active period

    static RagFloatingStatusModel getDefault() { return {}; }
    bool operator==(const RagFloatingStatusModel &) const = default;
};

// The small card over the drive while files are processed or queued: the
// two counts, an unfolding list, refresh, close (until the next active
// period) and a way to the full view. It also makes sure the processing
// state is polled once in each active period, even while it is hidden.
#ifdef Q_MOC_RUN
class RagFloatingStatusState : public kestrum::core::NotifierBase {
#else
class RagFloatingStatusState : public core::Notifier<RagFloatingStatusModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // True while the full view is the drive's section: the card draws nothing.
    Q_PROPERTY(bool hidden READ hidden WRITE setHidden NOTIFY stateChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY stateChanged)
    Q_PROPERTY(bool expanded READ expanded NOTIFY stateChanged)
    Q_PROPERTY(QString countsText READ countsText NOTIFY stateChanged)
public:
    explicit RagFloatingStatusState(QObject *parent = nullptr);
    explicit RagFloatingStatusState(core::Container &container);

    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden);
    bool shown() const;
    bool expanded() const { return state().expanded; }
    QString countsText() const;

    Q_INVOKABLE void toggleExpanded();
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void refresh();

protected:
    void started() override;

private:
    void progressChanged();

    RagProgressNotifier *m_progress = nullptr;
    RagProgressPolling *m_polling = nullptr;
    bool m_hidden = false;
};

} // namespace kestrum
