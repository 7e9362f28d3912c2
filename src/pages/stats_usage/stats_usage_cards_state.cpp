/*
 * Feeds the stats usage cards from one of two sources, chosen by keptAnswers(). With kept answers,
 * filters and figures live in StatsUsageProvider, and a changed filter or log key leads to
 * requestAll(). Otherwise the filters sit in this state's own model, and coroutines ask
 * ProfileProvider for the figures, which are read back from its state. Those coroutines wait for a
 * workspace id first, and run counters let a newer request outdate an older one. In both cases
 * started() must have run before anything is loaded, and refresh() follows changes to rebuild what
 * is shown.
 */
#include "pages/stats_usage/stats_usage_cards_state.h"

#include "app/storage/cache_auth.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/stats_usage/stats_usage_provider.h"
#include "pages/stats_usage/usage_log_navigation.h"

#include <QCoro/QCoroTask>
#include <QTimer>

#include <algorithm>

namespace kestrum {

using namespace stats_usage;

namespace stats_usage {

// An empty list stands for "everything selected", both going in and coming out. With ids a, b, c
// and nothing pending, toggling b gives {a, c}; toggling b again gives three entries, which
// collapses to empty. Unticking the last remaining id also yields empty, so it reads as everything
// again.
QStringList toggleFilterOption(const QStringList &pending, const QStringList &allIds, const QString &id)
{
    QStringList working = pending.isEmpty() ? allIds : pending;
    if (working.contains(id))
        working.removeAll(id);
    else
        working.append(id);
    return working.size() >= allIds.size() ? QStringList() : working;
}

// Falls back in order: the name in the answer, the name known for the user id, the email, then an
// empty string. An empty name counts as missing, as does an empty id.
QString topUserName(const std::optional<QString> &userName, const QString &userId, const std::optional<QString> &email,
                    const QHash<QString, QString> &memberNames)
{
    if (userName && !userName->isEmpty())
        return *userName;
    if (const QString known = userId.isEmpty() ? QString() : memberNames.value(userId); !known.isEmpty())
        return known;
    return email.value_or(QString());
}

} // namespace stats_usage

namespace {

// Reduces the profile to the two values the storage figure depends on, so that started() can
// compare them cheaply. -1 marks a detail that has not come, as distinct from 0 for a detail
// without a storage figure.
std::pair<bool, qint64> storageShown(const ProfileUIModel &profile)
{
    const auto &detail = profile.organizationDetail;
    return {profile.isLoadingOrganization, detail ? detail->storageUsed.value_or(0) : -1};
}

} // namespace

StatsUsageCardsState::StatsUsageCardsState(Look look, QObject *parent)
    : core::Notifier<StatsUsageCardsModel>(core::Scope::Workspace, StatsUsageCardsModel::getDefault(), parent)
    , m_look(look)
{
    // With kept answers this connection is left out, because started() makes its own, which
    // reloads only when the log key changes.
    if (!keptAnswers())
        connect(this, &NotifierBase::stateChanged, this, &StatsUsageCardsState::refresh);
}

StatsUsageCardsState::StatsUsageCardsState(Look look, core::Container &container)
    : core::Notifier<StatsUsageCardsModel>(container, core::Scope::Workspace)
    , m_look(look)
{
    if (!keptAnswers())
        connect(this, &NotifierBase::stateChanged, this, &StatsUsageCardsState::refresh);
}

// Requires that started() has run with kept answers, the one place that sets m_provider. Getters
// that may be read earlier test the pointer first.
StatsUsageProvider &StatsUsageCardsState::provider() const
{
    return *m_provider;
}

void StatsUsageCardsState::started()
{
    ProfileProvider &profile = container()->get<ProfileProvider>();
    if (keptAnswers()) {
        m_provider = &container()->get<StatsUsageProvider>();
        // Recorded before connecting, so that the first filtersChanged() can tell a real filter
        // change from another change of the provider's state.
        m_lastFiltersKey = StatsFilterParams::fromState(provider().state()).key();
        connect(m_provider, &StatsUsageProvider::stateChanged, this, &StatsUsageCardsState::filtersChanged);
        connect(m_provider, &StatsUsageProvider::answersChanged, this, &StatsUsageCardsState::refresh);
        connect(m_provider, &StatsUsageProvider::answersDropped, this, [this] {
            // Taking the key here keeps the next filtersChanged() from seeing dropped answers as a
            // filter change and sending the log back to page 1.
            m_lastFiltersKey = StatsFilterParams::fromState(provider().state()).key();
            requestAll();
            refresh();
        });
        // The log's page, size and types ask for another page; the day
        // under the pointer asks for nothing.
        connect(this, &NotifierBase::stateChanged, this, [this] {
            const QString key = logKey().key();
            if (key == m_lastLogKey)
                return;
            // Stored before the request, so that a state change arriving while requestAll() runs
            // finds the key already current and does not ask twice.
            m_lastLogKey = key;
            requestAll();
            refresh();
        });
        m_lastLogKey = logKey().key();
        // The storage taken comes with the workspace's detail, which the
        // profile holds: the allocation follows it when it comes.
        m_lastStorage = storageShown(profile.state());
        connect(&profile, &NotifierBase::stateChanged, this, [this, &profile] {
            // The profile's state changes for many reasons; comparing only the loading flag and
            // the bytes used avoids a rebuild for the rest.
            const auto storage = storageShown(profile.state());
            if (storage == m_lastStorage)
                return;
            m_lastStorage = storage;
            refresh();
        });
        profile.startFetchOrganizationDetail();
        requestAll();
        refresh();
        return;
    }
    connect(&profile, &NotifierBase::stateChanged, this, &StatsUsageCardsState::refresh);
    // Seeded with what is already on display, so that a failure in the very first change is
    // recognised by watchPlan() as a failed refresh.
    m_planShown = planShown(profile.state());
    connect(&profile, &NotifierBase::stateChanged, this, &StatsUsageCardsState::watchPlan);
    // A workspace that comes after the wait gave up: ask now.
    connect(&container()->get<CacheAuth>(), &CacheAuth::originalWorkspaceChanged, this, [this] {
        // noWorkspace is set only after waitForWorkspace() has given up. While the loaders are
        // still polling they find the id themselves, and loading here as well would double the
        // requests.
        if (state().noWorkspace && !container()->get<CacheAuth>().xOrgId().isEmpty())
            loadAll();
    });
    refresh();
    loadAll();
}

void StatsUsageCardsState::onReset()
{
    if (keptAnswers()) {
        // A reset can come before started() has set the provider; there is nothing to rebuild
        // then.
        if (m_provider)
            refresh();
        return;
    }
    m_slowLoad.reset();
    m_memberNames.clear();
    // Clearing the row also tells an openDocument() still in flight that its marker is no longer
    // its own.
    m_resolvingRow = -1;
    Q_EMIT workspaceReset();
    refresh();
    // Every state of the workspace is back at its start once this turn of
    // the event loop ends: ask again then.
    QTimer::singleShot(0, this, [this] {
        // The container may be gone by the time the event loop gets here, and the loaders use it
        // without a test.
        if (container())
            loadAll();
    });
}

// ---- Kept answers ---------------------------------------------------------

void StatsUsageCardsState::filtersChanged()
{
    const QString key = StatsFilterParams::fromState(provider().state()).key();
    const bool newRows = key != m_lastFiltersKey;
    m_lastFiltersKey = key;
    // Rows for new filters start at page 1. Moving from page 4 to 1 changes the log key, so the
    // stateChanged handler makes the request; returning here avoids a second one. On page 1
    // already, no such change would come, and the request is made below.
    if (newRows && state().page != 1) {
        update([](StatsUsageCardsModel &model) { model.page = 1; }); // requests through stateChanged
        return;
    }
    requestAll();
    refresh();
}

// Joins the provider's filters with this state's types, page and page size. Its key() decides
// whether a state change needs a request, so anything that affects the log's rows belongs in it.
StatsLogParams StatsUsageCardsState::logKey() const
{
    if (!m_provider)
        return {};
    return {StatsFilterParams::fromState(provider().state()), state().activityTypes, state().page, state().rowsPerPage};
}

void StatsUsageCardsState::requestAll()
{
    // Also reached from signals, so it must cope with having no provider yet and with a person who
    // is logged out.
    if (!m_provider || !container()->get<CacheAuth>().isLogged())
        return;
    const StatsFilterParams filters = StatsFilterParams::fromState(provider().state());
    provider().loadBreakdown(filters);
    provider().loadByUser(filters);
    provider().loadStats(filters);
    provider().loadDaily(filters);
    provider().loadHistory(logKey());
    provider().loadSubscription();
}

// ---- The profile state ----------------------------------------------------

void StatsUsageCardsState::loadAll()
{
    // Outdates any log request in flight, since loadRecords(false) takes the current number and
    // does not raise it.
    ++m_recordsRun;
    update([](StatsUsageCardsModel &model) {
        model.noWorkspace = false;
        model.page = 1;
        model.isLoadingRecords = true;
        model.recordsError.clear();
        model.moreError.clear();
    });
    // None of these is awaited: each runs to its first suspension, then they proceed side by side.
    // A slow or failed one does not hold up the others.
    loadOptions();
    loadFigures();
    loadAllocation();
    loadRecords(false);
    loadTypeOptions();
}

// Polls for the workspace id every 150 ms and gives up after 3000 ms, about twenty tries. A known
// id returns true without suspending. On giving up it sets noWorkspace and clears the loading
// flags, so callers need only stop on false.
QCoro::Task<bool> StatsUsageCardsState::waitForWorkspace()
{
    core::Container *home = container();
    // Monotonic time keeps the limit right when the system clock is changed during the wait.
    const qint64 began = home->clock().monotonicMs();
    while (home->get<CacheAuth>().xOrgId().isEmpty()) {
        if (home->clock().monotonicMs() - began >= 3000) {
            update([](StatsUsageCardsModel &model) {
                model.noWorkspace = true;
                model.isLoadingRecords = false;
                model.isLoadingMore = false;
                model.isLoadingOptions = false;
            });
            co_return false;
        }
        // Nothing once the state is gone or reset meanwhile.
        if (!co_await guarded(home->clock().sleep(150)))
            co_return false;
    }
    co_return true;
}

QCoro::Task<void> StatsUsageCardsState::loadOptions()
{
    const int run = ++m_optionsRun;
    update([](StatsUsageCardsModel &model) { model.isLoadingOptions = true; });
    if (!co_await waitForWorkspace())
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    // A copy, so that both requests below use the same period even if the person picks another one
    // in between.
    const auto period = state();
    // One after the other: each answer is awaited while the state exists.
    if (!co_await guarded(profile.fetchBreakdownCredit(period.preset, period.startDate, period.endDate)))
        co_return;
    // The guarded result is tested first: when it is empty the state may be gone, and m_optionsRun
    // must not be read. An older run leaves isLoadingOptions set for the newer one to clear.
    if (!co_await guarded(profile.fetchUsageByUser(period.preset, period.startDate, period.endDate)) || run != m_optionsRun)
        co_return;
    update([](StatsUsageCardsModel &model) { model.isLoadingOptions = false; });
}

// Loads the daily usage and the billing stats for the period, models and members. Activity types
// are not part of this filter, which is why setActivityTypes() reloads only the log.
QCoro::Task<void> StatsUsageCardsState::loadFigures()
{
    const int run = ++m_figuresRun;
    if (!co_await waitForWorkspace() || run != m_figuresRun)
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    const StatsUsageCardsModel now = state();
    const PeriodRange range = periodRange(now);
    models::UsageFilterParams filter;
    filter.model = now.models;
    filter.userId = now.memberIds;
    if (!co_await guarded(profile.fetchDailyCreditUsage(int(range.dayCount()), now.preset, now.startDate, now.endDate, filter)))
        co_return;
    co_await guarded(profile.fetchBillingStats(now.preset, now.startDate, now.endDate, filter));
}

// Needs no run counter, as neither request depends on a filter: whichever answer comes last is as
// good as the one before.
QCoro::Task<void> StatsUsageCardsState::loadAllocation()
{
    if (!co_await waitForWorkspace())
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    if (!co_await guarded(profile.fetchCurrentSubscription()))
        co_return;
    co_await guarded(profile.fetchOrganizationDetail());
}

// Loads one page of the log, replacing the rows or adding to them. Before calling with append
// false, a caller must raise m_recordsRun; otherwise an older request still in flight would share
// the number and its answer would be accepted too.
QCoro::Task<void> StatsUsageCardsState::loadRecords(bool append)
{
    const int run = append ? ++m_recordsRun : m_recordsRun;
    update([append](StatsUsageCardsModel &model) {
        model.isLoadingRecords = !append;
        model.isLoadingMore = append;
        model.recordsError.clear();
        model.moreError.clear();
        model.isSlowLoad = false;
    });
    // Replacing the timer drops that of an earlier load. The 8 seconds include the wait for a
    // workspace.
    m_slowLoad = container()->clock().createTimer();
    m_slowLoad->setSingleShot(true);
    connect(m_slowLoad.get(), &core::ClockTimer::timeout, this, [this, run] {
        // The run is compared as well as the flags, so a timer from an outdated load cannot mark a
        // newer one as slow.
        if (run == m_recordsRun && (state().isLoadingRecords || state().isLoadingMore))
            update([](StatsUsageCardsModel &model) { model.isSlowLoad = true; });
    });
    m_slowLoad->start(8000);
    if (!co_await waitForWorkspace() || run != m_recordsRun)
        co_return;
    auto &profile = container()->get<ProfileProvider>();
    const StatsUsageCardsModel now = state();
    models::UsageFilterParams filter;
    filter.model = now.models;
    filter.userId = now.memberIds;
    filter.activityType = now.activityTypes;
    const auto answered =
        co_await guarded(profile.fetchRecentActivity(now.page, now.preset, now.startDate, now.endDate, filter));
    // Empty means the state is gone or was reset; a different run means newer filters have taken
    // over. Either way the rows must not be touched. A request that merely failed gets past here
    // with false inside.
    if (!answered || run != m_recordsRun)
        co_return;
    const bool ok = *answered;
    m_slowLoad.reset();
    const ProfileUIModel &answer = profile.state();
    if (ok) {
        const QList<models::ActivityItem> rows = answer.recentActivity ? answer.recentActivity->data : QList<models::ActivityItem>();
        const std::optional<qint64> total = answer.recentActivity ? answer.recentActivity->total : std::nullopt;
        update([&](StatsUsageCardsModel &model) {
            if (append)
                model.loadedRows.append(rows);
            else
                model.loadedRows = rows;
            // An answer without a total keeps the previous one, which loadMore() needs to know
            // whether rows remain.
            model.total = total.value_or(model.total);
            model.isLoadingRecords = false;
            model.isLoadingMore = false;
            model.isSlowLoad = false;
        });
    } else {
        const QString error = answer.recentActivityError.isEmpty() ? S::current().stats_usage_log_error_body()
                                                                   : answer.recentActivityError;
        update([&](StatsUsageCardsModel &model) {
            if (append) {
                // The next request asks for the same page again.
                model.page = std::max(1, model.page - 1);
                model.moreError = error;
            } else {
                model.recordsError = error;
            }
            model.isLoadingRecords = false;
            model.isLoadingMore = false;
            model.isSlowLoad = false;
        });
    }
}

// Depends on the period alone, so changes of model or member do not call it. The answer and its
// error are left in the profile's state.
QCoro::Task<void> StatsUsageCardsState::loadTypeOptions()
{
    const int run = ++m_typesRun;
    if (!co_await waitForWorkspace() || run != m_typesRun)
        co_return;
    const StatsUsageCardsModel now = state();
    co_await guarded(container()->get<ProfileProvider>().fetchBreakdownCreditByActivity(now.preset, now.startDate, now.endDate));
}

bool StatsUsageCardsState::planShown(const ProfileUIModel &profile)
{
    return profile.currentSubscription && profile.subscriptionError.isEmpty() && profile.organizationError.isEmpty();
}

// Announces a failed refresh once. When shown figures meet an error the signal goes out and
// m_planShown turns false, so further changes with the same error stay silent until a subscription
// without errors is seen again.
void StatsUsageCardsState::watchPlan()
{
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    // Figures that were shown and failed to refresh stay, with a word.
    const bool failed = !profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty();
    if (m_planShown && failed)
        Q_EMIT planRefreshFailed();
    m_planShown = planShown(profile);
}

// The id and title are taken by value because the coroutine outlives the call that started it.
QCoro::Task<void> StatsUsageCardsState::openDocument(int row, QString documentId, QString title)
{
    auto &launcher = container()->get<preview::FilePreviewLauncher>();
    QCoro::Task<void> opening =
        launcher.openDocumentAndWait(documentId, title, preview::FilePreviewLauncher::PreviewSource::statsUsage, false);
    const auto opened = co_await guarded(std::move(opening));
    // If another row was opened or a reset came meanwhile, the marker belongs to that and is left
    // alone.
    if (!opened || m_resolvingRow != row)
        co_return;
    m_resolvingRow = -1;
    Q_EMIT viewChanged();
}

// ---- What both layouts read ------------------------------------------------

StatsUsagePeriod StatsUsageCardsState::period() const
{
    if (keptAnswers())
        return m_provider ? provider().state().period : StatsUsagePeriod();
    return {state().preset, state().startDate, state().endDate};
}

// "Today" is the UTC date, not the local one: at 01:00 on the 2nd in a zone three hours ahead, the
// range is still reckoned from the 1st.
PeriodRange StatsUsageCardsState::periodRange(const StatsUsageCardsModel &model) const
{
    // The service's days.
    return computePeriodRange({model.preset, model.startDate, model.endDate}, container()->clock().now().toUTC().date(),
                              kPhonePeriods);
}

QStringList StatsUsageCardsState::selectedModels() const
{
    if (keptAnswers())
        return m_provider ? provider().state().selectedModels : QStringList();
    return state().models;
}

QStringList StatsUsageCardsState::selectedMembers() const
{
    if (keptAnswers())
        return m_provider ? provider().state().selectedMemberIds : QStringList();
    return state().memberIds;
}

QString StatsUsageCardsState::groupBy() const
{
    if (keptAnswers())
        return m_provider ? provider().state().groupBy : QStringLiteral("model");
    return state().groupBy;
}

bool StatsUsageCardsState::truncated() const
{
    if (keptAnswers())
        return m_truncated;
    return container() && container()->get<ProfileProvider>().state().isDailyUsageTruncated;
}

QString StatsUsageCardsState::modelOptionsError() const
{
    return container() ? container()->get<ProfileProvider>().state().breakdownError : QString();
}

QString StatsUsageCardsState::memberOptionsError() const
{
    return container() ? container()->get<ProfileProvider>().state().usageByUserError : QString();
}

// Options already held count more than a failed refresh, so the error shows only when there is
// nothing to choose from.
bool StatsUsageCardsState::typeOptionsFailed() const
{
    return !keptAnswers() && m_typeOptions.isEmpty() && container()
        && !container()->get<ProfileProvider>().state().breakdownByActivityError.isEmpty();
}

// ---- What a person does ---------------------------------------------------

void StatsUsageCardsState::selectPeriod(const QString &preset, const QString &startDate, const QString &endDate)
{
    const bool custom = preset == u"custom";
    if (keptAnswers()) {
        if (custom)
            provider().selectCustomPeriod(startDate, endDate);
        else
            provider().selectPreset(preset);
        return;
    }
    // Dates are kept only for a custom period. Clearing them otherwise makes choosing the same
    // preset again compare equal and return without loading.
    const std::optional<QString> start = custom ? std::optional<QString>(startDate) : std::nullopt;
    const std::optional<QString> end = custom ? std::optional<QString>(endDate) : std::nullopt;
    if (state().preset == preset && state().startDate == start && state().endDate == end)
        return;
    // Raised before the model changes, so that an answer for the old period cannot land among the
    // new rows.
    ++m_recordsRun;
    update([&](StatsUsageCardsModel &model) {
        model.preset = preset;
        model.startDate = start;
        model.endDate = end;
        model.selectedDay = -1;
        model.page = 1;
    });
    loadOptions();
    loadFigures();
    loadRecords(false);
    loadTypeOptions();
}

void StatsUsageCardsState::setModels(const QStringList &models)
{
    if (keptAnswers()) {
        provider().setModels(models);
        return;
    }
    // The comparison respects order: the same models in another order count as a change and load
    // again.
    if (state().models == models)
        return;
    ++m_recordsRun;
    update([&](StatsUsageCardsModel &model) {
        model.models = models;
        // The selected day is an index into the old figures and may point at another day in the
        // new ones.
        model.selectedDay = -1;
        model.page = 1;
    });
    loadFigures();
    loadRecords(false);
}

void StatsUsageCardsState::setMembers(const QStringList &userIds)
{
    if (keptAnswers()) {
        provider().setMembers(userIds);
        return;
    }
    if (state().memberIds == userIds)
        return;
    ++m_recordsRun;
    update([&](StatsUsageCardsModel &model) {
        model.memberIds = userIds;
        model.selectedDay = -1;
        model.page = 1;
    });
    loadFigures();
    loadRecords(false);
}

// Grouping asks the profile for nothing: the state change leads to refresh(), which works from the
// figures already there.
void StatsUsageCardsState::setGroupBy(const QString &groupBy)
{
    if (keptAnswers()) {
        provider().setGroupBy(groupBy);
        return;
    }
    update([&](StatsUsageCardsModel &model) {
        model.groupBy = groupBy;
        model.selectedDay = -1;
    });
}

void StatsUsageCardsState::setActivityTypes(const QStringList &types)
{
    if (keptAnswers()) {
        // The types and page are part of the log key, so this update alone brings the request
        // through stateChanged.
        update([&](StatsUsageCardsModel &model) {
            model.activityTypes = types;
            model.page = 1;
        });
        return;
    }
    ++m_recordsRun;
    update([&](StatsUsageCardsModel &model) {
        model.activityTypes = types;
        model.page = 1;
    });
    loadRecords(false);
}

// Bounds the page only from below and makes no request itself; with kept answers the changed log
// key does that.
void StatsUsageCardsState::goToPage(int page)
{
    update([&](StatsUsageCardsModel &model) { model.page = std::max(1, page); });
}

// Zero or a negative size keeps the current one but still returns to page 1, since a page number
// means other rows once the size changes.
void StatsUsageCardsState::setPageSize(int rows)
{
    update([&](StatsUsageCardsModel &model) {
        if (rows > 0)
            model.rowsPerPage = rows;
        model.page = 1;
    });
}

bool StatsUsageCardsState::dayHasUsage(int index) const
{
    if (keptAnswers())
        return m_chartData.result && index >= 0 && index < m_chartData.result->days.size()
            && m_chartData.result->days[index].total > 0;
    return index >= 0 && index < m_days.size() && m_days[index].toMap().value(QStringLiteral("total")).toDouble() > 0;
}

// A day without usage, or an index out of range, clears the selection to -1. An unchanged choice
// makes no update, which spares a refresh for each small pointer move.
void StatsUsageCardsState::selectDay(int index)
{
    const int next = dayHasUsage(index) ? index : -1;
    if (next != state().selectedDay)
        update([next](StatsUsageCardsModel &model) { model.selectedDay = next; });
}

void StatsUsageCardsState::loadMore()
{
    const auto &now = state();
    // Asking for more while the first page loads would raise m_recordsRun and discard that page's
    // answer. With 40 rows of 45 another page is requested; at 45 of 45 nothing happens.
    if (now.isLoadingMore || now.isLoadingRecords || now.noWorkspace || now.loadedRows.size() >= now.total)
        return;
    // The page moves first because loadRecords() reads it from the state. If the request fails,
    // loadRecords() moves it back.
    update([](StatsUsageCardsModel &model) { ++model.page; });
    loadRecords(true);
}

// Without kept answers, only the groups whose error is set are asked again, so figures that came
// through stay as they are. The log is not among them; retryLog() covers it.
void StatsUsageCardsState::retry()
{
    if (keptAnswers()) {
        requestAll();
        container()->get<ProfileProvider>().startFetchOrganizationDetail();
        return;
    }
    const ProfileUIModel &profile = container()->get<ProfileProvider>().state();
    if (state().noWorkspace) {
        loadAll();
        return;
    }
    if (!profile.breakdownError.isEmpty() || !profile.usageByUserError.isEmpty())
        loadOptions();
    if (!profile.dailyUsageError.isEmpty() || !profile.billingStatsError.isEmpty())
        loadFigures();
    if (!profile.subscriptionError.isEmpty() || !profile.organizationError.isEmpty())
        loadAllocation();
    if (!profile.breakdownByActivityError.isEmpty())
        loadTypeOptions();
}

void StatsUsageCardsState::retryTypeOptions()
{
    loadTypeOptions();
}

void StatsUsageCardsState::retryLog()
{
    ++m_recordsRun;
    loadRecords(false);
}

// A row opens only if its resource has a name. With kept answers a document leads to the drive;
// otherwise it opens in the preview launcher.
void StatsUsageCardsState::openRow(int index)
{
    if (keptAnswers()) {
        if (index < 0 || index >= m_records.size())
            return;
        const models::UsageRecord &record = m_records[index];
        if (!record.resourceName || record.resourceName->isEmpty())
            return;
        const QString type = record.resourceType.value_or(QString());
        if (type == u"conversation" || type == u"file_export")
            showConversation(record.resourceId, *record.resourceName);
        else if (type == u"document")
            showDrive();
        return;
    }
    const QList<models::ActivityItem> &rows = state().loadedRows;
    if (index < 0 || index >= rows.size())
        return;
    const models::ActivityItem &item = rows[index];
    const QString name = item.resourceName.value_or(QString());
    if (name.isEmpty())
        return;
    const std::optional<LogRowNavigation> target = resolveLogRowNavigation(item.resourceType, item.resourceId);
    if (!target)
        return;
    if (target->kind == LogRowNavigation::Document) {
        // A second click on the row being opened is ignored. Clicking another row moves the marker
        // there, and the earlier openDocument() then leaves it in place.
        if (!container() || m_resolvingRow == index)
            return;
        m_resolvingRow = index;
        Q_EMIT viewChanged();
        run(openDocument(index, target->resourceId, name), [] {});
        return;
    }
    showConversation(target->resourceId, name);
}

} // namespace kestrum
