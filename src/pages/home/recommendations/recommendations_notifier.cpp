/*
 * Loads recommendations into the notifier's state and turns that state into section lists for QML.
 * The loading methods end in loadRecommendations, which marks the state as loading, awaits the
 * padded request in the lane `m_load`, and then stores the answer or the error text. The invokable
 * methods start that coroutine through run(), for callers that cannot await it. The section
 * getters compute from the current state at each call and keep no copy.
 */
#include "pages/home/recommendations/recommendations_notifier.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"

#include <QPointer>
#include <QCoro/QCoroTask>

#include <exception>

namespace kestrum {

namespace {

using models::RecommendationContentType;

// Awaits the answer and then, success or failure, the rest of the minimum
// time. Reaches nothing of the notifier, which may be gone by then.
QCoro::Task<models::RecommendationsResponse> atLeast(QCoro::Task<models::RecommendationsResponse> request,
                                                     core::Container *container, int minimumMs)
{
    // The clock belongs to the container, which may end while the answer is
    // on its way (the process quits, a test ends).
    const QPointer<core::Container> owner(container);
    core::Clock &clock = container->clock();
    const qint64 startedAt = clock.monotonicMs();
    std::exception_ptr error;
    std::optional<models::RecommendationsResponse> answer;
    try {
        answer.emplace(co_await std::move(request));
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the exception is kept and rethrown
        // after the wait.
        error = std::current_exception();
    }
    // `clock` must not be touched once the container is gone; taking the minimum as elapsed skips
    // both the clock read and the sleep. With a minimum of 400, an answer after 150 ms sleeps 250
    // ms more, one after 600 ms not at all.
    const qint64 elapsed = owner ? clock.monotonicMs() - startedAt : minimumMs;
    if (elapsed < minimumMs)
        co_await clock.sleep(int(minimumMs - elapsed));
    if (error)
        std::rethrow_exception(error);
    co_return std::move(*answer);
}

} // namespace

RecommendationsNotifier::RecommendationsNotifier(QObject *parent)
    : core::Notifier<RecommendationsState>(core::Scope::Workspace, RecommendationsState::getDefault(), parent)
{
}

RecommendationsNotifier::RecommendationsNotifier(core::Container &container, QObject *parent)
    : core::Notifier<RecommendationsState>(container, core::Scope::Workspace, RecommendationsState::getDefault(), parent)
{
}

RecommendationsNotifier::~RecommendationsNotifier() = default;

api::HomeApi &RecommendationsNotifier::api()
{
    // Built at first use, since one constructor takes no container. The container is dereferenced
    // here, so callers check it first, as loadRecommendations does.
    if (!m_api)
        m_api = std::make_unique<api::HomeApi>(*container());
    return *m_api;
}

void RecommendationsNotifier::started()
{
    // QML assigns properties after construction, so the constructor could not yet know this flag.
    if (m_autoLoad)
        reload();
}

QCoro::Task<void> RecommendationsNotifier::loadRecommendations(std::optional<RecommendationContentType> contentType)
{
    if (!container())
        co_return;
    const RecommendationContentType type = contentType.value_or(state().contentType);
    update([&](RecommendationsState &next) {
        next.isLoading = true;
        next.hasError = false;
        next.contentType = type;
        // `data` stays in place until a new answer comes. A reload therefore is not initial and
        // keeps its items on screen, while a retry after a failed first load counts as initial
        // again.
        next.isInitialLoad = !next.data.has_value();
        next.previousData = next.data;
    });
    auto request = atLeast(api().getRecommendations(type), container(), kMinimumLoadMs);
    const auto answer = co_await guarded(m_load, std::move(request), [this](const QString &message) {
        qCDebug(lcState).noquote() << "recommendations failed: " + message;
        update([&](RecommendationsState &next) {
            next.isLoading = false;
            next.hasError = true;
            next.errorMessage = message;
            next.isInitialLoad = false;
        });
    });
    // No answer means a failure, already written by the handler above, or a load that a newer one
    // replaced; in that case the state belongs to the newer load and must stay untouched.
    if (!answer)
        co_return;
    update([&](RecommendationsState &next) {
        next.isLoading = false;
        next.data = *answer;
        next.isInitialLoad = false;
        next.previousData.reset();
    });
}

QCoro::Task<void> RecommendationsNotifier::changeContentType(RecommendationContentType contentType)
{
    // A load sets contentType when it starts, not when it succeeds, so after a failure the failed
    // type still counts as current. Retrying it takes reload or loadTab.
    if (contentType == state().contentType)
        co_return;
    co_await loadRecommendations(contentType);
}

QCoro::Task<void> RecommendationsNotifier::changeContentTypeFromTab(QString tabKey)
{
    // Not a coroutine itself: the key is decoded at once, and only the enum value travels into the
    // task.
    return changeContentType(models::recommendation_content_type::fromTab(tabKey));
}

void RecommendationsNotifier::reload()
{
    run(loadRecommendations(), [] {});
}

void RecommendationsNotifier::selectTab(const QString &tabKey)
{
    run(changeContentTypeFromTab(tabKey), [] {});
}

void RecommendationsNotifier::loadTab(const QString &tabKey)
{
    run(loadRecommendations(models::recommendation_content_type::fromTab(tabKey)), [] {});
}

QList<QPair<QString, QList<HomeFileItem>>> RecommendationsNotifier::shownSections(bool keepEmpty) const
{
    // One `now` serves the whole read, so the relative times of its items agree with each other.
    const QDateTime now = (container() ? container()->clock().now() : QDateTime::currentDateTime()).toLocalTime();
    const RecommendationsState &s = state();
    const std::array<QPair<QString, QList<models::RecommendationItem>>, 4> all{{
        {QStringLiteral("Recent"), s.recentItems()},
        {QStringLiteral("Related"), s.relatedItems()},
        {QStringLiteral("Shared"), s.sharedItems()},
        {QStringLiteral("Popular"), s.popularItems()},
    }};
    QList<QPair<QString, QList<HomeFileItem>>> sections;
    for (const auto &[title, items] : all) {
        if (items.isEmpty() && !keepEmpty)
            continue;
        QList<HomeFileItem> shown;
        for (const auto &item : items)
            shown << HomeFileItem::fromRecommendation(item, now);
        sections.append({title, shown});
    }
    return sections;
}

// Built at every read: QML reads it when the state changes, before any
// slot of this object could have prepared it.
QVariantList RecommendationsNotifier::sections() const
{
    return sectionsOf(shownSections());
}

QVariantList RecommendationsNotifier::tabSections() const
{
    // With items in "Recent" alone, `all` gives one section; another type gives four, three of
    // them with count 0.
    return sectionsOf(shownSections(state().contentType != models::RecommendationContentType::all));
}

QVariantList RecommendationsNotifier::sectionsOf(const QList<QPair<QString, QList<HomeFileItem>>> &shown)
{
    QVariantList sections;
    for (const auto &[title, items] : shown) {
        QVariantList values;
        for (const HomeFileItem &item : items)
            values << QVariant::fromValue(item);
        sections << QVariantMap{{QStringLiteral("title"), title},
                                {QStringLiteral("count"), int(items.size())},
                                {QStringLiteral("items"), values}};
    }
    return sections;
}

} // namespace kestrum
