#include "pages/knowledge/approve_suggestions_state.h"

#include "core/container.h"
#include "generated/l10n.h"
#include "pages/knowledge/analyze_actions.h"
#include "pages/knowledge/knowledge_outcome.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

using knowledge_outcome::outcomeOf;

ApproveSuggestionsState::ApproveSuggestionsState(QObject *parent)
    : core::Notifier<ApproveSuggestionsUIModel>(core::Scope::Workspace,
                                                       ApproveSuggestionsUIModel::getDefault(), parent)
{
}

ApproveSuggestionsState::ApproveSuggestionsState(core::Container &container, QObject *parent)
    : core::Notifier<ApproveSuggestionsUIModel>(container, core::Scope::Workspace,
                                                       ApproveSuggestionsUIModel::getDefault(), parent)
{
}

void ApproveSuggestionsState::setAnalysisId(const QString &id)
{
    update([&](ApproveSuggestionsUIModel &next) { next.analysisId = id; });
}

void ApproveSuggestionsState::setExactOpenCount(int count)
{
    update([&](ApproveSuggestionsUIModel &next) { next.exactOpenCount = count; });
}

void ApproveSuggestionsState::setOpenClusterCount(int count)
{
    update([&](ApproveSuggestionsUIModel &next) { next.openClusterCount = count; });
}

QString ApproveSuggestionsState::subtitle() const
{
    return S::current().analyze_approve_subtitle(targetCount());
}

void ApproveSuggestionsState::begin(const QString &analysisId, int exactOpenCount, int openClusterCount)
{
    const int opening = state().opening + 1;
    setState({.analysisId = analysisId,
              .exactOpenCount = exactOpenCount,
              .openClusterCount = openClusterCount,
              .exactOnly = std::nullopt,
              .isSubmitting = false,
              .opening = opening});
}

void ApproveSuggestionsState::end()
{
    update([](ApproveSuggestionsUIModel &next) {
        ++next.opening;
        next.isSubmitting = false;
    });
}

void ApproveSuggestionsState::toggleExactOnly()
{
    if (state().isSubmitting)
        return;
    const bool flipped = !approveExactOnly();
    update([&](ApproveSuggestionsUIModel &next) { next.exactOnly = flipped; });
}

void ApproveSuggestionsState::approveAll()
{
    if (state().analysisId.isEmpty() || state().isSubmitting || !container())
        return;
    run(send(), [] {});
}

QCoro::Task<void> ApproveSuggestionsState::send()
{
    core::Container &container = *this->container();
    QList<models::ClusterKind> kinds;
    if (approveExactOnly())
        kinds.append(models::ClusterKind::exact);
    const QString analysisId = state().analysisId;
    const int opening = state().opening;
    update([](ApproveSuggestionsUIModel &next) { next.isSubmitting = true; });
    const auto answer
        = co_await guarded(core::acrossResets, outcomeOf(container.get<AnalyzeActions>().bulkApprove(analysisId, kinds)));
    if (!answer || state().opening != opening)
        co_return;
    ToastHelper &toasts = container.get<ToastHelper>();
    if (!answer->failure) {
        toasts.showSuccess(S::current().analyze_approve_success(answer->value->resolvedClusters, answer->value->deletedFiles));
        Q_EMIT approved();
        co_return;
    }
    QString text;
    try {
        std::rethrow_exception(answer->failure);
    } catch (const core::ShownFailure &shown) {
        text = shown.shownText();
    } catch (const std::exception &error) {
        text = QString::fromUtf8(error.what());
    } catch (...) {
    }
    text.remove(QStringLiteral("Exception: "));
    toasts.showError(text.isEmpty() ? S::current().analyze_approve_failed() : text);
    update([](ApproveSuggestionsUIModel &next) { next.isSubmitting = false; });
}

} // namespace kestrum
