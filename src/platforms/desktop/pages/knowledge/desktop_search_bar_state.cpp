/*
 * Turns typed text into a debounced quick search and decides when the dropdown under the box is
 * open. onTextChanged stores the trimmed query and restarts a timer, whose timeout sends the
 * search through m_list. The answer arrives in the shared provider, whose stateChanged is passed
 * on as resultsChanged so that the view reads the spinner, the empty notice and the rows again.
 * Both timers are created in started(), so the text and focus handlers rely on it having run with
 * a container. Every opening goes through openDropdown, which refuses while a dialog is shown.
 */
#include "platforms/desktop/pages/knowledge/desktop_search_bar_state.h"

#include "app/assets/app_assets.h"
#include "app/assets/file_type_knowledge.h"
#include "app/storage/cache_auth.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/knowledge_list_state.h"
#include "pages/knowledge/knowledge_provider.h"
#include "pages/knowledge/knowledge_status_chip.h"
#include "platforms/desktop/pages/knowledge/desktop_header_rules.h"

namespace kestrum {

DesktopSearchBarState::DesktopSearchBarState(QObject *parent)
    : core::Notifier<DesktopSearchBarUIModel>(core::Scope::Workspace, DesktopSearchBarUIModel::getDefault(), parent)
{
}

DesktopSearchBarState::DesktopSearchBarState(core::Container &container, QObject *parent)
    : core::Notifier<DesktopSearchBarUIModel>(container, core::Scope::Workspace, DesktopSearchBarUIModel::getDefault(),
                                              parent)
{
}

DesktopSearchBarState::~DesktopSearchBarState() = default;

KnowledgeProvider &DesktopSearchBarState::provider() const
{
    // Dereferences the container, so callers check container() first.
    return KnowledgeProvider::fileList(*container());
}

void DesktopSearchBarState::started()
{
    if (!container())
        return;
    connect(&provider(), &KnowledgeProvider::stateChanged, this, &DesktopSearchBarState::resultsChanged);
    // The list state is created once and owned by this object; a second start keeps it and does
    // not connect its failures twice.
    if (!m_list) {
        m_list = new KnowledgeListState(*container(), this);
        connect(m_list, &core::NotifierBase::failed, this, &core::NotifierBase::failed);
    }
    m_debounce = container()->clock().createTimer();
    m_debounce->setSingleShot(true);
    connect(m_debounce.get(), &core::ClockTimer::timeout, this, [this] {
        // The folder is read when the pause ends, not when the key was pressed, so a folder change
        // during the pause searches the new folder. An empty id is passed as no folder at all.
        const QString folderId = state().parentFolderId;
        m_list->searchQuick(m_pendingQuery, folderId.isEmpty() ? std::nullopt : std::optional(folderId), 50);
    });
    m_blurClose = container()->clock().createTimer();
    m_blurClose->setSingleShot(true);
    // The focus is tested again at the end of the delay, because onTextChanged can report the
    // field focused without stopping this timer.
    connect(m_blurClose.get(), &core::ClockTimer::timeout, this, [this] {
        if (!m_hasFocus)
            closeDropdown();
    });
    // The provider may already hold results from before the connection, so the view is told to
    // read them once.
    Q_EMIT resultsChanged();
}

void DesktopSearchBarState::onReset()
{
    // A search or close still waiting must not fire after the reset. The timers are null if the
    // reset comes before started().
    if (m_debounce)
        m_debounce->stop();
    if (m_blurClose)
        m_blurClose->stop();
}

void DesktopSearchBarState::setParentFolderId(const QString &folderId)
{
    update([&](DesktopSearchBarUIModel &next) { next.parentFolderId = folderId; });
}

void DesktopSearchBarState::setDialogShown(bool shown)
{
    // A repeated value stops here, so the focus is released once per dialog and not at every
    // repeated report.
    if (shown == state().dialogShown)
        return;
    update([&](DesktopSearchBarUIModel &next) {
        next.dialogShown = shown;
        if (shown)
            next.isDropdownOpen = false;
    });
    // A dialog that leaves the focus where it was (the share dialog) would
    // have the keys meant for it typed into the search box behind it.
    if (shown)
        Q_EMIT releaseFocus();
}

bool DesktopSearchBarState::showsSpinner() const
{
    return container() && provider().state().isLoading;
}

bool DesktopSearchBarState::showsNoResults() const
{
    // An empty list counts as "no results" only when nothing is loading; otherwise the notice
    // would flash during each search.
    return container() && !showsSpinner() && provider().state().fileDataFilter.isEmpty();
}

QVariantList DesktopSearchBarState::results() const
{
    // While a search is loading the list is empty, so rows of the previous query never stand
    // beside the spinner.
    QVariantList out;
    if (!container() || showsSpinner())
        return out;
    const QString userId = container()->get<CacheAuth>().userInfo().idText();
    const QDateTime now = container()->clock().now();
    const AppAssets &assets = AppAssets::init();
    const auto &items = provider().state().fileDataFilter;
    for (qsizetype i = 0; i < items.size() && i < desktop_search_bar::kShownResults; ++i) {
        const models::KnowledgeDataResponse &item = items.at(i);
        QString icon;
        if (item.isFolder()) {
            icon = assets.folderFilterIcon().path;
        } else {
            // The kind comes from the file name. Markdown is split further: one whose source is
            // "canvas" gets the plain file icon, the others the markdown icon.
            const FileTypeKnowledge kind = FileTypeKnowledgeX::fromFileName(item.originalFilename);
            if (kind == FileTypeKnowledge::md)
                icon = item.sourceType == u"canvas" ? assets.fileIcon().path : assets.markdownIcon().path;
            else
                icon = FileTypeKnowledgeX::getIconWidget(kind).path();
        }
        // Without the test for an empty user id, a missing user would match an owner whose id is
        // empty too, and the row would say "(you)".
        const bool mine = !userId.isEmpty() && item.owner.id == userId;
        const QString when = item.updatedAt.isNull()
                                 ? QString()
                                 : formatDateStringToShowTimeSection(item.updatedAt.toIsoString(), now);
        // For the user's own file and an owner named Ana this gives "Ana (you) • " and the time.
        // With no update time the text ends after the dot.
        const QString subtitle = item.owner.name + (mine ? QStringLiteral(" (you)") : QString()) + QStringLiteral(" • ") + when;
        const KnowledgeStatusChip chip = item.isFolder()
                                             ? KnowledgeStatusChip()
                                             : KnowledgeStatusChip::of(document_status::fromByString(item.status), true,
                                                                       false, false, item.ragFlag);
        out.append(QVariantMap{{QStringLiteral("item"), QVariant::fromValue(item)},
                               {QStringLiteral("title"), desktop_search_bar::shorten(item.originalFilename)},
                               {QStringLiteral("subtitle"), subtitle},
                               {QStringLiteral("icon"), icon},
                               {QStringLiteral("isFolder"), item.isFolder()},
                               {QStringLiteral("statusChip"), QVariant::fromValue(chip)}});
    }
    return out;
}

void DesktopSearchBarState::onTextChanged(const QString &text, bool hasFocus)
{
    if (!container())
        return;
    // Kept before the query is compared, so the focus is up to date even when the text brings no
    // new query.
    m_hasFocus = hasFocus;
    const QString query = text.trimmed();
    // The comparison uses trimmed text: going from "plan" to "plan " starts no second search.
    if (query == state().lastQuery)
        return;
    update([&](DesktopSearchBarUIModel &next) { next.lastQuery = query; });
    if (!query.isEmpty()) {
        search(query);
        if (!state().isDropdownOpen && hasFocus)
            openDropdown();
        return;
    }
    // The pending search is stopped first; if it fired later it would fill the results again for a
    // box that is empty.
    m_debounce->stop();
    closeDropdown();
    provider().clearFileDataFilter();
    Q_EMIT queryEmptied();
}

void DesktopSearchBarState::search(const QString &query)
{
    // Each call replaces the query and starts the pause again: "a", "ab", "abc" typed without a
    // pause send only "abc".
    m_pendingQuery = query;
    m_debounce->start(desktop_search_bar::kDebounceMs);
}

void DesktopSearchBarState::onFocusChanged(bool hasFocus, const QString &text, int reason)
{
    if (!container())
        return;
    m_hasFocus = hasFocus;
    if (hasFocus) {
        m_blurClose->stop();
        const bool handedBack = reason == Qt::OtherFocusReason || reason == Qt::PopupFocusReason;
        if (!text.trimmed().isEmpty() && !handedBack)
            openDropdown();
        return;
    }
    // The dropdown outlives the blur by kBlurCloseMs; focus that returns in that time stops the
    // timer and finds it still open.
    m_blurClose->start(desktop_search_bar::kBlurCloseMs);
}

void DesktopSearchBarState::seeAll(const QString &text)
{
    if (!container() || text.trimmed().isEmpty())
        return;
    Q_EMIT submitted();
    closeDropdown();
    Q_EMIT releaseFocus();
}

void DesktopSearchBarState::clear()
{
    if (!container())
        return;
    closeDropdown();
    m_debounce->stop();
    // lastQuery is emptied before clearText goes out, so the text change that follows finds the
    // same empty query in onTextChanged and does not run the emptying steps a second time.
    update([&](DesktopSearchBarUIModel &next) { next.lastQuery.clear(); });
    Q_EMIT clearText();
    provider().clearFileDataFilter();
    Q_EMIT queryEmptied();
}

void DesktopSearchBarState::select(int index)
{
    if (!container())
        return;
    const auto &items = provider().state().fileDataFilter;
    // The provider may hold more entries than the dropdown shows, so an index is also refused when
    // it lies past the shown rows.
    if (index < 0 || index >= items.size() || index >= desktop_search_bar::kShownResults)
        return;
    // The item is copied before the signals, since items refers to the provider's live list and a
    // handler may change it.
    const QVariant item = QVariant::fromValue(items.at(index));
    closeDropdown();
    Q_EMIT releaseFocus();
    Q_EMIT resultChosen(item);
}

void DesktopSearchBarState::openDropdown()
{
    // Never over a dialog: the field may get the focus back while one is
    // still up (a menu that closed before the dialog came).
    if (state().dialogShown)
        return;
    update([](DesktopSearchBarUIModel &next) { next.isDropdownOpen = true; });
}

void DesktopSearchBarState::closeDropdown()
{
    update([](DesktopSearchBarUIModel &next) { next.isDropdownOpen = false; });
}

} // namespace kestrum
