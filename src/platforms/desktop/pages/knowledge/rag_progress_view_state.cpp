/*
 * Two state holders listen to the same RagProgressNotifier and combine what it reports with
 * choices made in their own views. Both are wired up by started(), which takes the shared notifier
 * and the polling object from the container; until then the pointers are null and the getters give
 * neutral answers. The first keeps a selection of failed ids and hands retries to the polling
 * object, one at a time. The second decides whether the card shows and has polling ensured once
 * per active period. Progress changes arrive as signals and are passed on as stateChanged.
 */
#include "platforms/desktop/pages/knowledge/rag_progress_view_state.h"

#include "core/container.h"
#include "pages/knowledge/rag_progress_notifier.h"
#include "pages/knowledge/rag_progress_polling.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

QString RagProgressViewState::retryLabelFor(bool selection, int count)
{
    return (selection ? QStringLiteral("Retry selected (") : QStringLiteral("Retry all (")) + QString::number(count)
        + QLatin1Char(')');
}

// With 2 of 5 failed files chosen this gives "Retry selected (2)", with none chosen "Retry all
// (5)". While a retry runs the stored label wins, so a poll that changes the failed count does not
// alter the button's text.
QString RagProgressViewState::buttonLabel(const RagProgressViewModel &model, int failedCount)
{
    if (model.retrying && model.retryLabel)
        return *model.retryLabel;
    if (!model.selectedFailedIds.isEmpty())
        return retryLabelFor(true, int(model.selectedFailedIds.size()));
    return retryLabelFor(false, failedCount);
}

RagProgressViewState::RagProgressViewState(QObject *parent)
    : core::Notifier<RagProgressViewModel>(core::Scope::Workspace, RagProgressViewModel::getDefault(), parent)
{
}

RagProgressViewState::RagProgressViewState(core::Container &container)
    : core::Notifier<RagProgressViewModel>(container, core::Scope::Workspace)
{
    started();
}

void RagProgressViewState::started()
{
    // A set m_progress means the links are already made, so a second call does not connect the
    // signals twice. Without a container there is nothing to link to yet.
    if (m_progress || !container())
        return;
    m_progress = &container()->get<RagProgressNotifier>();
    m_polling = &container()->get<RagProgressPolling>();
    // The labels and the select-all mark follow the failed files as polled.
    connect(m_progress, &RagProgressNotifier::stateChanged, this, &RagProgressViewState::stateChanged);
    Q_EMIT stateChanged(); // the view's bindings were made before the state knew the files
}

RagProgressNotifier *RagProgressViewState::progress() const
{
    return m_progress;
}

QString RagProgressViewState::retryButtonLabel() const
{
    return buttonLabel(state(), m_progress ? m_progress->failedCount() : 0);
}

bool RagProgressViewState::allSelected() const
{
    // With no failed files loaded the answer is false; the loop below would otherwise call an
    // empty list fully selected and the label would read "Deselect all".
    if (!m_progress || m_progress->state().failed.isEmpty())
        return false;
    const QStringList &chosen = state().selectedFailedIds;
    // Looks for loaded files that are not chosen, so chosen ids that have left the failed list do
    // not matter.
    for (const auto &item : m_progress->state().failed) {
        if (!chosen.contains(item.id))
            return false;
    }
    return true;
}

QString RagProgressViewState::selectAllLabel() const
{
    return allSelected() ? QStringLiteral("Deselect all") : QStringLiteral("Select all");
}

void RagProgressViewState::toggle(const QString &id)
{
    update([&](RagProgressViewModel &next) {
        // removeOne reports whether the id was there, so one call both tests and deselects; a
        // newly chosen id goes to the end.
        if (!next.selectedFailedIds.removeOne(id))
            next.selectedFailedIds.append(id);
    });
}

void RagProgressViewState::toggleSelectAll()
{
    if (allSelected()) {
        update([](RagProgressViewModel &next) { next.selectedFailedIds.clear(); });
        return;
    }
    if (!m_progress)
        return;
    // Adds just the missing ids, which keeps the earlier order and makes no duplicates: with c
    // chosen and a, b, c failed the result is c, a, b.
    update([&](RagProgressViewModel &next) {
        for (const auto &item : m_progress->state().failed) {
            if (!next.selectedFailedIds.contains(item.id))
                next.selectedFailedIds.append(item.id);
        }
    });
}

void RagProgressViewState::retryHeader()
{
    if (!state().selectedFailedIds.isEmpty()) {
        retryBulk(state().selectedFailedIds);
        return;
    }
    if (!m_progress)
        return;
    QStringList ids;
    for (const auto &item : m_progress->state().failed)
        ids.append(item.id);
    retryBulk(ids);
}

void RagProgressViewState::retryOne(const QString &id)
{
    retryBulk({id});
}

void RagProgressViewState::openPreview(const QString &documentId, const QString &fileName, bool isCanvas)
{
    if (isCanvas || documentId.isEmpty() || !container())
        return;
    // The preview asks the service for the file's address itself.
    container()->get<preview::FilePreviewLauncher>().previewKnowledgeItem(documentId, fileName);
}

void RagProgressViewState::retryBulk(const QStringList &ids)
{
    // One retry at a time: a second press while one runs is dropped, not queued.
    if (ids.isEmpty() || state().retrying || !m_progress)
        return;
    // Taken now because the callback still reports the number after it has cleared the selection.
    const int count = int(ids.size());
    update([&](RagProgressViewModel &next) {
        next.retryLabel = retryLabelFor(!next.selectedFailedIds.isEmpty(), count);
        next.retrying = true;
    });
    // Success or failure, the button is released and the selection dropped before the toast is
    // shown, so a missing container costs just the message.
    m_polling->retry(*this, ids, [this, count](bool succeeded) {
        update([](RagProgressViewModel &next) {
            next.retrying = false;
            next.retryLabel.reset();
            next.selectedFailedIds.clear();
        });
        if (!container())
            return;
        auto &toasts = container()->get<ToastHelper>();
        if (succeeded)
            toasts.showSuccess(QString::number(count) + QStringLiteral(" file(s) re-queued"));
        else
            toasts.showError(QStringLiteral("Some files could not be re-queued"));
    });
}

RagFloatingStatusState::RagFloatingStatusState(QObject *parent)
    : core::Notifier<RagFloatingStatusModel>(core::Scope::Workspace, RagFloatingStatusModel::getDefault(), parent)
{
}

RagFloatingStatusState::RagFloatingStatusState(core::Container &container)
    : core::Notifier<RagFloatingStatusModel>(container, core::Scope::Workspace)
{
    started();
}

void RagFloatingStatusState::started()
{
    // The same single wiring as in the other class: a repeated call must not connect
    // progressChanged twice.
    if (m_progress || !container())
        return;
    m_progress = &container()->get<RagProgressNotifier>();
    m_polling = &container()->get<RagProgressPolling>();
    connect(m_progress, &RagProgressNotifier::stateChanged, this, &RagFloatingStatusState::progressChanged);
    // An active period that began before the connection sends no signal for it, so the current
    // state is read once by hand.
    progressChanged();
}

void RagFloatingStatusState::progressChanged()
{
    const bool active = m_progress && m_progress->state().isActive();
    // The flag is raised before the call is queued, so further changes in the same period do not
    // queue another. Going idle, active, active, idle, active queues two calls in all.
    if (active && !state().pollingEnsured) {
        // Once at the start of each active period, after the current change
        // has settled (while hidden too: the card keeps the poll alive).
        update([](RagFloatingStatusModel &next) { next.pollingEnsured = true; });
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Checked again because the work may have ended between queueing and running. As
                // `this` is the call's context object, Qt drops the call if the card is destroyed
                // first.
                if (m_progress && m_progress->state().isActive())
                    m_polling->ensurePolling();
            },
            Qt::QueuedConnection);
    } else if (!active) {
        // A closed card comes back with the next active period.
        update([](RagFloatingStatusModel &next) {
            next.pollingEnsured = false;
            next.dismissed = false;
        });
    }
    // Sent even when the model stayed the same: shown() and countsText() read the shared notifier
    // directly, and their bindings would not follow it otherwise.
    Q_EMIT stateChanged();
}

void RagFloatingStatusState::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    // The flag lies outside the notifier's model, so update() does not cover it and the signal has
    // to be sent by hand.
    m_hidden = hidden;
    Q_EMIT stateChanged();
}

bool RagFloatingStatusState::shown() const
{
    return !m_hidden && !state().dismissed && m_progress && m_progress->state().isActive();
}

QString RagFloatingStatusState::countsText() const
{
    if (!m_progress)
        return QString();
    return QString::number(m_progress->processingCount()) + QStringLiteral(" Processing · ")
        + QString::number(m_progress->inQueueCount()) + QStringLiteral(" In Queue");
}

void RagFloatingStatusState::toggleExpanded()
{
    update([](RagFloatingStatusModel &next) { next.expanded = !next.expanded; });
}

void RagFloatingStatusState::dismiss()
{
    update([](RagFloatingStatusModel &next) { next.dismissed = true; });
}

void RagFloatingStatusState::refresh()
{
    if (m_polling)
        m_polling->refreshCount();
}

} // namespace kestrum
