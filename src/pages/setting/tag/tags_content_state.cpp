/*
 * Presents the shared tag list as rows for a view and runs its searches, page loads and deletions
 * as coroutines. started() ties state changes of both the list and this object to refreshRows(),
 * so the other methods change state and leave the rows to follow. Typed text waits in m_typed
 * until the debouncer copies it into the state, where reload() picks it up through keyword().
 * Loads and deletions leave their error text in the list's state, which is read after the await to
 * choose a toast.
 */
#include "pages/setting/tag/tags_content_state.h"

#include "app/assets/app_assets.h"
#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/debouncer.h"
#include "generated/l10n.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/keyed_row_list_model.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// These names match the keys of the maps built in refreshRows(); a role added here needs its value
// there too.
const QByteArrayList kRowRoles{"key", "tagId", "name", "countText", "createdText", "animated", "position", "colorCode",
                               "canViewItems"};

} // namespace

TagsContentState::TagsContentState(QObject *parent)
    : TagsContentState(Look{}, parent)
{
}

TagsContentState::TagsContentState(core::Container &container)
    : TagsContentState(Look{}, container)
{
    // Virtual calls made from here reach this class's own versions, which is right only for the
    // page used as it is.
    started();
}

TagsContentState::TagsContentState(Look look, QObject *parent)
    : core::Notifier<TagsContentModel>(core::Scope::Workspace, TagsContentModel::getDefault(), parent)
    , m_look(look)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
}

// Leaves out started(): it fills the rows through the virtual itemCountText(), and during this
// constructor a derived class's override would not be reached yet.
TagsContentState::TagsContentState(Look look, core::Container &container)
    : core::Notifier<TagsContentModel>(container, core::Scope::Workspace)
    , m_look(look)
    , m_rows(std::make_unique<KeyedRowListModel>(kRowRoles))
{
}

// Defined here because the header only forward-declares the row model and the debouncer, and their
// unique_ptrs need the complete types to delete them.
TagsContentState::~TagsContentState() = default;

QAbstractItemModel *TagsContentState::rows() const
{
    return m_rows.get();
}

// Null until there is a container, so callers that can run before started() check it first.
TagListNotifier *TagsContentState::tags() const
{
    return container() ? &container()->get<TagListNotifier>() : nullptr;
}

void TagsContentState::started()
{
    TagListNotifier *list = tags();
    if (!list)
        return;
    m_search = std::make_unique<core::Debouncer>(container()->clock(), kSearchDebounceMs, [this] {
        // Both fields change before reload() runs, since reload() takes its search word from the
        // state and not from m_typed.
        update([&](TagsContentModel &next) {
            next.searchText = m_typed;
            next.animateRows = false;
        });
        run(reload(), [] {});
    });
    connect(list, &core::NotifierBase::stateChanged, this, &TagsContentState::refreshRows);
    connect(list, &core::NotifierBase::stateChanged, this, &TagsContentState::tagsChanged);
    // The page's own state counts too: animateRows decides the rows' keys.
    connect(this, &core::NotifierBase::stateChanged, this, &TagsContentState::refreshRows);
    // The list is shared and may hold tags already, so the rows are filled before the first load
    // answers.
    refreshRows();
    Q_EMIT tagsChanged();
    run(reload(true, m_look.firstTake), [] {});
}

// A search still waiting would otherwise bring text typed before the reset into the fresh state.
void TagsContentState::onReset()
{
    if (m_search)
        m_search->cancel();
    m_typed.clear();
}

QString TagsContentState::countText() const
{
    return S::current().tag_count(tags() ? tags()->state().totalTags : 0);
}

bool TagsContentState::showsEmpty() const
{
    const TagListNotifier *list = tags();
    return list && list->state().tags.isEmpty() && !list->state().isLoading;
}

QString TagsContentState::emptyText() const
{
    return state().searchText.isEmpty() ? S::current().tag_empty_no_tags() : S::current().tag_empty_no_results();
}

// With tags() and the look allowing it, a loading list shows either this spinner or the overlay
// one, depending on whether it has tags yet.
bool TagsContentState::showsSpinner() const
{
    const TagListNotifier *list = tags();
    return !m_look.appWideCover && list && list->state().isLoading && list->state().tags.isEmpty();
}

bool TagsContentState::showsOverlaySpinner() const
{
    const TagListNotifier *list = tags();
    return !m_look.appWideCover && list && list->state().isLoading && !list->state().tags.isEmpty();
}

QString TagsContentState::itemCountText(qint64 count) const
{
    return S::current().tag_item_count(count);
}

std::optional<QString> TagsContentState::keyword() const
{
    return state().searchText.isEmpty() ? std::nullopt : std::optional<QString>(state().searchText);
}

void TagsContentState::refreshRows()
{
    const TagListNotifier *list = tags();
    if (!list)
        return;
    const TagListState &now = list->state();
    // Once a second page arrives or is on its way, no row counts as animated any more.
    const bool animate = m_look.animatesRows && state().animateRows && now.currentPage == 1 && !now.isLoadingMore;
    const QDateTime today = container()->clock().now();
    const S &s = S::current();
    QList<QVariantMap> rows;
    int position = 0;
    for (const models::TagData &tag : now.tags) {
        const QString id = tag.id;
        // With kAnimatedRows at 8, positions 0 to 7 can be animated and position 8 onwards is
        // static.
        const bool animated = animate && position < kAnimatedRows;
        const qint64 count = tag.countItems.value_or(0);
        // The flag is part of the key, so tag "42" goes from "animated_42" to "static_42" after a
        // search and counts as another row.
        rows.append({{QStringLiteral("key"), (animated ? QStringLiteral("animated_") : QStringLiteral("static_")) + id},
                     {QStringLiteral("tagId"), id},
                     {QStringLiteral("name"), tag.name},
                     {QStringLiteral("countText"), itemCountText(count)},
                     {QStringLiteral("createdText"),
                      s.tag_item_created(formatDateStringToShowTimeSection(tag.createdAt.value_or(QString()), today))},
                     {QStringLiteral("animated"), animated},
                     {QStringLiteral("position"), position},
                     {QStringLiteral("colorCode"), tag.colorCode},
                     {QStringLiteral("canViewItems"), count > 0}});
        ++position;
    }
    m_rows->show(std::move(rows));
}

QCoro::Task<void> TagsContentState::reload(bool firstPage, int take)
{
    TagListNotifier *list = tags();
    if (!list)
        co_return;
    // Switched on before the await, so each path that goes on past it below has to switch it off
    // again.
    if (m_look.appWideCover)
        container()->get<HomeProvider>().setGlobalLoading(true);
    const std::optional<QString> word = keyword();
    // Empty only when the page is gone; after a reset the overlay still goes off.
    std::optional<bool> loaded;
    if (firstPage)
        loaded = co_await guarded(core::acrossResets,
                                  guarded(list->fetchTagList(word, 1, take > 0 ? take : TagListNotifier::kDefaultTake)));
    else
        loaded = co_await guarded(core::acrossResets, guarded(list->refresh(word)));
    if (!loaded)
        co_return;
    if (m_look.appWideCover)
        container()->get<HomeProvider>().setGlobalLoading(false);
    // False here means a reset overtook the load, so the error in the list's state is not this
    // load's to tell.
    if (*loaded)
        tellLoadFailure();
}

void TagsContentState::tellLoadFailure()
{
    if (!m_look.tellsLoadFailure)
        return;
    const std::optional<QString> error = tags()->state().error;
    // No error stays silent; an error with empty text still gets a toast, with the general
    // message.
    if (error)
        container()->get<ToastHelper>().showError(error->isEmpty() ? S::current().error_tag_load_failed() : *error);
}

void TagsContentState::refresh()
{
    run(reload(false), [] {});
}

// Static because no tag page need exist: `owner` runs the task, and no search word is passed.
void TagsContentState::createSheetClosed(core::ScopedState &owner, core::Container &container)
{
    owner.run(container.get<TagListNotifier>().refresh(), [] {});
}

void TagsContentState::setSearchText(const QString &text)
{
    m_typed = text;
    if (m_search)
        m_search->call();
}

void TagsContentState::listScrolled(qreal contentY, qreal contentHeight, qreal viewHeight)
{
    const TagListNotifier *list = tags();
    // loadMore() sets loadingMore as soon as it is called, so the scroll events that follow stop
    // here instead of asking for the same page again.
    if (!list || state().loadingMore || !list->state().hasMoreData)
        return;
    // With a content height of 2000 and a view of 600, loading starts at contentY 1200: 1200 + 600
    // reaches 2000 - 200.
    if (contentY + viewHeight < contentHeight - kLoadMoreDistance)
        return;
    run(loadMore(), [] {});
}

QCoro::Task<void> TagsContentState::loadMore()
{
    update([](TagsContentModel &next) { next.loadingMore = true; });
    const bool loaded = co_await guarded(tags()->loadMore());
    if (!loaded)
        co_return;
    update([](TagsContentModel &next) { next.loadingMore = false; });
    tellLoadFailure();
}

void TagsContentState::deleteTag(const QString &tagId)
{
    const TagListNotifier *list = tags();
    if (!list || tagId.isEmpty())
        return;
    // The name for the question comes from the loaded tags; an id that is not among them does
    // nothing.
    for (const models::TagData &tag : list->state().tags) {
        if (tag.id == tagId) {
            // An override may keep the callback until its own question is answered, hence
            // whileAlive() around the use of `this`.
            confirmDeletion(tagId, tag.name, whileAlive([this, tagId] { run(remove(tagId), [] {}); }));
            return;
        }
    }
}

void TagsContentState::confirmDeletion(const QString &tagId, const QString &name, std::function<void()> proceed)
{
    run(askDeletion(tagId, name, std::move(proceed)), [] {});
}

// Takes its arguments by value: the coroutine outlives the call that started it, and references
// would dangle after the first await.
QCoro::Task<void> TagsContentState::askDeletion(QString tagId, QString name, std::function<void()> proceed)
{
    const S &s = S::current();
    const QString message = s.dialog_delete_tag_subtitle() + QStringLiteral("\n\n") + s.dialog_delete_tag_message(name)
                            + QStringLiteral("\n\n• ") + s.dialog_delete_tag_warning1() + QStringLiteral("\n• ")
                            + s.dialog_delete_tag_warning2();
    DialogHost::Notice notice{s.dialog_delete_tag_title(), message, s.btn_delete_tag(), s.btn_cancel(), true,
                              AppAssets::init().alertTriangleIcon().path};
    const auto answer = co_await guarded(container()->get<DialogHost>().showNotice(std::move(notice)));
    if (!answer)
        co_return;
    // Only a real "no" emits the signal; an empty answer above ends silently.
    if (!answer->toBool()) {
        Q_EMIT deletionCancelled(tagId, name);
        co_return;
    }
    proceed();
}

QCoro::Task<void> TagsContentState::remove(QString tagId)
{
    const auto deleted = co_await guarded(tags()->deleteTag(tagId));
    if (!deleted)
        co_return;
    // The error is read before reload() starts, as a new load may change the list's state.
    tellDeletion(*deleted, tags()->state().error);
    if (*deleted)
        co_await reload();
}

// An absent and an empty error text both fall back to the general message.
void TagsContentState::tellDeletion(bool deleted, const std::optional<QString> &error)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (deleted)
        toasts.showSuccess(S::current().toast_tag_deleted());
    else
        toasts.showError(error && !error->isEmpty() ? *error : S::current().error_tag_delete_failed());
}

} // namespace kestrum
