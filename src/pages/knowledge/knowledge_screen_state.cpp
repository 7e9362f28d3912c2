/*
 * Holds and drives what the handheld knowledge browser shows: the drive list or an open folder,
 * the full search results, or the items shared with the person. The flags isSharedWithMe and
 * showAllResults pick the list, and the first of them wins where both are asked. Changes of the
 * providers and of this state run into follow(), which rebuilds the rows and choice lists and then
 * emits viewChanged. The other way round, user actions change the state through update(), pass
 * loads to the list states and operations to KnowledgeItemActions, or emit a request signal for
 * the screen. Nothing loads before a container is there and attach() has made the connections.
 */
#include "pages/knowledge/knowledge_screen_state.h"

#include "pages/knowledge/download_notifier.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "models/domain/document_status.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/drive_item_rules.h"
#include "pages/knowledge/folder_navigation.h"
#include "pages/knowledge/knowledge_browser_rows.h"
#include "pages/knowledge/knowledge_choice_rows.h"
#include "pages/knowledge/filter_controls.h"
#include "pages/knowledge/knowledge_item_actions.h"
#include "pages/knowledge/knowledge_list_state.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "pages/knowledge/needs_review_doc_ids_notifier.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/selection_mode.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "pages/knowledge/shared_with_me_state.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "services/analytics/analytics_service.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMetaObject>

#include <algorithm>

Q_LOGGING_CATEGORY(lcKnowledgeScreen, "kestrum.state.knowledge")

namespace kestrum {

namespace {

// The AI-ready chip of a handheld row: a check mark, green on pale green.
constexpr QRgb kReadyText = 0xFF12B76A;
constexpr QRgb kReadyBackground = 0xFFD1FADF;
const QString kSeparator = QStringLiteral("  \u2022  ");

// An empty text means no choice. Turning it into none makes a cleared choice compare equal to one
// that was not made, which sameFilter relies on.
std::optional<QString> textOrNone(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Compares without regard to order, for lists that do not repeat a value: equal sizes and every
// value of one found in the other.
bool sameMembers(const QStringList &a, const QStringList &b)
{
    if (a.size() != b.size())
        return false;
    return std::all_of(b.cbegin(), b.cend(), [&a](const QString &value) { return a.contains(value); });
}

// Decides whether the filter sheet has something to apply. Tags ticked in another order are no
// change: an opening choice of x, y and a draft of y, x count as the same.
bool sameFilter(const KnowledgeFilter &a, const KnowledgeFilter &b)
{
    return a.source == b.source && a.type == b.type && a.updated == b.updated && sameMembers(a.tags, b.tags)
        && sameMembers(a.statuses, b.statuses);
}

// filterHeader reads "value" and "label" back out of these maps by name, so the names here and
// there must stay the same.
QVariantMap optionMap(const QString &value, const QString &label, bool selected, const QString &icon = {})
{
    return {{QStringLiteral("key"), value},
            {QStringLiteral("value"), value},
            {QStringLiteral("label"), label},
            {QStringLiteral("selected"), selected},
            {QStringLiteral("icon"), icon}};
}

// chooseSheetEntry and chooseSelectionAction look up "action" and "enabled" in these maps before
// they act. With a renamed key they would find no enabled entry and ignore every tap.
QVariantMap entryMap(const QString &action, const QString &label, const QString &icon, bool enabled, bool danger = false)
{
    return {{QStringLiteral("key"), action},
            {QStringLiteral("action"), action},
            {QStringLiteral("label"), label},
            {QStringLiteral("icon"), icon},
            {QStringLiteral("enabled"), enabled},
            {QStringLiteral("danger"), danger}};
}

// Turns the key of an entry from sortOptions() back into its option, by the same stored label. An
// unknown key gives none, and chooseSort then does nothing.
std::optional<SortOption> sortOf(const QString &key)
{
    for (SortOption option : sort_option::all) {
        if (sort_option::storedLabel(option) == key)
            return option;
    }
    return std::nullopt;
}

// The phone's "Shared with me" over the core: the same question before a
// removal as the drive's delete asks, and a file opened as `opened` does.
class HandheldSharedWithMe final : public SharedWithMeState {
public:
    // The callback is what opens a file, so this class needs to know nothing about previews or the
    // screen that owns it.
    HandheldSharedWithMe(core::Container &container, QObject *parent,
                         std::function<void(const models::KnowledgeDataResponse &)> opened)
        : SharedWithMeState(Look{}, container, parent)
        , m_opened(std::move(opened))
    {
    }

protected:
    // Removes nothing itself: the removal is `proceed`, which is handed to the dialog to run on
    // confirmation. The ids serve here just for their number, which sets the wording.
    void confirmRemoval(const QStringList &ids, std::function<void()> proceed) override
    {
        const DeleteConfig config = DeleteConfig::forMode(DeleteMode::removeFromList, int(ids.size()));
        container()->get<DialogHost>().showDeleteConfirmation(config.title, config.message, config.confirmLabel,
                                                              std::move(proceed), {});
    }
    void openFile(const models::KnowledgeDataResponse &item) override { m_opened(item); }

private:
    std::function<void(const models::KnowledgeDataResponse &)> m_opened;
};

} // namespace

// Made without a container, the object can show nothing but empty lists; the connections and the
// first load wait until started() calls attach().
KnowledgeScreenState::KnowledgeScreenState(QObject *parent)
    : core::Notifier<KnowledgeScreenUIModel>(core::Scope::Workspace, KnowledgeScreenUIModel::getDefault(), parent)
    , m_rows(new KnowledgeBrowserRows(this))
    , m_quickRows(new KnowledgeBrowserRows(this))
{
    // The choice lists must exist before any state change can reach follow(), since showChoices()
    // uses each of them without a check.
    makeChoices();
    connect(this, &KnowledgeScreenState::stateChanged, this, &KnowledgeScreenState::follow);
}

// With the container at hand the connections and the first load happen right here, so the later
// call of attach() from started() finds its work done.
KnowledgeScreenState::KnowledgeScreenState(core::Container &container, QObject *parent)
    : core::Notifier<KnowledgeScreenUIModel>(container, core::Scope::Workspace, KnowledgeScreenUIModel::getDefault(),
                                            parent)
    , m_rows(new KnowledgeBrowserRows(this))
    , m_quickRows(new KnowledgeBrowserRows(this))
{
    makeChoices();
    connect(this, &KnowledgeScreenState::stateChanged, this, &KnowledgeScreenState::follow);
    attach();
}

// Loops by reference to the pointers, so each slot of the array is filled. The lists are children
// of this object and go with it.
void KnowledgeScreenState::makeChoices()
{
    for (KnowledgeChoiceRows *&rows : m_choices)
        rows = new KnowledgeChoiceRows(this);
}

// Each slot of the array has a fixed meaning by its position. Whoever reads a slot depends on this
// order, so a new list has to take a new slot instead of shifting the others.
void KnowledgeScreenState::showChoices()
{
    m_choices[0]->show(selectionActions());
    m_choices[1]->show(sheetEntries());
    m_choices[2]->show(sortOptions());
    m_choices[3]->show(filterSources());
    m_choices[4]->show(filterStatuses());
    m_choices[5]->show(filterTypes());
    m_choices[6]->show(filterPeriods());
    m_choices[7]->show(filterTags());
}

// Runs the action on a later turn of the event loop, so the tap that caused it is dealt with first
// and the sheet or menu can close. With this object as the receiver, an action still waiting is
// dropped when the object is destroyed.
void KnowledgeScreenState::later(std::function<void()> action)
{
    QMetaObject::invokeMethod(this, std::move(action), Qt::QueuedConnection);
}

KnowledgeScreenState::~KnowledgeScreenState() = default;

void KnowledgeScreenState::started()
{
    attach();
}

// Connects the shared notifiers to follow() and starts the first load. It can be called from the
// constructor and from started(), in either case with or without an effect.
void KnowledgeScreenState::attach()
{
    // A second pass would connect every signal again and rebuild the rows several times for one
    // change.
    if (m_attached || !container())
        return;
    m_attached = true;
    core::Container &c = *container();
    // The rows, titles and actions are worked out from several notifiers at once. They all lead to
    // the same full rebuild, so none of them has to know which part of the view it touches.
    connect(&KnowledgeProvider::fileList(c), &KnowledgeProvider::stateChanged, this, &KnowledgeScreenState::follow);
    connect(&c.get<SearchResultProvider>(), &SearchResultProvider::stateChanged, this, &KnowledgeScreenState::follow);
    connect(&c.get<SelectionModeNotifier>(), &SelectionModeNotifier::stateChanged, this, &KnowledgeScreenState::follow);
    connect(&c.get<FolderNavigationNotifier>(), &FolderNavigationNotifier::stateChanged, this,
            &KnowledgeScreenState::follow);
    connect(&c.get<ShareWithMeProvider>(), &ShareWithMeProvider::stateChanged, this, &KnowledgeScreenState::follow);
    connect(&c.get<TagListNotifier>(), &TagListNotifier::stateChanged, this, &KnowledgeScreenState::follow);
    connect(&c.get<AutoBuildKnowledgeNotifier>(), &AutoBuildKnowledgeNotifier::stateChanged, this,
            &KnowledgeScreenState::follow);
    // The first load of the shown list.
    connect(&list(), &KnowledgeListState::reloadLoaded, this, [this] {
        // Stays up through later reloads, so showsControls() hides the controls during the very
        // first load and not again each time a list loads.
        update([](KnowledgeScreenUIModel &next) { next.firstLoadDone = true; });
    });
    // The drive lists and the shared list share one refreshing flag, and each reports its own end.
    // Without these two connections refresh() would ignore every further pull.
    connect(&list(), &KnowledgeListState::refreshEnded, this,
            [this] { update([](KnowledgeScreenUIModel &next) { next.refreshing = false; }); });
    connect(&sharedWithMe(), &SharedWithMeState::refreshEnded, this,
            [this] { update([](KnowledgeScreenUIModel &next) { next.refreshing = false; }); });
    // A shared folder opens in the drive once the shared list has gone.
    connect(&sharedWithMe(), &SharedWithMeState::openFolderRequested, this, [this](const QString &folderId, const QString &name) {
        // Leaving the shared list first clears the search and brings the drive back; the folder is
        // then opened after a short wait on top of that.
        exitSharedWithMe();
        run(openSharedFolderLater(folderId, name), [] {});
    });
    connect(&sharedWithMe(), &SharedWithMeState::removalEnded, this, &KnowledgeScreenState::toldRemoval);
    // Comes after the connections, so that the end of this load reaches the handler that sets
    // firstLoadDone.
    list().reloadShown();
    // The connections report just later changes; this call shows what the notifiers already hold.
    follow();
}

// Made on first use and kept as a child of this object. It needs the container, so callers check
// for one first. Its failures are passed on as failures of this state, which gives the screen one
// signal to listen to.
KnowledgeListState &KnowledgeScreenState::list()
{
    if (!m_list) {
        m_list = new KnowledgeListState(*container(), this);
        connect(m_list, &core::NotifierBase::failed, this, &core::NotifierBase::failed);
    }
    return *m_list;
}

// Like list(), made on first use with the container already there. Its files open through
// preview() with the shared list named as their source.
SharedWithMeState &KnowledgeScreenState::sharedWithMe()
{
    if (!m_shared) {
        m_shared = new HandheldSharedWithMe(*container(), this, [this](const models::KnowledgeDataResponse &item) {
            preview(item, preview::FilePreviewLauncher::PreviewSource::shareWithMe);
        });
        connect(m_shared, &core::NotifierBase::failed, this, &core::NotifierBase::failed);
    }
    return *m_shared;
}

// Tells the end of a removal from the shared list in one toast. With three items, none refused
// shows the success text, three refused the failure text, and one refused an error that gives the
// number 1.
void KnowledgeScreenState::toldRemoval(const SharedRemoval &removal)
{
    ToastHelper &toasts = container()->get<ToastHelper>();
    const int count = int(removal.itemIds.size());
    const int refused = int(removal.refusedNames.size());
    const DeleteConfig config = DeleteConfig::forMode(DeleteMode::removeFromList, count);
    if (refused == 0)
        toasts.showSuccess(config.successMessage);
    else if (refused == count)
        toasts.showError(config.failureMessage);
    else
        toasts.showError(S::current().toast_items_not_deleted(refused));
}

// The shared list is asked about first, so it wins over the results, in the same order as
// shownItems() and listLoading().
KnowledgeListState::Shown KnowledgeScreenState::shownKind() const
{
    if (state().isSharedWithMe)
        return KnowledgeListState::Shown::shared;
    return state().showAllResults ? KnowledgeListState::Shown::results : KnowledgeListState::Shown::list;
}

// A search reaction may still be queued from before the reset. Lowering the flag makes it do
// nothing, so text typed earlier starts no search in the emptied state.
void KnowledgeScreenState::onReset()
{
    m_searchPending = false;
    follow();
}

// --- What the screen shows

bool KnowledgeScreenState::isInFolder() const
{
    return container() && container()->get<FolderNavigationNotifier>().isInFolder();
}

QString KnowledgeScreenState::currentFolderName() const
{
    return container() ? container()->get<FolderNavigationNotifier>().state().currentFolderName().value_or(QString())
                       : QString();
}

// Empty at the top level, where the navigation has no current folder.
QString KnowledgeScreenState::currentFolderId() const
{
    return container() ? container()->get<FolderNavigationNotifier>().state().currentFolderId().value_or(QString())
                       : QString();
}

// Blanks count as no text, so a field holding two spaces opens no suggestions. back() asks the
// same question to decide whether a step closes the search.
bool KnowledgeScreenState::showsQuickResults() const
{
    return !state().searchText.trimmed().isEmpty() && !state().showAllResults && state().showDropdown;
}

bool KnowledgeScreenState::quickResultsEmpty() const
{
    return m_quickRows->count() == 0;
}

QString KnowledgeScreenState::headerTitle() const
{
    return state().isSharedWithMe ? S::current().label_shared_with_me() : S::current().label_drive();
}

// Reports the loading of the list on screen and not of the others: a search still running while
// the drive is shown does not count.
bool KnowledgeScreenState::listLoading() const
{
    if (!container())
        return false;
    if (state().isSharedWithMe)
        return container()->get<ShareWithMeProvider>().state().isLoading;
    if (state().showAllResults)
        return container()->get<SearchResultProvider>().state().isLoading;
    return KnowledgeProvider::fileList(*container()).isLoading();
}

// Either part is enough: after the first load the controls stay during reloads, and before it they
// show as long as nothing is loading.
bool KnowledgeScreenState::showsControls() const
{
    // Nothing at all while the very first page loads.
    return state().firstLoadDone || !listLoading();
}

bool KnowledgeScreenState::isLoadingMore() const
{
    if (!container())
        return false;
    if (state().showAllResults)
        return container()->get<SearchResultProvider>().state().isLoadingMore;
    return KnowledgeProvider::fileList(*container()).isLoadingMore();
}

// The three lists keep their filters apart, so the answer comes from the provider of the list on
// screen.
bool KnowledgeScreenState::filtersActive() const
{
    if (!container())
        return false;
    if (state().isSharedWithMe)
        return container()->get<ShareWithMeProvider>().state().hasActiveFilters();
    if (state().showAllResults)
        return container()->get<SearchResultProvider>().state().hasActiveFilters();
    return KnowledgeProvider::fileList(*container()).hasActiveFilters();
}

// Names the empty state as "shared", "noMatch" or "empty", and an empty text means there is none
// to show. The title, message and icon all follow from it.
QString KnowledgeScreenState::emptyKind() const
{
    // The rows counted are those follow() published last, which is why it fills them before it
    // emits viewChanged. A list still loading is not yet called empty.
    if (m_rows->count() > 0 || listLoading() || !showsControls())
        return QString();
    // Nothing shared says so whatever the filters.
    if (state().isSharedWithMe)
        return QStringLiteral("shared");
    return filtersActive() ? QStringLiteral("noMatch") : QStringLiteral("empty");
}

// The cases go from the narrow to the wide: active filters explain an empty list before its place
// does, then come the shared list, the results, a folder and last the top level.
QString KnowledgeScreenState::emptyTitle() const
{
    const QString kind = emptyKind();
    if (kind == u"noMatch")
        return S::current().empty_no_results();
    if (kind.isEmpty())
        return QString();
    if (kind == u"shared")
        return S::current().empty_no_shared_items();
    if (state().showAllResults)
        return S::current().empty_no_search_results();
    if (isInFolder())
        return S::current().empty_folder_empty();
    return S::current().empty_upload_files_message();
}

QString KnowledgeScreenState::emptyMessage() const
{
    if (emptyKind() == u"shared")
        return S::current().empty_items_appear_here();
    // The longer message belongs to the unfiltered drive, at the top level and inside a folder
    // alike. Results and filtered lists show a title without it.
    if (emptyKind() != u"empty" || state().showAllResults)
        return QString();
    return S::current().label_knowledge_empty_state();
}

QString KnowledgeScreenState::emptyIcon() const
{
    return emptyKind() == u"shared" ? AppAssets::init().shareIcon().path : QString();
}

// Names just the field sorted by, so both name orders give one label and both date orders the
// other.
QString KnowledgeScreenState::sortLabel() const
{
    const SortOption option = state().sortOption;
    return option == SortOption::nameAsc || option == SortOption::nameDesc ? S::current().sort_label_file_name()
                                                                         : S::current().sort_label_updated();
}

// The option in use is left out, which makes three entries out of four: with updatedDesc chosen,
// both name orders and updatedAsc remain. The key of an entry is what chooseSort() gets back.
QVariantList KnowledgeScreenState::sortOptions() const
{
    QVariantList out;
    for (SortOption option : {SortOption::nameAsc, SortOption::nameDesc, SortOption::updatedDesc, SortOption::updatedAsc}) {
        if (option == state().sortOption)
            continue;
        out.append(QVariantMap{{QStringLiteral("key"), sort_option::storedLabel(option)},
                               {QStringLiteral("label"), sort_option::getLocalizedLabel(option)},
                               {QStringLiteral("ascending"), sort_option::isAscending(option)}});
    }
    return out;
}

bool KnowledgeScreenState::autoBuild() const
{
    return container() && container()->get<AutoBuildKnowledgeNotifier>().enabled();
}

bool KnowledgeScreenState::showsUploadButton() const
{
    return !isSelectionMode() && !state().isSharedWithMe;
}

// The back arrow and the menu of the search field exclude each other: the arrow belongs to the
// shared list and the menu to the drive. With the field focused or holding text, neither shows.
bool KnowledgeScreenState::searchShowsBack() const
{
    return state().isSharedWithMe && !state().searchFocused && state().searchText.isEmpty();
}

bool KnowledgeScreenState::searchShowsMenu() const
{
    return !isSelectionMode() && !state().isSharedWithMe && !state().searchFocused && state().searchText.isEmpty();
}

// Speaks of the selection in the drive and its results. The shared list keeps a selection of its
// own in its provider, so the mode counts as off while that list is shown.
bool KnowledgeScreenState::isSelectionMode() const
{
    return container() && !state().isSharedWithMe && container()->get<SelectionModeNotifier>().state().isSelectionMode;
}

QString KnowledgeScreenState::selectionTitle() const
{
    if (!container())
        return QString();
    // Counts the ids the selection holds, which need not all be among the rows on screen.
    return S::current().label_items_selected_count(
        int(container()->get<SelectionModeNotifier>().state().selectedIds.size()));
}

// The action names must match those actOnSelection() compares with. An action that is not allowed
// is listed as disabled instead of left out, so the bar keeps its shape.
QVariantList KnowledgeScreenState::selectionActions() const
{
    if (!container())
        return {};
    const SelectionModeState &selection = container()->get<SelectionModeNotifier>().state();
    // The permissions are worked out for the selected items together, from their number, whether
    // viewer or editor items are among them, and the shown items. Build and download do not depend
    // on them.
    const KnowledgeBulkPermissions allowed = KnowledgeBulkPermissions::of(
        int(selection.selectedIds.size()), !selection.viewerOrEditorItems.isEmpty(), selectedShownItems());
    const AppAssets &assets = AppAssets::init();
    const S &texts = S::current();
    // Each icon at its own size; download and delete keep their colours.
    const auto action = [](QVariantMap entry, qreal size, bool ownColours = false) {
        entry.insert(QStringLiteral("iconSize"), size);
        entry.insert(QStringLiteral("ownColours"), ownColours);
        return entry;
    };
    return {action(entryMap(QStringLiteral("build"), texts.btn_build_ai_knowledges(), assets.aiBuildKnowledgeIcon().path,
                            true),
                   20),
            action(entryMap(QStringLiteral("move"), texts.btn_move_to(), assets.moveFileIcon().path, allowed.canMove), 16),
            action(entryMap(QStringLiteral("rename"), texts.btn_rename(), assets.renameIcon().path, allowed.canRename), 14),
            action(entryMap(QStringLiteral("share"), texts.btn_share(), assets.shareIcon().path, allowed.canShare), 18),
            action(entryMap(QStringLiteral("tag"), texts.label_tag(), assets.tagTitleIcon().path, allowed.canTag), 16),
            action(entryMap(QStringLiteral("download"), texts.btn_download(), assets.downloadIcon().path, true), 16, true),
            action(entryMap(QStringLiteral("delete"), texts.btn_delete(), assets.moveTrashIcon().path, allowed.canDelete,
                            true),
                   18, true)};
}

QString KnowledgeScreenState::sheetTitle() const
{
    const auto *item = itemById(state().sheetItemId);
    return item ? item->originalFilename : QString();
}

QString KnowledgeScreenState::sheetIcon() const
{
    const auto *item = itemById(state().sheetItemId);
    return item ? knowledge_icon::of(*item) : QString();
}

bool KnowledgeScreenState::sheetIsFolder() const
{
    const auto *item = itemById(state().sheetItemId);
    return item && item->isFolder();
}

// The entries for the item the sheet was opened on, and none when that item has left the lists. An
// item of the shared list takes the first branch, where the person's own grant decides; a drive
// item goes by permissionsOf().
QVariantList KnowledgeScreenState::sheetEntries() const
{
    const auto *item = itemById(state().sheetItemId);
    if (!item)
        return {};
    const AppAssets &icons = AppAssets::init();
    if (const auto *shared = sharedItemById(state().sheetItemId)) {
        // What the person's own grant on an item shared with them allows.
        const bool canEdit = shared->permissionType == u"editor" || shared->permissionType == u"owner";
        // Any grant but viewer may pass the item on. An "editor" can therefore rename, tag and
        // share, while a "viewer" is left with download and, where canDelete is set, removal from
        // the list. Moving is off for both.
        const bool canShare = shared->permissionType != u"viewer";
        const S &words = S::current();
        return {entryMap(QStringLiteral("rename"), words.btn_change_name(), icons.renameIcon().path, canEdit),
                entryMap(QStringLiteral("move"), words.btn_move_to(), icons.moveFileIcon().path, false),
                entryMap(QStringLiteral("tag"), words.btn_edit_tags(), icons.tagTitleIcon().path, canEdit),
                entryMap(QStringLiteral("share"), words.btn_share(), icons.shareIcon().path, canShare),
                entryMap(QStringLiteral("download"), words.btn_download(), icons.downloadIcon().path, true),
                entryMap(QStringLiteral("delete"), words.btn_remove_from_list(), icons.deleteIcon().path,
                         shared->canDelete, true)};
    }
    const KnowledgeItemPermissions allowed = permissionsOf(*item);
    // An item being processed cannot be built again until that run has ended, whatever the
    // permissions say.
    const bool processing = document_status::fromByString(item->status) == DocumentStatus::processing;
    const AppAssets &assets = AppAssets::init();
    const S &texts = S::current();
    QVariantList out;
    out.append(entryMap(QStringLiteral("build"), texts.btn_build_ai_knowledges(), assets.aiBuildKnowledgeIcon().path,
                        allowed.canBuildAiKnowledge && !processing));
    // The report covers a folder, so a file gets no such entry at all instead of a disabled one.
    if (item->isFolder())
        out.append(entryMap(QStringLiteral("analyze"), texts.analyze_action(), assets.searchIcon().path, true));
    out.append(entryMap(QStringLiteral("move"), texts.btn_move_to(), assets.moveFileIcon().path, allowed.canMove));
    out.append(entryMap(QStringLiteral("rename"), texts.btn_rename(), assets.renameIcon().path, allowed.canRename));
    out.append(entryMap(QStringLiteral("download"), texts.btn_download(), assets.downloadIcon().path, true));
    out.append(entryMap(QStringLiteral("share"), texts.btn_share(), assets.shareIcon().path, allowed.canShare));
    out.append(entryMap(QStringLiteral("tag"), texts.label_tag(), assets.tagTitleIcon().path, allowed.canTag));
    out.append(entryMap(QStringLiteral("delete"), allowed.deleteLabel, assets.deleteIcon().path, allowed.canDelete, true));
    return out;
}

// --- The filter sheet

KnowledgeFilter KnowledgeScreenState::currentFilter() const
{
    if (!container())
        return {};
    // The results and the drive keep separate filters, so narrowing a search leaves the filter of
    // the drive as it was.
    if (state().showAllResults)
        return container()->get<KnowledgeFilterProvider>().search();
    return container()->get<KnowledgeFilterProvider>().list();
}

// The marks come from the draft of the sheet and not from the filter in force, so taps show at
// once while the list stays as it is until applyFilter().
QVariantList KnowledgeScreenState::filterSources() const
{
    QVariantList out;
    for (KnowledgeSource source : knowledge_source::all) {
        const QString value = knowledge_source::value(source);
        out.append(optionMap(value, knowledge_source::getLabel(source), state().filterDraft.source == value));
    }
    return out;
}

QVariantList KnowledgeScreenState::filterStatuses() const
{
    QVariantList out;
    for (RagStatusOption option : rag_status_option::all) {
        const QString value = rag_status_option::value(option);
        out.append(optionMap(value, rag_status_option::getLabel(option), state().filterDraft.statuses.contains(value)));
    }
    return out;
}

QVariantList KnowledgeScreenState::filterTypes() const
{
    QVariantList out;
    for (FilterFileType type : filter_file_type::all) {
        const QString value = filter_file_type::value(type);
        out.append(optionMap(value, filter_file_type::getLabel(type), state().filterDraft.type == value,
                             filter_file_type::icon(type).path));
    }
    return out;
}

QVariantList KnowledgeScreenState::filterPeriods() const
{
    QVariantList out;
    for (UpdatePeriod period : update_period::all) {
        const QString value = update_period::value(period);
        out.append(optionMap(value, update_period::getLabel(period), state().filterDraft.updated == value));
    }
    return out;
}

// Offers the first kFilterTags tags in the order the notifier holds them; tags beyond that number
// are not listed.
QVariantList KnowledgeScreenState::filterTags() const
{
    if (!container())
        return {};
    QVariantList out;
    const auto &tags = container()->get<TagListNotifier>().state().tags;
    for (qsizetype i = 0; i < tags.size() && i < kFilterTags; ++i) {
        QVariantMap entry = optionMap(tags.at(i).id, tags.at(i).name, state().filterDraft.tags.contains(tags.at(i).id));
        // Passed on as text with its alpha part first, a form that a colour in the view can be set
        // from.
        entry.insert(QStringLiteral("color"), filter_controls::colorFromHex(tags.at(i).colorCode).name(QColor::HexArgb));
        out.append(entry);
    }
    return out;
}

bool KnowledgeScreenState::filterTagsLoading() const
{
    return container() && container()->get<TagListNotifier>().state().isLoading;
}

// The text for a tag list that has come back empty. While the tags still load it stays blank, so
// the sheet does not claim too early that there are none.
QString KnowledgeScreenState::filterTagsEmptyText() const
{
    if (!container() || filterTagsLoading() || !container()->get<TagListNotifier>().state().tags.isEmpty())
        return QString();
    return S::current().no_tags_available();
}

// Compares the draft with the filter the sheet opened with, so ticking a tag and unticking it
// again leaves nothing to apply. A closed sheet has nothing to apply either.
bool KnowledgeScreenState::filterCanApply() const
{
    return state().filterOpen && !sameFilter(state().filterOpening, state().filterDraft);
}

// Keeps two copies of the filter in force: one stays untouched for the comparison in
// filterCanApply(), the other takes the taps.
void KnowledgeScreenState::openFilter()
{
    if (!container())
        return;
    const KnowledgeFilter now = currentFilter();
    update([&](KnowledgeScreenUIModel &next) {
        next.filterOpen = true;
        next.filterOpening = now;
        next.filterDraft = now;
    });
    list().loadFilterTags();
}

// Leaves the draft where it is. The choices have no effect on a list, and the next openFilter()
// writes over them.
void KnowledgeScreenState::dismissFilter()
{
    update([](KnowledgeScreenUIModel &next) { next.filterOpen = false; });
}

// An empty value takes the choice back, here as for the type and the period.
void KnowledgeScreenState::chooseFilterSource(const QString &value)
{
    update([&](KnowledgeScreenUIModel &next) {
        next.filterDraft.source = textOrNone(value);
    });
}

// Statuses can be chosen together, so the new list depends on the one before; the rule for a tap
// is in filter_controls.
void KnowledgeScreenState::toggleFilterStatus(const QString &value)
{
    update([&](KnowledgeScreenUIModel &next) {
        next.filterDraft.statuses = filter_controls::statusesAfterTap(next.filterDraft.statuses, value);
    });
}

void KnowledgeScreenState::chooseFilterType(const QString &value)
{
    update([&](KnowledgeScreenUIModel &next) {
        next.filterDraft.type = textOrNone(value);
    });
}

void KnowledgeScreenState::chooseFilterPeriod(const QString &value)
{
    update([&](KnowledgeScreenUIModel &next) {
        next.filterDraft.updated = textOrNone(value);
    });
}

void KnowledgeScreenState::toggleFilterTag(const QString &tagId)
{
    update([&](KnowledgeScreenUIModel &next) { next.filterDraft.tags = filter_controls::tagsAfterTap(next.filterDraft.tags, tagId); });
}

// Gives each section both its wordings, open and closed, so the view can fold a section without
// asking this state again.
QVariantMap KnowledgeScreenState::filterHeaders() const
{
    QVariantMap out;
    for (const char *filter : {"source", "status", "type", "period", "tags"})
        out.insert(QLatin1String(filter), QVariantMap{{QStringLiteral("open"), filterHeader(QLatin1String(filter), true)},
                                                     {QStringLiteral("closed"), filterHeader(QLatin1String(filter), false)}});
    return out;
}

// The heading of one filter section. Open, it is the plain title, since the options are visible
// below it; closed, a single choice shows the label of the chosen option instead. An unknown
// section gives an empty text.
QString KnowledgeScreenState::filterHeader(const QString &filter, bool open) const
{
    const S &texts = S::current();
    if (filter == u"status")
        return texts.label_status_filter();
    // Several tags can be chosen, so a closed section does not name them; it switches to another
    // text as soon as one is chosen.
    if (filter == u"tags")
        return open || state().filterDraft.tags.isEmpty() ? texts.label_tags() : texts.knowledge_filter_tags();
    QString title;
    std::optional<QString> chosen;
    QVariantList options;
    if (filter == u"source") {
        title = texts.label_source();
        chosen = state().filterDraft.source;
        options = filterSources();
    } else if (filter == u"type") {
        title = texts.label_type();
        chosen = state().filterDraft.type;
        options = filterTypes();
    } else if (filter == u"period") {
        title = texts.label_updated();
        chosen = state().filterDraft.updated;
        options = filterPeriods();
    } else {
        return {};
    }
    if (open || !chosen)
        return title;
    // The draft holds the value that is sent, not its wording, so the label is looked up among the
    // options. A value without an option is logged and the plain title stands in for it.
    for (const QVariant &option : options) {
        const QVariantMap entry = option.toMap();
        if (entry.value(QStringLiteral("value")).toString() == *chosen)
            return entry.value(QStringLiteral("label")).toString();
    }
    qCDebug(lcKnowledgeScreen).noquote() << "Error: no" << filter << "option is" << *chosen;
    return title;
}

// Hands the draft to the list on screen and closes the sheet. Since filterCanApply() asks for an
// open sheet, a second tap on the button finds it closed and sends nothing twice.
void KnowledgeScreenState::applyFilter()
{
    if (!container() || !filterCanApply())
        return;
    // A copy, because the source may be taken out below without changing the draft in the state.
    KnowledgeFilter draft = state().filterDraft;
    update([](KnowledgeScreenUIModel &next) { next.filterOpen = false; });
    const bool results = state().showAllResults;
    // The results' sheet offers no source.
    if (results)
        draft.source.reset();
    list().applyFilter(results ? KnowledgeListState::Shown::results : KnowledgeListState::Shown::list, draft);
}

// Needs no change in the draft, unlike applyFilter(), so the filter can be cleared straight after
// the sheet has opened.
void KnowledgeScreenState::clearFilter()
{
    if (!container())
        return;
    update([](KnowledgeScreenUIModel &next) {
        next.filterOpen = false;
        next.filterDraft = {};
    });
    list().clearFilters(state().showAllResults ? KnowledgeListState::Shown::results : KnowledgeListState::Shown::list);
}

// --- Rows

QList<models::KnowledgeDataResponse> KnowledgeScreenState::shownItems() const
{
    if (!container())
        return {};
    // The items of the list on screen as plain knowledge items, whichever provider holds them.
    // Rows, taps and selection all start from here, so they agree on what is shown. The caller
    // gets its own list, which later loads do not change.
    if (state().isSharedWithMe) {
        QList<models::KnowledgeDataResponse> out;
        for (const auto &shared : container()->get<ShareWithMeProvider>().state().sharedItems)
            out.append(shared.knowledge);
        return out;
    }
    if (state().showAllResults) {
        QList<models::KnowledgeDataResponse> out;
        for (const auto &result : container()->get<SearchResultProvider>().state().searchResultData)
            out.append(result.toKnowledgeDataResponse());
        return out;
    }
    const FileListScreenUIModel &list = KnowledgeProvider::fileList(*container()).state();
    // The provider keeps the top level and the open folder in two lists; the folder navigation
    // decides which of them is on screen.
    return isInFolder() ? list.fileDataInFolder : list.fileData;
}

// Looks an item up for the sheet, the status chip and renaming. The pointer leads into the state
// of a provider and holds just until that list changes, so a caller that acts later has to copy
// the item first, as chooseSheetEntry() does.
const models::KnowledgeDataResponse *KnowledgeScreenState::itemById(const QString &id) const
{
    if (!container() || id.isEmpty())
        return nullptr;
    if (const auto *shared = sharedItemById(id))
        return &shared->knowledge;
    const FileListScreenUIModel &list = KnowledgeProvider::fileList(*container()).state();
    // The open folder is searched before the top level and the quick results, so an item present
    // in several lists is taken from the folder.
    for (const auto *items : {&list.fileDataInFolder, &list.fileData, &list.fileDataFilter}) {
        for (const auto &item : *items) {
            if (item.id == id)
                return &item;
        }
    }
    return nullptr;
}

// Finds nothing unless the shared list is on screen. That lets callers use it as the test for
// whether an item is to be treated as shared with the person.
const models::ShareWithMeItem *KnowledgeScreenState::sharedItemById(const QString &id) const
{
    if (!container() || !state().isSharedWithMe)
        return nullptr;
    for (const auto &shared : container()->get<ShareWithMeProvider>().state().sharedItems) {
        if (shared.knowledge.id == id)
            return &shared;
    }
    return nullptr;
}

QList<models::KnowledgeDataResponse> KnowledgeScreenState::selectedShownItems() const
{
    if (!container())
        return {};
    const QStringList &ids = container()->get<SelectionModeNotifier>().state().selectedIds;
    QList<models::KnowledgeDataResponse> out;
    // Goes through the rows and not the ids, so the result keeps the order on screen and leaves
    // out selected ids that are no longer shown.
    for (const auto &item : shownItems()) {
        if (ids.contains(item.id))
            out.append(item);
    }
    return out;
}

// Both the signed-in person and whether they are a plain member enter into this, so the same item
// can allow different things to different people.
KnowledgeItemPermissions KnowledgeScreenState::permissionsOf(const models::KnowledgeDataResponse &item) const
{
    if (!container())
        return {};
    return KnowledgeItemPermissions::fromFile(drive_viewer::signedIn(*container()), item,
                                              drive_viewer::isPlainMember(*container()));
}

// Rebuilds all rows and choice lists from what the notifiers hold at this moment. It is called on
// every change of this state too, so it must do no more than read: an update() in here would lead
// back into it.
void KnowledgeScreenState::follow()
{
    // Without a container there is nothing to read from, so all lists are emptied and the view is
    // still told to look again.
    if (!container()) {
        m_rows->show({});
        m_quickRows->show({});
        showChoices();
        Q_EMIT viewChanged();
        return;
    }
    // Outside the selection mode the list stays empty, and no row is marked even if the notifier
    // still held ids.
    const QStringList selected = isSelectionMode() ? container()->get<SelectionModeNotifier>().state().selectedIds
                                                   : QStringList();
    // Read once for the whole pass, so all rows word their dates against the same moment.
    const QDateTime now = container()->clock().now();
    const auto rowOf = [&](const models::KnowledgeDataResponse &item, bool quick) {
        KnowledgeBrowserRow row;
        // A missing status is taken as "active" here, while the chip and the info line below look
        // at the original text. An item without a status thus gets its info line and no chip.
        const DocumentStatus status = document_status::fromByString(item.status.isEmpty() ? QStringLiteral("active")
                                                                                        : item.status);
        const bool failed = status == DocumentStatus::failed;
        row.id = item.id;
        row.fullName = item.originalFilename;
        // Quick results are plain suggestions: they carry no folder or shared mark, which is why a
        // folder among them is given its icon directly.
        row.isFolder = !quick && item.isFolder();
        row.isShared = !quick && item.isKnowledgeShared;
        row.iconPath = quick && item.isFolder() ? AppAssets::init().folderIcon().path : knowledge_icon::of(item);
        if (quick) {
            row.title = item.originalFilename;
            // A suggestion tells when the item was created and ends there, without tags, chip or
            // selection. The full rows further down tell the last update instead.
            row.infoText = item.owner.name + kSeparator
                + formatDateStringToShowTimeSection(item.createdAt.toQDateTime().toString(Qt::ISODateWithMs), now) + u' ';
            return row;
        }
        row.title = displayFileName(item.originalFilename, false, item.isFolder(), !failed);
        QStringList info{formatOwnerName(item.owner.name),
                         formatDateStringToShowTimeSection(item.updatedAt.toQDateTime().toString(Qt::ISODateWithMs), now)};
        // Folders and files of unknown or zero size leave the size out. A file reads owner, date
        // and size with a dot between them, a folder just owner and date.
        if (!item.isFolder() && item.fileSize && *item.fileSize > 0)
            info.append(formatFileSize(item.fileSize));
        row.infoText = info.join(kSeparator);
        // A failed or processing item shows its chip in place of the info line.
        row.showInfoLine = item.status.isEmpty()
            || (status != DocumentStatus::failed && status != DocumentStatus::processing);
        for (const auto &tag : item.tags)
            row.tags.append(QVariantMap{{QStringLiteral("name"), tag.name}, {QStringLiteral("color"), tag.colorCode}});
        if (!item.status.isEmpty()) {
            // An active item has the handheld's own check-mark chip; other statuses take their
            // look from KnowledgeStatusChip, which may also decide on no chip.
            if (status == DocumentStatus::active) {
                row.chipText = S::current().status_ai_ready();
                row.chipTextColor = QColor::fromRgba(kReadyText);
                row.chipBackground = QColor::fromRgba(kReadyBackground);
                row.chipIcon = AppAssets::init().checkIcon().path;
                // Matches tapStatus(), which reacts to an active item just when this flag is set.
                row.chipTappable = item.ragFlag;
            } else {
                const KnowledgeStatusChip chip = KnowledgeStatusChip::of(status, false, false, item.isFolder(), item.ragFlag);
                if (chip.visible) {
                    row.chipText = chip.text;
                    row.chipTextColor = chip.textColor;
                    row.chipBackground = chip.background;
                    row.chipIcon = chip.icon.path;
                    // Of the remaining statuses tapStatus() answers to failed alone, so the other
                    // chips take no tap.
                    row.chipTappable = failed;
                }
            }
        }
        row.needsReview = !item.isFolder() && item.needsReview();
        row.isSelected = selected.contains(item.id);
        return row;
    };
    QList<KnowledgeBrowserRow> rows;
    for (const auto &item : shownItems())
        rows.append(rowOf(item, false));
    // The rows go out before viewChanged, since emptyKind() and quickResultsEmpty() count them
    // when the view asks.
    m_rows->show(std::move(rows));
    QList<KnowledgeBrowserRow> quick;
    // The suggestions come from the filter results of the file list and not from the full search,
    // and are cut off at kQuickResults.
    const auto &results = KnowledgeProvider::fileList(*container()).state().fileDataFilter;
    for (qsizetype i = 0; i < results.size() && i < kQuickResults; ++i)
        quick.append(rowOf(results.at(i), true));
    m_quickRows->show(std::move(quick));
    showChoices();
    Q_EMIT viewChanged();
}

// --- Search

void KnowledgeScreenState::setSearchText(const QString &text)
{
    // Setting the text the state already holds starts no search, so the field can be written back
    // without an effect.
    if (text == state().searchText)
        return;
    update([&](KnowledgeScreenUIModel &next) { next.searchText = text; });
    // The reaction runs on a later turn of the event loop; a newer change
    // before then is read by the same reaction.
    if (m_searchPending)
        return;
    m_searchPending = true;
    QMetaObject::invokeMethod(this, [this] {
        // Clearing, a folder step or a reset lowers the flag to call the reaction off. If text is
        // typed again before this turn, the older queued call serves it and the newer one finds
        // the flag down, so there is still one search.
        if (!m_searchPending)
            return;
        m_searchPending = false;
        searchReaction();
    }, Qt::QueuedConnection);
}

// Sends the trimmed text on, an empty one included, so that the list state learns of the emptied
// field too. The rest deals with that empty case alone.
void KnowledgeScreenState::searchReaction()
{
    if (!container())
        return;
    const QString query = state().searchText.trimmed();
    list().searchAsTyped(query);
    if (!query.isEmpty())
        return;
    // In the drive an emptied field closes the search and reloads the list. In the shared list the
    // person stays where they are, and just the suggestions are dropped.
    if (!state().isSharedWithMe || state().showAllResults) {
        hideSearchResults();
        return;
    }
    KnowledgeProvider::fileList(*container()).clearFileDataFilter();
}

// Brings the drive back from the results or from the shared list. The order counts: the shared
// selection ends while its list is still the shown one, then the flags change, and the reload
// comes last, when the drive is what is shown.
void KnowledgeScreenState::hideSearchResults()
{
    if (!container())
        return;
    if (state().isSharedWithMe)
        selection_mixin::exitSelectionMode(container()->get<ShareWithMeProvider>());
    update([](KnowledgeScreenUIModel &next) {
        next.showAllResults = false;
        next.isSharedWithMe = false;
    });
    list().leaveResults();
    reloadShown();
}

void KnowledgeScreenState::shareChanged()
{
    if (!container())
        return;
    // An item shared with the person shows its new sharing in that list:
    // the shared list reads the items the share sheet changed again.
    if (state().isSharedWithMe)
        return;
    // The selection has served its purpose once the sharing has changed, and the reload brings the
    // new sharing marks into the rows.
    container()->get<SelectionModeNotifier>().exitSelectionMode();
    reloadShown();
}

void KnowledgeScreenState::trashClosed()
{
    reloadShown();
}

void KnowledgeScreenState::reloadShown()
{
    if (container())
        list().reloadShown();
}

// Gaining the focus opens the suggestions. Losing it inside a folder brings the folder bar back,
// while any text stays in the field.
void KnowledgeScreenState::setSearchFocused(bool focused)
{
    if (focused == state().searchFocused)
        return;
    update([&](KnowledgeScreenUIModel &next) {
        next.searchFocused = focused;
        if (focused)
            next.showDropdown = true;
        else if (isInFolder())
            next.showSearchInFolder = false;
    });
    // Leaving an empty field in the drive ends the search as clearing it does. With text in the
    // field, or with results or the shared list on screen, everything stays.
    if (!focused && state().searchText.isEmpty() && !state().isSharedWithMe && !state().showAllResults)
        hideSearchResults();
}

void KnowledgeScreenState::clearSearch()
{
    // The work of the reaction is done here at once, so one still queued must not run and load the
    // list a second time.
    m_searchPending = false;
    // Clearing also closes the search: the field lets go of the keyboard and,
    // inside a folder, the folder bar comes back over the same list.
    const bool inFolder = isInFolder();
    update([inFolder](KnowledgeScreenUIModel &next) {
        next.searchText.clear();
        next.searchFocused = false;
        if (inFolder)
            next.showSearchInFolder = false;
        // Raised again because showAllSearchResults() lowers it; otherwise the next search typed
        // would show no suggestions.
        next.showDropdown = true;
    });
    if (!state().isSharedWithMe) {
        hideSearchResults();
        return;
    }
    // The shared list itself does not change. The suggestions and the search text live in the file
    // list, so that is where they are emptied.
    if (container()) {
        KnowledgeProvider::fileList(*container()).clearFileDataFilter();
        KnowledgeProvider::fileList(*container()).setSearchQuery(std::nullopt);
    }
}

// Switches from the suggestions to the full result list, which takes the place of the drive and of
// the shared list alike.
void KnowledgeScreenState::showAllSearchResults()
{
    if (!container())
        return;
    // Inside a folder the folder's back step comes first. It leaves one level
    // and empties the field, so nothing is left to search and the folder
    // above shows, as the back arrow leaves it.
    if (isInFolder())
        leaveFolder();
    // Read after the folder step on purpose. That step empties the field, so a call from inside a
    // folder ends at the check below and shows the folder above instead of results.
    const QString query = state().searchText.trimmed();
    if (query.isEmpty())
        return;
    m_searchPending = false;
    if (state().isSharedWithMe)
        selection_mixin::exitSelectionMode(container()->get<ShareWithMeProvider>());
    // The trimmed text goes to the search, and the flags follow so that the list on screen becomes
    // the results. The suggestions are lowered with them and do not lie over the results.
    list().showResults(query);
    update([](KnowledgeScreenUIModel &next) {
        next.isSharedWithMe = false;
        next.showSearchInFolder = false;
        next.showAllResults = true;
        next.showDropdown = false;
        next.searchFocused = false;
    });
}

// Opens the search field and does nothing else, even when it is open already. It closes through
// setSearchFocused() or clearSearch().
void KnowledgeScreenState::toggleSearchBar()
{
    update([](KnowledgeScreenUIModel &next) {
        next.showSearchInFolder = true;
        next.searchFocused = true;
        next.showDropdown = true;
    });
}

// --- Moving around

void KnowledgeScreenState::navigateToFolder(const QString &folderId, const QString &name)
{
    if (!container())
        return;
    // The push comes before the step, just as leaveFolder() pops first, because
    // showFolderStepped() works on whichever folder is then the current one.
    container()->get<FolderNavigationNotifier>().pushFolder(folderId, name);
    showFolderStepped();
}

// The common end of entering and leaving a folder: the search is closed and the new place is
// loaded. The sort goes back to updatedDesc to agree with the load, which asks for the newest
// first; otherwise the sort label would name another order.
void KnowledgeScreenState::showFolderStepped()
{
    m_searchPending = false;
    update([](KnowledgeScreenUIModel &next) {
        next.showSearchInFolder = false;
        next.showAllResults = false;
        next.sortOption = SortOption::updatedDesc;
        next.searchText.clear();
        next.searchFocused = false;
    });
    list().openShownFolderNewestFirst();
}

// Undoes one thing for each call, and answers false when nothing is left to undo, so the caller
// can deal with the step itself. Two folders deep with a selection on, the first call ends the
// selection, the next two leave a folder each, and the fourth gives false.
bool KnowledgeScreenState::back()
{
    if (!container())
        return false;
    if (state().isSharedWithMe) {
        exitSharedWithMe();
        return true;
    }
    SelectionModeNotifier &selection = container()->get<SelectionModeNotifier>();
    if (selection.state().isSelectionMode) {
        selection.exitSelectionMode();
        return true;
    }
    // The suggestions under the field: the search closes, as by its clear
    // button.
    if (showsQuickResults()) {
        clearSearch();
        return true;
    }
    if (leaveFolder())
        return true;
    if (state().showAllResults) {
        clearSearch();
        return true;
    }
    return false;
}

// Goes up one level and answers whether it did. Callers have checked the container already.
// Filters set inside the folder are cleared before the step, so the folder above does not open
// narrowed by them.
bool KnowledgeScreenState::leaveFolder()
{
    FolderNavigationNotifier &folders = container()->get<FolderNavigationNotifier>();
    if (!folders.isInFolder())
        return false;
    if (KnowledgeProvider::fileList(*container()).hasActiveFilters())
        list().clearListFilters(false);
    folders.popFolder();
    showFolderStepped();
    return true;
}

// The drive is brought back to its top level and both selections are ended first, so that leaving
// the shared list later does not return into a folder or a selection from before.
void KnowledgeScreenState::openSharedWithMe()
{
    if (!container())
        return;
    container()->get<FolderNavigationNotifier>().resetToRoot();
    container()->get<SelectionModeNotifier>().exitSelectionMode();
    ShareWithMeProvider &shared = container()->get<ShareWithMeProvider>();
    selection_mixin::exitSelectionMode(shared);
    m_searchPending = false;
    update([](KnowledgeScreenUIModel &next) {
        next.isSharedWithMe = true;
        next.searchText.clear();
        next.showAllResults = false;
        next.showDropdown = true;
        next.showSearchInFolder = false;
        next.searchFocused = false;
    });
    // Loaded after the flags have changed, so the loading state read by the view is that of the
    // shared list.
    sharedWithMe().load();
}

// The report on the place on screen needs an id and a name; at the top level both are sent as
// empty texts. An unknown key does nothing.
void KnowledgeScreenState::chooseMenuEntry(const QString &key)
{
    if (key == u"shared") {
        openSharedWithMe();
    } else if (key == u"trash") {
        Q_EMIT trashRequested();
    } else if (key == u"review") {
        Q_EMIT reviewRequested();
    } else if (key == u"analyze" && container()) {
        const FolderNavigationState &shown = container()->get<FolderNavigationNotifier>().state();
        Q_EMIT analyzeRequested(shown.currentFolderId().value_or(QString()), shown.currentFolderName().value_or(QString()));
    }
}

// The way back to the drive, both from back() and when a shared folder is about to open. The
// folder navigation was reset on the way in, so the reload shows the top level.
void KnowledgeScreenState::exitSharedWithMe()
{
    if (!container())
        return;
    selection_mixin::exitSelectionMode(container()->get<ShareWithMeProvider>());
    m_searchPending = false;
    update([](KnowledgeScreenUIModel &next) {
        next.isSharedWithMe = false;
        next.searchText.clear();
        next.showAllResults = false;
        next.showDropdown = true;
    });
    reloadShown();
}

// A pull while another refresh is running is ignored. The flag goes down when the shown list
// reports the end of its refresh, through the connections made in attach().
void KnowledgeScreenState::refresh()
{
    if (!container() || state().refreshing)
        return;
    update([](KnowledgeScreenUIModel &next) { next.refreshing = true; });
    // Whatever the search field holds, the list shown is what reloads, with
    // its filters and sort.
    if (state().isSharedWithMe)
        sharedWithMe().refresh();
    else
        list().refresh(shownKind());
}

void KnowledgeScreenState::loadMore()
{
    if (!container())
        return;
    if (state().isSharedWithMe)
        sharedWithMe().loadMore();
    else
        list().loadMore(shownKind());
}

// --- Rows

void KnowledgeScreenState::tapRow(const QString &id)
{
    if (!container())
        return;
    // A list of its own, so the item stays valid while the calls further down clear filters and
    // folder data in the provider.
    QList<models::KnowledgeDataResponse> items = shownItems();
    const auto found = std::find_if(items.cbegin(), items.cend(), [&id](const auto &item) { return item.id == id; });
    if (found == items.cend())
        return;
    const models::KnowledgeDataResponse item = *found;
    KnowledgeProvider &knowledge = KnowledgeProvider::fileList(*container());
    if (state().isSharedWithMe) {
        sharedWithMe().open(id);
        return;
    }
    if (!item.isFolder())
        list().trackOpened(item.documentId);
    if (isSelectionMode()) {
        toggleRow(id);
        return;
    }
    if (item.isFolder()) {
        // Filters set at the top level are cleared before the first folder is entered. From one
        // folder into the next they are left to stand.
        if (!isInFolder() && knowledge.hasActiveFilters())
            list().clearListFilters(false);
        // Without its folder id a folder cannot be loaded, so the tap ends here before anything
        // has been cleared.
        if (!item.folderId)
            return;
        // Uploading into a folder shared as viewer is not allowed.
        const bool viewer = knowledge_item_rules::isViewer(drive_viewer::signedIn(*container()), item);
        // Remembered for tapUpload(), which refuses an upload while the person is inside such a
        // folder.
        update([&](KnowledgeScreenUIModel &next) { next.noUploadPermission = viewer; });
        // Empties the folder list before the step, so the rows of a folder opened earlier do not
        // show under the new name while it loads.
        knowledge.clearFolderData();
        navigateToFolder(*item.folderId, item.originalFilename);
        return;
    }
    preview(item, state().showAllResults ? preview::FilePreviewLauncher::PreviewSource::search
                                         : preview::FilePreviewLauncher::PreviewSource::drive);
}

void KnowledgeScreenState::preview(const models::KnowledgeDataResponse &item,
                                   preview::FilePreviewLauncher::PreviewSource source)
{
    list().previewFile(item, source);
}

// The texts are taken by value, since the references of the signal that started this are gone by
// the time the wait is over.
QCoro::Task<void> KnowledgeScreenState::openSharedFolderLater(QString folderId, QString name)
{
    // When the wait does not run to its end, the folder is not opened.
    const bool waited = co_await guarded(container()->clock().sleep(kSharedFolderDelayMs));
    if (!waited)
        co_return;
    navigateToFolder(folderId, name);
}

// Starts a selection with this row as its first item. The shared list and the search results do
// not enter the selection mode from here.
void KnowledgeScreenState::longPressRow(const QString &id)
{
    if (!container() || state().isSharedWithMe || state().showAllResults)
        return;
    for (const auto &item : shownItems()) {
        if (item.id == id) {
            container()->get<SelectionModeNotifier>().enterSelectionMode(list().selectionItemOf(item));
            return;
        }
    }
}

// An id that is not among the rows shown is ignored, so a late tap cannot add an item that has
// just left the list.
void KnowledgeScreenState::toggleRow(const QString &id)
{
    if (!container())
        return;
    for (const auto &item : shownItems()) {
        if (item.id == id) {
            container()->get<SelectionModeNotifier>().toggleSelection(list().selectionItemOf(item));
            return;
        }
    }
}

// An active item tells its description, if it has one, and a failed item asks the screen to show
// why. Other statuses do nothing.
void KnowledgeScreenState::tapStatus(const QString &id)
{
    if (!container())
        return;
    const auto *item = itemById(id);
    if (!item)
        return;
    const DocumentStatus status = document_status::fromByString(item->status);
    if (status == DocumentStatus::active && item->ragFlag) {
        if (item->document && item->document->description && !item->document->description->isEmpty())
            container()->get<ToastHelper>().showSuccess(*item->document->description);
        return;
    }
    if (status != DocumentStatus::failed)
        return;
    // The memo of the document gives the reason, and a fixed text stands in when there is none.
    // With that text the message reads as the type label, " : " and "Chunking failed".
    const QString memo = item->document && item->document->memo ? *item->document->memo : QStringLiteral("Chunking failed");
    Q_EMIT processingFailureShown(id, S::current().status_chunk_failed_title(),
                                  S::current().error_type_label() + QStringLiteral(" : ") + memo);
}

void KnowledgeScreenState::retryProcessing(const QString &id)
{
    if (!container())
        return;
    const auto *item = itemById(id);
    if (!item)
        return;
    // The retry goes by document id, whereas the row and the signal carry the id of the item.
    list().retryProcessing(item->documentId);
}

// Remembers just the id. The title, icon and entries are looked up from it each time, so a sheet
// left open follows changes of the item.
void KnowledgeScreenState::openSheet(const QString &id)
{
    if (!itemById(id))
        return;
    update([&](KnowledgeScreenUIModel &next) {
        next.sheetItemId = id;
        next.sheetVisible = true;
    });
}

// The item id stays in the state, so the title and the entries are still there while the sheet
// goes off the screen.
void KnowledgeScreenState::closeSheet()
{
    update([](KnowledgeScreenUIModel &next) { next.sheetVisible = false; });
}

void KnowledgeScreenState::chooseSheetEntry(const QString &action)
{
    const auto *found = itemById(state().sheetItemId);
    if (!found || !container())
        return;
    // A copy, because the action runs on a later turn and the list the pointer leads into may have
    // been reloaded by then.
    const models::KnowledgeDataResponse item = *found;
    bool enabled = false;
    // The entries are worked out anew at the moment of the tap, so a permission lost while the
    // sheet was open counts. An action that is not among them stays disabled.
    for (const QVariant &entry : sheetEntries()) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("action")).toString() == action)
            enabled = map.value(QStringLiteral("enabled")).toBool();
    }
    if (!enabled)
        return;
    // The sheet is closed first and the action queued, so a dialog or another sheet does not open
    // on top of this one.
    closeSheet();
    later([this, item, action] { actOnItem(item, action); });
}

// Does what an entry of the sheet stands for: some actions start here, others are signals for the
// screen to ask for more. The names are those given in sheetEntries(), and one that matches
// nothing has no effect.
void KnowledgeScreenState::actOnItem(const models::KnowledgeDataResponse &item, const QString &action)
{
    if (!container())
        return;
    if (action == u"build") {
        // A single item ends no selection, hence the false; the last argument asks for the extra
        // notice that a folder build gets.
        build({item.id}, false, item.isFolder());
    } else if (action == u"move") {
        startMove({item});
    } else if (action == u"download") {
        download({item}, false);
    } else if (action == u"rename") {
        Q_EMIT renameRequested(item.id, item.originalFilename,
                               folder_name::stemLength(item.originalFilename, item.isFolder()));
    } else if (action == u"share") {
        askToShare({item});
    } else if (action == u"tag") {
        run(tagLater(item.id), [] {});
    } else if (action == u"delete") {
        // An item shared with the person goes from that list only.
        if (sharedItemById(item.id))
            sharedWithMe().remove({item.id});
        else
            askToDelete({item});
    } else if (action == u"analyze" && item.folderId) {
        Q_EMIT folderReportRequested(*item.folderId, item.originalFilename);
    }
}

QCoro::Task<void> KnowledgeScreenState::tagLater(QString itemId)
{
    // The sheet has gone first; a row gone meanwhile is not tagged.
    const bool waited = co_await guarded(container()->clock().sleep(kTagSheetDelayMs));
    if (!waited)
        co_return;
    if (const auto *item = itemById(itemId))
        askForTags({*item});
}

// Opens the tag sheet with every tag found on the items, each once by its id and in the order met.
// Two items with the tags 1, 2 and 2, 3 give 1, 2, 3. Tags without an id are left out.
void KnowledgeScreenState::askForTags(const QList<models::KnowledgeDataResponse> &items)
{
    if (items.isEmpty())
        return;
    QStringList ids;
    QStringList seen;
    QVariantList tags;
    for (const auto &item : items) {
        ids.append(item.id);
        for (const auto &tag : item.tags) {
            if (tag.id.isEmpty() || seen.contains(tag.id))
                continue;
            seen.append(tag.id);
            tags.append(QVariantMap{{QStringLiteral("id"), tag.id},
                                    {QStringLiteral("name"), tag.name},
                                    {QStringLiteral("color"), tag.colorCode}});
        }
    }
    const bool bulk = items.size() > 1;
    // Kept for tagsFinished(), which is told whether something changed but not for which items.
    m_tagItemIds = ids;
    Q_EMIT tagsRequested(ids, tags, bulk ? QString() : items.constFirst().originalFilename, bulk);
}

// An empty text means that the name can be used.
QString KnowledgeScreenState::renameError(const QString &text) const
{
    return folder_name::validate(text);
}

void KnowledgeScreenState::saveRename(const QString &itemId, const QString &text)
{
    if (!container())
        return;
    const auto *item = itemById(itemId);
    // Bad input loses nothing: the sheet keeps the text and says why.
    const QString problem = folder_name::validate(text);
    // An item that has left the lists in the meantime ends the same way as a bad name, but with an
    // empty text, since there is no fault in the name to report.
    if (!item || !problem.isEmpty()) {
        Q_EMIT renameFinished(false, problem);
        return;
    }
    // Saved as typed: blanks count, and a file keeps the extension only as
    // the field does (the rename selects the name before it).
    rename(*item, text);
}

void KnowledgeScreenState::rename(const models::KnowledgeDataResponse &item, const QString &name)
{
    // Copied out because the callback runs after the request, when the item behind the reference
    // may no longer exist.
    const QString id = item.id;
    container()->get<KnowledgeItemActions>().startRenameListed(
        id, name, shownList(), whileAlive([this, id, name](const KnowledgeActionOutcome &outcome) {
            if (!outcome.succeeded) {
                // The selection and the old name stay.
                Q_EMIT renameFinished(false, outcome.message);
                return;
            }
            Q_EMIT renameFinished(true, QString());
            // The shared list shows the new name in place too.
            if (sharedItemById(id))
                sharedWithMe().renamed({id}, name);
            container()->get<ToastHelper>().showSuccess(S::current().toastRenameCompleted());
        }));
}

// Without a change nothing is reloaded and the selection stays.
void KnowledgeScreenState::tagsFinished(bool changed)
{
    if (!changed || !container())
        return;
    // An item shared with the person shows its tags in that list.
    if (state().isSharedWithMe) {
        // Just the items the sheet was opened for are passed on; the selection and the drive lists
        // are not touched.
        sharedWithMe().itemsChanged(m_tagItemIds);
        return;
    }
    container()->get<SelectionModeNotifier>().exitSelectionMode();
    reloadShown();
}

// Looks in the filter results, from which the suggestions were made, and not in shownItems(),
// which still holds the list behind them.
void KnowledgeScreenState::openQuickResult(const QString &id)
{
    if (!container())
        return;
    for (const auto &item : KnowledgeProvider::fileList(*container()).state().fileDataFilter) {
        if (item.id == id) {
            preview(item, preview::FilePreviewLauncher::PreviewSource::search);
            return;
        }
    }
}

// --- Sort

void KnowledgeScreenState::chooseSort(const QString &key)
{
    const std::optional<SortOption> option = sortOf(key);
    if (!option || !container())
        return;
    // Queued, so the sort menu can close before the list starts to load.
    later([this, option] { sortBy(*option); });
}

void KnowledgeScreenState::sortBy(SortOption option)
{
    if (!container())
        return;
    // Set before the load, so the label shows the new order at once. The results and the drive
    // share this one option.
    update([&](KnowledgeScreenUIModel &next) { next.sortOption = option; });
    const sort_option::SortParams params = sort_option::getSortParams(option);
    if (state().showAllResults) {
        // The search's filters stay applied in the new order.
        list().resortResults(params.sort, params.order);
        return;
    }
    // The list's filters stay applied in the new order.
    list().resortList(params.sort, params.order);
}

void KnowledgeScreenState::setAutoBuild(bool enabled)
{
    if (container())
        container()->get<AutoBuildKnowledgeNotifier>().setEnabled(enabled);
}

// --- Selection

void KnowledgeScreenState::exitSelection()
{
    if (container())
        container()->get<SelectionModeNotifier>().exitSelectionMode();
}

// Checks the action against the permissions of the current selection, as chooseSheetEntry() does
// for a single item, and runs it on a later turn.
void KnowledgeScreenState::chooseSelectionAction(const QString &action)
{
    if (!container())
        return;
    bool enabled = false;
    for (const QVariant &entry : selectionActions()) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("action")).toString() == action)
            enabled = map.value(QStringLiteral("enabled")).toBool();
    }
    if (!enabled)
        return;
    later([this, action] { actOnSelection(action); });
}

void KnowledgeScreenState::actOnSelection(const QString &action)
{
    if (!container())
        return;
    // Read again on that later turn, so items that have left the list in between are not acted on.
    const QList<models::KnowledgeDataResponse> items = selectedShownItems();
    if (action == u"build") {
        bulkBuild();
    } else if (action == u"move") {
        startMove(items);
    } else if (action == u"download") {
        if (!items.isEmpty())
            download(items, true);
    } else if (action == u"rename") {
        // A new name fits one item, so any other number does nothing.
        if (items.size() == 1)
            Q_EMIT renameRequested(items.constFirst().id, items.constFirst().originalFilename,
                                   folder_name::stemLength(items.constFirst().originalFilename,
                                                           items.constFirst().isFolder()));
    } else if (action == u"tag") {
        askForTags(items);
    } else if (action == u"share") {
        askToShare(items);
    } else if (action == u"delete") {
        askToDelete(items);
    }
}

void KnowledgeScreenState::askToShare(const QList<models::KnowledgeDataResponse> &items)
{
    // A folder is shared by its folder id, a file by its document id.
    QStringList ids;
    // Items without the id needed are skipped, and if none is left the share sheet does not open.
    for (const auto &item : items) {
        const QString id = item.isFolder() ? item.folderId.value_or(QString()) : item.documentId;
        if (!id.isEmpty())
            ids.append(id);
    }
    if (ids.isEmpty())
        return;
    Q_EMIT shareRequested(ids, ids.size() == 1 ? items.constFirst().originalFilename
                                               : S::current().label_count_items(ids.size()));
}

// Sorts the selection into what can be built, what is built already and what is worth sending. A
// ready file counts as built; a file with ragFlag that is processing counts as buildable but is
// not sent; a failed one with ragFlag is counted and sent; a folder is sent whatever its status.
// Files that fit none of these lead to the text that building is not supported.
void KnowledgeScreenState::bulkBuild()
{
    const QStringList ids = container()->get<SelectionModeNotifier>().state().selectedIds;
    const QList<models::KnowledgeDataResponse> shown = shownItems();
    bool folderIncluded = false;
    int active = 0;
    int already = 0;
    QStringList send;
    for (const QString &id : ids) {
        const auto found = std::find_if(shown.cbegin(), shown.cend(), [&id](const auto &item) { return item.id == id; });
        if (found == shown.cend())
            continue;
        const bool folder = found->sourceType == u"folder" || found->isFolder();
        folderIncluded = folderIncluded || folder;
        if ((found->ragFlag && found->status != u"active") || folder)
            ++active;
        else if (found->status == u"active")
            ++already;
        if ((found->ragFlag && found->status != u"active" && found->status != u"processing") || folder)
            send.append(found->id);
    }
    ToastHelper &toasts = container()->get<ToastHelper>();
    // Nothing can be built, so one toast says why: at least one ready file gives the text for
    // already built, none gives the one for not supported.
    if (active == 0) {
        toasts.showSuccess(already > 0 ? S::current().dialog_already_built_ai_knowledge()
                                       : S::current().dialog_not_support_build_ai_knowledge());
        return;
    }
    // Reached when everything buildable is being processed already. There is nothing to send, and
    // the selection stays as it is.
    if (send.isEmpty())
        return;
    build(send, true, folderIncluded);
}

// Serves both the sheet and the selection. The notice about supported files is for folders, whose
// contents may be of several kinds, and waits until the service has taken the build.
void KnowledgeScreenState::build(const QStringList &ids, bool endSelection, bool folderIncluded)
{
    container()->get<KnowledgeItemActions>().startBuildListed(
        ids, shownList(), endSelection, whileAlive([this, folderIncluded](const KnowledgeActionOutcome &outcome) {
            // Nothing more when the service did not take the build.
            if (outcome.succeeded && folderIncluded)
                container()->get<ToastHelper>().showSuccess(S::current().dialog_indexing_all_supported_files());
        }));
}

// Describes the list an operation starts from: whether a folder is open, and which one. It is
// taken at the start, so moving on to another folder meanwhile does not change which list is
// meant.
KnowledgeListed KnowledgeScreenState::shownList() const
{
    const std::optional<QString> folder = container()->get<FolderNavigationNotifier>().state().currentFolderId();
    return KnowledgeListed{.inFolder = isInFolder(), .reload = true, .folderId = folder};
}

// Folders are asked for by folder id and files by document id, each with its type beside it, so a
// mixed selection goes out as one download.
void KnowledgeScreenState::download(const QList<models::KnowledgeDataResponse> &items, bool endSelection)
{
    core::Container &c = *container();
    QList<models::DownloadItem> downloads;
    for (const auto &item : items) {
        models::DownloadItem entry;
        if (item.isFolder()) {
            entry.type = QStringLiteral("folder");
            entry.id = item.folderId.value_or(QString());
        } else {
            entry.type = QStringLiteral("document");
            entry.id = item.documentId;
        }
        downloads.append(entry);
    }
    // The progress sheet shows once the file has a place to go, and tells
    // from then on how the download ends.
    DownloadNotifier &progress = c.get<DownloadNotifier>();
    c.get<KnowledgeItemActions>().startDownload(
        downloads, [&progress](const QString &) { progress.showOverlay(); },
        whileAlive([this, &progress, endSelection](const KnowledgeActionOutcome &outcome) {
            if (!outcome.succeeded) {
                // Once the progress sheet is up it tells of the failure itself. A toast is needed
                // just for a download that failed before that.
                if (!progress.overlayShown()) {
                    // The shared list's selection says it in its own words.
                    const bool sharedSelection = endSelection && state().isSharedWithMe;
                    container()->get<ToastHelper>().showError(sharedSelection ? S::current().toast_download_failed()
                                                                             : S::current().error_download_failed());
                }
                return;
            }
            // Reached on success alone, so a failed download leaves the selection in place for
            // another try.
            if (endSelection)
                container()->get<SelectionModeNotifier>().exitSelectionMode();
        }));
}

// Splits the items into folder ids and document ids, since the request carries the two apart. A
// folder without an id is left out.
void KnowledgeScreenState::startMove(const QList<models::KnowledgeDataResponse> &items)
{
    if (items.isEmpty() || !container())
        return;
    QStringList folders;
    QStringList documents;
    for (const auto &item : items) {
        if (item.isFolder()) {
            if (item.folderId)
                folders.append(*item.folderId);
        } else {
            documents.append(item.documentId);
        }
    }
    // One id stands for the whole move: the first folder if there is one, otherwise the first
    // document. For an empty list value(0) gives an empty text, and then nothing is asked.
    const QString reference = !folders.isEmpty() ? folders.constFirst() : documents.value(0);
    if (reference.isEmpty())
        return;
    Q_EMIT moveRequested(folders, documents,
                         container()->get<FolderNavigationNotifier>().state().currentFolderId().value_or(QString()),
                         reference);
}

void KnowledgeScreenState::moveFinished(const QVariant &result)
{
    if (!container())
        return;
    const QVariantMap answer = result.toMap();
    // A result without this entry, such as an empty one from a closed sheet, reads as false and
    // changes nothing.
    if (!answer.value(QStringLiteral("success")).toBool())
        return;
    // The browser stays in the folder it showed; the moved items leave it.
    container()->get<SelectionModeNotifier>().exitSelectionMode();
    reloadShown();
}

void KnowledgeScreenState::tapUpload()
{
    if (!container())
        return;
    // The flag was set when the folder was tapped and counts just inside a folder, so uploading to
    // the top level is not held back by it.
    if (state().noUploadPermission && isInFolder()) {
        container()->get<ToastHelper>().showSuccess(S::current().toast_no_upload_permission());
        return;
    }
    Q_EMIT uploadRequested();
}

// --- Delete

void KnowledgeScreenState::askToDelete(const QList<models::KnowledgeDataResponse> &items)
{
    if (items.isEmpty() || !container())
        return;
    const BulkDeleteCategories categories = delete_mode_helper::categorizeFiles(drive_viewer::signedIn(*container()), items);
    const DeleteMode mode = delete_mode_helper::getBulkDeleteMode(categories);
    // Nothing in this selection may be deleted by the person, so no question is asked at all.
    if (mode == DeleteMode::disabled)
        return;
    const DeleteConfig config = DeleteConfig::forMode(mode, int(items.size()));
    QStringList itemIds;
    for (const auto &item : items)
        itemIds.append(item.id);
    QString message = config.message;
    // A mixed selection says apart what happens to the person's own files and to those shared with
    // them. With two items for the trash, one shared by the person and two to take off the list,
    // the text has four lines: 3 and its explanation, then 2 and its explanation.
    if (mode == DeleteMode::mixed) {
        const S &texts = S::current();
        QStringList lines;
        const int own = categories.moveToTrashCount + categories.deleteSharedCount;
        if (own > 0)
            lines << texts.dialog_delete_files_my_files(QString::number(own)) << texts.dialog_delete_my_files_desc();
        if (categories.removeFromListCount > 0)
            lines << texts.dialog_delete_files_shared_files(QString::number(categories.removeFromListCount))
                  << texts.dialog_delete_shared_files_desc();
        message = lines.join(u'\n');
    }
    // The dialog is answered after this method has returned, so everything the deletion needs is
    // captured by value.
    auto confirm = whileAlive([this, categories, config, itemIds] { performDelete(categories, config, itemIds); });
    container()->get<DialogHost>().showDeleteConfirmation(config.title, message, config.confirmLabel, std::move(confirm), {});
}

void KnowledgeScreenState::performDelete(const BulkDeleteCategories &categories, const DeleteConfig &config,
                                         const QStringList &itemIds)
{
    KnowledgeDeletion deletion{categories, itemIds, shownItems(), shownList(), true, true};
    // Copied before the deletion is moved away in the next call. The removed items may be gone
    // from the lists when the outcome arrives, and deleteEnded() still has to tell what they were.
    const QList<models::KnowledgeDataResponse> listed = deletion.listed;
    container()->get<KnowledgeItemActions>().startDeleteListed(
        std::move(deletion), whileAlive([this, config, itemIds, listed](const KnowledgeActionOutcome &outcome) {
            deleteEnded(outcome, config, itemIds, listed);
        }));
}

// Tells how a deletion ended: refused as a whole, done as a whole, or done in part. Of five items
// with three removed, an error speaks of the two left and a second toast of the three gone.
void KnowledgeScreenState::deleteEnded(const KnowledgeActionOutcome &outcome, const DeleteConfig &config,
                                       const QStringList &itemIds, const QList<models::KnowledgeDataResponse> &listed)
{
    core::Container &c = *container();
    ToastHelper &toasts = c.get<ToastHelper>();
    if (!outcome.succeeded) {
        // Refused as a whole: every item stays.
        toasts.showError(config.failureMessage);
        return;
    }
    const QStringList &removed = outcome.removedIds;
    if (removed.size() == itemIds.size()) {
        toasts.showSuccess(config.successMessage);
        return;
    }
    toasts.showError(S::current().toast_items_not_deleted(int(itemIds.size() - removed.size())));
    // The success text tells only what went.
    QList<models::KnowledgeDataResponse> gone;
    for (const auto &item : listed) {
        if (removed.contains(item.id))
            gone.append(item);
    }
    // The mode is worked out again for the removed items alone, as it may differ from that of the
    // question: when just the person's own files went out of a mixed selection, the text is the
    // one for own files.
    const DeleteMode goneMode = delete_mode_helper::getBulkDeleteMode(
        delete_mode_helper::categorizeFiles(drive_viewer::signedIn(c), gone));
    // With nothing removed the error above stands alone, without a success toast for zero items.
    if (!gone.isEmpty() && goneMode != DeleteMode::disabled)
        toasts.showSuccess(DeleteConfig::forMode(goneMode, int(gone.size())).successMessage);
}

} // namespace kestrum
