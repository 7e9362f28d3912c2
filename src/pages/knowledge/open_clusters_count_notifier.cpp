/*
 * Keeps one number current and derives the texts of a badge, a menu button and a review entry from
 * it. The constructor and each timer tick call refresh, which starts load; load publishes the
 * count through update, and the three texts are computed from that state whenever they are read. A
 * failed read sets only the error, so the last known count stays on show.
 */
#include "pages/knowledge/open_clusters_count_notifier.h"

#include "core/clock.h"
#include "generated/l10n.h"
#include "pages/knowledge/knowledge_outcome.h"

namespace kestrum {

using knowledge_outcome::outcomeOf;

OpenClustersCountNotifier::OpenClustersCountNotifier(core::Container &container)
    : core::Notifier<OpenClustersCountState>(core::Scope::Workspace)
    , m_api(container)
    , m_container(container)
{
    refresh();
    startTimer();
}

OpenClustersCountNotifier::~OpenClustersCountNotifier() = default;

void OpenClustersCountNotifier::startTimer()
{
    // Assigning over m_timer destroys the timer it held, so a repeated call leaves one timer
    // ticking, not two.
    m_timer = m_container.clock().createTimer();
    connect(m_timer.get(), &core::ClockTimer::timeout, this, &OpenClustersCountNotifier::refresh);
    m_timer->start(kPollMs);
}

void OpenClustersCountNotifier::onReset()
{
    m_load.take();
    startTimer();
}

QString OpenClustersCountNotifier::badgeText() const
{
    const qint64 count = state().count.value_or(0);
    if (count < 1)
        return QString();
    // 99 still reads "99"; 100 is the first count that becomes "99+".
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

QString OpenClustersCountNotifier::menuButtonName() const
{
    const qint64 count = state().count.value_or(0);
    return count < 1 ? QString() : S::current().analyze_menu_badge_semantics(count);
}

QString OpenClustersCountNotifier::reviewEntryName() const
{
    const qint64 count = state().count.value_or(0);
    return count < 1 ? S::current().analyze_sidebar_review_label() : S::current().analyze_review_row_semantics(count);
}

void OpenClustersCountNotifier::refresh()
{
    run(load(), [] {});
}

QCoro::Task<void> OpenClustersCountNotifier::load()
{
    // A page of one group is enough, because the number is taken from the answer's summary and not
    // from the rows.
    const auto answer
        = co_await guarded(m_load, outcomeOf(m_api.listClusters(models::ClusterStatus::open, 1, std::nullopt, 1)));
    if (!answer)
        co_return;
    if (answer->failure) {
        const QString text = knowledge_outcome::failureText(answer->failure);
        update([&](OpenClustersCountState &next) { next.error = text; });
        co_return;
    }
    const qint64 open = answer->value->summary.openClusters;
    update([&](OpenClustersCountState &next) {
        next.count = open;
        next.error.reset();
    });
}

} // namespace kestrum
