// The drive screen's search: the search box's hand-over, the drive-wide
// search-result mode and leaving it, the filter buttons of the header (which
// reach the search results while they are shown), and opening a file's
// preview.

#include "platforms/desktop/pages/knowledge/desktop_knowledge_screen_state.h"

#include "pages/knowledge/knowledge_list_state.h"

#include "core/clock.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/knowledge/auto_build_knowledge_notifier.h"
#include "pages/knowledge/knowledge_filter_provider.h"
#include "pages/knowledge/knowledge_filters.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/search_result_provider.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "platforms/desktop/pages/knowledge/desktop_folder_panel_state.h"
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"
#include "platforms/desktop/pages/knowledge/desktop_search_result_rows.h"
#include "pages/file_preview/file_preview_launcher.h"

namespace kestrum {

namespace {

// Turns the empty string that QML passes for "no choice" into an absent value, which is how the
// filters, the folder id and the folder name say "none" here.
std::optional<QString> noneIfEmpty(const QString &value)
{
    return value.isEmpty() ? std::nullopt : std::optional(value);
}

} // namespace

// Needs a container. The callers test container() themselves or get here only once
// isSearchResultMode() is true, which includes that test.
SearchResultProvider &DesktopKnowledgeScreenState::searchProvider() const
{
    return container()->get<SearchResultProvider>();
}

// False as long as there is no container. The labels, flags and options below ask this first, so
// they need no container check of their own before they read the search provider.
bool DesktopKnowledgeScreenState::isSearchResultMode() const
{
    return container() && searchProvider().state().isSearchResultMode;
}

bool DesktopKnowledgeScreenState::searchIsLoading() const
{
    return container() && searchProvider().state().isLoading;
}

bool DesktopKnowledgeScreenState::searchIsLoadingMore() const
{
    return container() && searchProvider().state().isLoadingMore;
}

// Doesn't look at the mode: an empty result list that isn't loading counts, even when no search
// was made. showsEmptyResults() therefore asks for the mode before it uses this.
bool DesktopKnowledgeScreenState::searchShowsNoResults() const
{
    return container() && !searchIsLoading() && searchProvider().state().searchResultData.isEmpty();
}

// Sends four signals because the properties that depend on the search are spread over them: the
// mode and the loading flags listen to searchChanged, the filter labels to filtersChanged, and the
// spinner and empty view shared with the folder list to listChanged.
void DesktopKnowledgeScreenState::followSearch()
{
    // The title and the breadcrumb follow the mode too.
    Q_EMIT stateChanged();
    Q_EMIT searchChanged();
    Q_EMIT filtersChanged();
    Q_EMIT listChanged();
}

// Loads nothing and leaves the folder list's filters and the open folder alone. Each caller does
// what it needs of that afterwards: a fetch, a cleared filter or another folder.
void DesktopKnowledgeScreenState::leaveSearch()
{
    list().leaveResults();
    update([](DesktopKnowledgeScreenUIModel &next) {
        next.searchText.clear();
        next.searchViewStatuses.clear();
    });
}

// Only stores the text as typed, spaces included. The drive-wide search starts in
// onSeeAllResults().
void DesktopKnowledgeScreenState::setSearchText(const QString &text)
{
    update([&](DesktopKnowledgeScreenUIModel &next) { next.searchText = text; });
}

void DesktopKnowledgeScreenState::onSeeAllResults()
{
    // Typing "  plan " searches for "plan", while the box keeps the text as typed. A text of
    // blanks alone changes nothing, neither the selection nor the filters.
    const QString text = state().searchText.trimmed();
    if (text.isEmpty() || !container())
        return;
    // The results start without the folder list's filters.
    endSelection();
    // Marks left from an earlier search would otherwise show on the status button of the new
    // results.
    update([](DesktopKnowledgeScreenUIModel &next) { next.searchViewStatuses.clear(); });
    filters().clearListKeepingStatuses();
    list().showResults(text);
}

void DesktopKnowledgeScreenState::exitSearchResultMode()
{
    if (!container())
        return;
    // The mode ends before the filters are cleared and the folder list is fetched, so the folder
    // list is the one shown when its load starts.
    leaveSearch();
    filters().clearListKeepingStatuses();
    fetchData();
}

// Takes folders and files alike: a folder is opened in the drive, a file goes to openPreview(). A
// value that isn't a knowledge item is ignored.
void DesktopKnowledgeScreenState::handleSearchResultTap(const QVariant &value)
{
    if (!container() || !value.canConvert<models::KnowledgeDataResponse>())
        return;
    // Held as a copy, so it stays valid while leaving the search changes the state behind the
    // results.
    const auto item = value.value<models::KnowledgeDataResponse>();
    if (item.isFolder()) {
        // Chosen over the search results, the folder opens in their place.
        if (isSearchResultMode() && item.status.isEmpty()) {
            leaveSearch();
            // Stands at the top level with an empty path first, so that the folder isn't opened
            // from wherever the drive stood before the search.
            standIn(std::nullopt, {});
        }
        onFolderSelected(item.folderId, item.originalFilename, item);
        return;
    }
    openPreview(item);
}

// An empty folder id means the item lies at the top level. The search is left and the filters
// cleared before the folder opens, so it opens as a plain folder list.
void DesktopKnowledgeScreenState::handleSearchLocationTap(const QString &folderId, const QString &folderName)
{
    if (!container())
        return;
    leaveSearch();
    filters().clearListKeepingStatuses();
    standIn(std::nullopt, {});
    onFolderSelected(noneIfEmpty(folderId), noneIfEmpty(folderName));
    // Opening the folder that was open before the search still reloads it.
    if (!folderId.isEmpty() && currentFolderId() != folderId)
        fetchData();
}

// The search results load further pages too: the service answers a search
// one page at a time (30 hits from the search box, 100 from a refresh), so
// without them every hit after the first page could not be reached at all.
void DesktopKnowledgeScreenState::onSearchScrolled(double contentY, double contentHeight, double viewHeight)
{
    // Without the height check an empty view would pass the test below: 0 is not less than 0 - 600
    // - 100.
    if (!isSearchResultMode() || contentHeight <= 0)
        return;
    // With 2000 px of content in a 600 px view, the next page is asked for from a contentY of 1300
    // on (2000 - 600 - 100). Results shorter than the view give a negative limit, so any scroll
    // report from the top asks for more.
    if (contentY >= contentHeight - viewHeight - kLoadMoreDistance)
        list().loadMore(KnowledgeListState::Shown::results);
}

// --- Filter buttons

QVariantList DesktopKnowledgeScreenState::breadcrumbShown() const
{
    QVariantList out;
    const FolderBreadcrumb &path = breadcrumb();
    // The index is the entry's place in the whole path, not in this shortened list, because
    // onBreadcrumbTap() takes it back. In a path of five, entry 4 is the last and entry 0 has the
    // overflow after it; in a path of three no entry has. The limit of 4 stands here apart from
    // breadcrumbLayout(), so a change to when entries are hidden must reach both.
    for (const int index : desktop_header::breadcrumbLayout(int(path.size())).shown)
        out.append(QVariantMap{{QStringLiteral("index"), index}, {QStringLiteral("name"), path.at(index).folderName},
                               {QStringLiteral("isLast"), index == path.size() - 1},
                               {QStringLiteral("overflowAfter"), index == 0 && path.size() >= 4}});
    return out;
}

QVariantList DesktopKnowledgeScreenState::breadcrumbHidden() const
{
    QVariantList out;
    const FolderBreadcrumb &path = breadcrumb();
    // These entries also keep their index in the whole path, so a tap in the overflow menu leads
    // to the right folder.
    for (const int index : desktop_header::breadcrumbLayout(int(path.size())).hidden)
        out.append(QVariantMap{{QStringLiteral("index"), index}, {QStringLiteral("name"), path.at(index).folderName}});
    return out;
}

// The search and the folder list each keep their own choice. This and the label and active getters
// below read the one that belongs to the list shown.
QString DesktopKnowledgeScreenState::sourceLabel() const
{
    return knowledge_filters::sourceText(isSearchResultMode() ? searchProvider().state().selectedSource
                                                            : filter().source);
}

bool DesktopKnowledgeScreenState::sourceActive() const
{
    return (isSearchResultMode() ? searchProvider().state().selectedSource : filter().source).has_value();
}

QString DesktopKnowledgeScreenState::typeLabel() const
{
    return knowledge_filters::typeText(isSearchResultMode() ? searchProvider().state().selectedType : filter().type);
}

bool DesktopKnowledgeScreenState::typeActive() const
{
    return (isSearchResultMode() ? searchProvider().state().selectedType : filter().type).has_value();
}

QString DesktopKnowledgeScreenState::updatedLabel() const
{
    return knowledge_filters::updatedText(isSearchResultMode() ? searchProvider().state().selectedUpdated
                                                             : filter().updated);
}

bool DesktopKnowledgeScreenState::updatedActive() const
{
    return (isSearchResultMode() ? searchProvider().state().selectedUpdated : filter().updated).has_value();
}

QString DesktopKnowledgeScreenState::tagsLabel() const
{
    const QStringList &selected = isSearchResultMode() ? searchProvider().state().selectedTags : filter().tags;
    // Before the tag list exists the text is made from the selected ids and no known tags.
    return knowledge_filters::tagsText(selected, m_tags ? m_tags->state().tags : QList<models::TagData>());
}

bool DesktopKnowledgeScreenState::tagsActive() const
{
    return !(isSearchResultMode() ? searchProvider().state().selectedTags : filter().tags).isEmpty();
}

// In the search view the marks come from this screen's own state, not from the search provider as
// with the other filters.
QString DesktopKnowledgeScreenState::statusLabel() const
{
    return knowledge_filters::statusText(isSearchResultMode() ? state().searchViewStatuses : filter().statuses);
}

bool DesktopKnowledgeScreenState::statusActive() const
{
    return !(isSearchResultMode() ? state().searchViewStatuses : filter().statuses).isEmpty();
}

// The source, type and updated options carry no selection, which is why their properties can be
// constant. The tag and status options are built with the selection and must be read again on
// filtersChanged.
QVariantList DesktopKnowledgeScreenState::sourceOptions() const
{
    return knowledge_filters::sourceOptions();
}

QVariantList DesktopKnowledgeScreenState::typeOptions() const
{
    return knowledge_filters::typeOptions();
}

QVariantList DesktopKnowledgeScreenState::updatedOptions() const
{
    return knowledge_filters::updatedOptions();
}

QVariantList DesktopKnowledgeScreenState::tagOptions() const
{
    if (!m_tags)
        return {};
    return knowledge_filters::tagOptions(m_tags->state().tags, isSearchResultMode() ? searchProvider().state().selectedTags
                                                                                   : filter().tags);
}

QVariantList DesktopKnowledgeScreenState::statusOptions() const
{
    return knowledge_filters::statusOptions(isSearchResultMode() ? state().searchViewStatuses : filter().statuses);
}

bool DesktopKnowledgeScreenState::tagsLoading() const
{
    return m_tags && m_tags->state().isLoading;
}

// Without a tag list both this and tagsLoading() are false, so "no tags" isn't claimed before the
// tags were asked for.
bool DesktopKnowledgeScreenState::tagsEmpty() const
{
    return m_tags && !m_tags->state().isLoading && m_tags->state().tags.isEmpty();
}

bool DesktopKnowledgeScreenState::isCompactHeader(double rowWidth) const
{
    return desktop_header::isCompact(rowWidth);
}

double DesktopKnowledgeScreenState::searchBoxWidth(double rowWidth) const
{
    return desktop_header::searchBoxWidth(rowWidth);
}

void DesktopKnowledgeScreenState::chooseSource(const QString &value)
{
    onSourceChanged(noneIfEmpty(value));
}

void DesktopKnowledgeScreenState::chooseType(const QString &value)
{
    onTypeChanged(noneIfEmpty(value));
}

void DesktopKnowledgeScreenState::chooseUpdated(const QString &value)
{
    onUpdatedChanged(noneIfEmpty(value));
}

void DesktopKnowledgeScreenState::toggleTag(const QString &tagId)
{
    const QStringList &selected = isSearchResultMode() ? searchProvider().state().selectedTags : filter().tags;
    // Hands over the whole new selection, not just the tag that changed, since onTagsChanged()
    // replaces the list.
    onTagsChanged(knowledge_filters::toggled(selected, tagId));
}

void DesktopKnowledgeScreenState::clearTags()
{
    onTagsChanged({});
}

void DesktopKnowledgeScreenState::toggleStatus(const QString &status)
{
    if (isSearchResultMode()) {
        // Marked on the button only: the search has no status filter.
        update([&](DesktopKnowledgeScreenUIModel &next) {
            next.searchViewStatuses = knowledge_filters::toggled(next.searchViewStatuses, status);
        });
        // Returning here keeps the folder list's own statuses as they were for when the search is
        // left.
        return;
    }
    onStatusesChanged(knowledge_filters::toggled(filter().statuses, status));
}

void DesktopKnowledgeScreenState::clearStatuses()
{
    // Clears the marks of the view shown only; the folder list's statuses outlast a clear made
    // over the results.
    if (isSearchResultMode()) {
        update([](DesktopKnowledgeScreenUIModel &next) { next.searchViewStatuses.clear(); });
        return;
    }
    onStatusesChanged({});
}

bool DesktopKnowledgeScreenState::autoBuildEnabled() const
{
    return container() && container()->get<AutoBuildKnowledgeNotifier>().enabled();
}

void DesktopKnowledgeScreenState::toggleAutoBuild()
{
    if (container())
        container()->get<AutoBuildKnowledgeNotifier>().setEnabled(!autoBuildEnabled());
}

void DesktopKnowledgeScreenState::loadTags()
{
    if (container())
        list().loadFilterTags();
}

void DesktopKnowledgeScreenState::refresh()
{
    if (!container())
        return;
    // Only the list on screen is asked for again, while the folder tree below reloads in both
    // cases.
    if (isSearchResultMode())
        list().refresh(KnowledgeListState::Shown::results);
    else
        fetchData();
    // The panel is set by the view and held weakly, so there may be none.
    if (DesktopFolderPanelState *panel = folderPanel())
        panel->reloadTree();
}

// --- Preview

void DesktopKnowledgeScreenState::previewFile(const QString &id)
{
    // Looks the id up in the loaded list, so an id that is no longer there does nothing. Folders
    // are left to the navigation.
    const models::KnowledgeDataResponse *item = itemById(id);
    if (!container() || !item || item->isFolder())
        return;
    openPreview(*item);
}

// Uses the container unchecked, so callers make sure there is one, as previewFile() and
// handleSearchResultTap() do.
void DesktopKnowledgeScreenState::openPreview(const models::KnowledgeDataResponse &item)
{
    if (item.sourceType == u"canvas") {
        // A canvas is opened by its document id, not by the id of its knowledge item, and asks for
        // no preview.
        container()->get<DesktopNavigationProvider>().navigateToCanvas(item.documentId);
        return;
    }
    list().openFile(item);
}

} // namespace kestrum
