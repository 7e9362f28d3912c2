/*
 * Drives the knowledge picker by joining two states: its own (tab, folder path, search text,
 * selection) and the document lists held by KnowledgeBottomSheetNotifier. User actions first
 * change the own state and then ask the lists to load, since the load reads tab, keyword and
 * folder back from that state. A change in either state runs refreshRows(), which rebuilds the
 * rows and passes them to the row model. Until attach() has run there are no lists, and the user
 * actions do nothing.
 */
#include "pages/composer/knowledge_picker_state.h"

#include "app/assets/file_type_knowledge.h"
#include "app/utils/source_helpers.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/home/chat/knowledge_bottom_sheet_notifier.h"

#include <QSet>

namespace kestrum::composer {

namespace {

bool isFolder(const models::KnowledgeDataResponse &item)
{
    return item.mimeType == QLatin1String("folder");
}

QSet<QString> idsOf(const QList<models::KnowledgeDataResponse> &items)
{
    QSet<QString> ids;
    for (const models::KnowledgeDataResponse &item : items)
        ids.insert(item.id);
    return ids;
}

} // namespace

KnowledgePickerState::KnowledgePickerState(QObject *parent)
    : core::Notifier<KnowledgePickerUIModel>(core::Scope::Workspace, KnowledgePickerUIModel::getDefault(), parent)
    , m_rows(new KnowledgePickerRows(this))
{
}

KnowledgePickerState::KnowledgePickerState(core::Container &container, QObject *parent)
    : core::Notifier<KnowledgePickerUIModel>(container, core::Scope::Workspace, KnowledgePickerUIModel::getDefault(),
                                             parent)
    , m_rows(new KnowledgePickerRows(this))
{
    attach(container);
}

// Defined here because the header only forward-declares ClockTimer, and the unique_ptr needs the
// complete type to destroy it.
KnowledgePickerState::~KnowledgePickerState() = default;

void KnowledgePickerState::started()
{
    if (container())
        attach(*container());
}

void KnowledgePickerState::attach(core::Container &container)
{
    // Both the container constructor and started() can lead here. A set m_lists marks the work as
    // done, so the signals are not connected twice. It also implies that m_container and
    // m_searchTimer are set, which is why other methods test m_lists alone.
    if (m_lists)
        return;
    m_container = &container;
    m_lists = &container.get<KnowledgeBottomSheetNotifier>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] { search(); });
    // Rows are rebuilt before listsChanged goes out, so whoever reacts to it already finds rows
    // that match the new loading state.
    connect(m_lists, &core::NotifierBase::stateChanged, this, [this] {
        refreshRows();
        Q_EMIT listsChanged();
    });
    connect(this, &core::NotifierBase::stateChanged, this, [this] { refreshRows(); });
}

void KnowledgePickerState::onReset()
{
    // A reset may come before attach(), when there is no timer yet. Stopping it keeps a search
    // typed before the reset from loading afterwards.
    if (m_searchTimer)
        m_searchTimer->stop();
    refreshRows();
}

KnowledgeBottomSheetNotifier &KnowledgePickerState::lists() const
{
    Q_ASSERT(m_lists);
    return *m_lists;
}

QString KnowledgePickerState::folderName() const
{
    return state().folderPath.isEmpty() ? QString() : state().folderPath.constLast().name;
}

bool KnowledgePickerState::isLoading() const
{
    if (!m_lists)
        return false;
    const KnowledgeBottomSheetState &lists = m_lists->state();
    // Each tab has its own loading flag. isLoadingMore is not read here, so that flag alone does
    // not blank the rows.
    return state().tab == 0 ? lists.isLoadingSuggestions : lists.isLoadingAllLocations;
}

std::optional<QString> KnowledgePickerState::keyword() const
{
    // Surrounding blanks do not count: "  plan " searches for "plan", and a text of blanks only
    // gives nullopt, the same as no search.
    const QString trimmed = state().searchText.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

std::optional<QString> KnowledgePickerState::currentFolderId() const
{
    return state().folderPath.isEmpty() ? std::nullopt : std::optional<QString>(state().folderPath.constLast().id);
}

void KnowledgePickerState::open(bool allowMultiple)
{
    if (!m_lists)
        return;
    // A search still pending from an earlier use would otherwise trigger a second load shortly
    // after this one.
    m_searchTimer->stop();
    KnowledgePickerUIModel fresh = KnowledgePickerUIModel::getDefault();
    fresh.allowMultiple = allowMultiple;
    // The fresh state must be in place before loadCurrentTab(), which reads the tab and keyword
    // from it. Set later, the old tab and search text would decide what is loaded.
    setState(std::move(fresh));
    lists().reset();
    loadCurrentTab();
}

void KnowledgePickerState::openForContext(const QVariantList &chosen)
{
    if (!m_lists)
        return;
    m_searchTimer->stop();
    KnowledgePickerUIModel fresh = KnowledgePickerUIModel::getDefault();
    fresh.allowMultiple = true;
    fresh.forContext = true;
    for (const QVariant &entry : chosen) {
        // Only these four fields are restored. That is enough for the selection, because rows and
        // picks are matched by id alone.
        const QVariantMap map = entry.toMap();
        models::KnowledgeDataResponse item;
        item.id = map.value(QStringLiteral("id")).toString();
        item.originalFilename = map.value(QStringLiteral("originalFilename")).toString();
        item.storagePath = map.value(QStringLiteral("storagePath")).toString();
        item.documentId = map.value(QStringLiteral("documentId")).toString();
        fresh.initial.append(item);
    }
    // Both lists start out equal, so canSelect() is false until the user picks or unpicks
    // something.
    fresh.selection = fresh.initial;
    setState(std::move(fresh));
    lists().reset();
    loadCurrentTab();
}

bool KnowledgePickerState::canSelect() const
{
    if (!state().forContext)
        return !state().selection.isEmpty();
    // Comparing sets ignores the order: unpicking a file and picking it again moves it to the end
    // but counts as no change. Unpicking every file that was chosen before does count, so an empty
    // selection can be confirmed here.
    const QSet<QString> initial = idsOf(state().initial);
    const QSet<QString> chosen = idsOf(state().selection);
    return initial != chosen;
}

void KnowledgePickerState::loadCurrentTab()
{
    // The empty callbacks are enough because results arrive through the lists' stateChanged, which
    // attach() connects to refreshRows().
    if (state().tab == 0)
        run(lists().fetchSuggestions(keyword()), [] {});
    else
        run(lists().fetchAllLocations(keyword(), currentFolderId()), [] {});
}

void KnowledgePickerState::search()
{
    if (m_lists)
        loadCurrentTab();
}

void KnowledgePickerState::selectTab(int tab)
{
    if (!m_lists || tab == state().tab || tab < 0 || tab > 1)
        return;
    m_searchTimer->stop();
    update([&](KnowledgePickerUIModel &next) {
        next.tab = tab;
        if (!next.forContext)
            next.selection.clear();
        next.folderPath.clear();
        next.searchText.clear();
    });
    // The lists keep folder navigation of their own, so it is cleared along with folderPath. Both
    // must be at the top level before the load below.
    lists().clearFolderNavigation();
    loadCurrentTab();
}

void KnowledgePickerState::setSearchText(const QString &text)
{
    if (!m_lists || text == state().searchText)
        return;
    // The text is stored at once and only the load waits. A folder opened before the delay ends is
    // therefore already loaded with the new keyword.
    update([&](KnowledgePickerUIModel &next) { next.searchText = text; });
    m_searchTimer->start(kSearchDelayMs);
}

void KnowledgePickerState::clearSearch()
{
    if (!m_lists)
        return;
    m_searchTimer->stop();
    update([](KnowledgePickerUIModel &next) { next.searchText.clear(); });
    loadCurrentTab();
}

const QList<models::KnowledgeDataResponse> &KnowledgePickerState::shownItems() const
{
    // Reads m_lists unchecked, so callers must have tested it first. The result refers into the
    // lists' state; listedItems() takes a copy, which stays stable while that state changes.
    const KnowledgeBottomSheetState &lists = m_lists->state();
    if (state().tab == 0)
        return lists.suggestionsDocuments;
    return state().folderPath.isEmpty() ? lists.allLocationsData : lists.folderData;
}

QList<models::KnowledgeDataResponse> KnowledgePickerState::listedItems() const
{
    QList<models::KnowledgeDataResponse> items = shownItems();
    if (state().forContext)
        items.removeIf([](const models::KnowledgeDataResponse &item) { return !isListedForContext(item); });
    return items;
}

void KnowledgePickerState::tapRow(int index)
{
    if (!m_lists)
        return;
    // The index counts the filtered rows, not the raw list. If a context list holds an unready
    // file x and then a ready file y, row 0 is y, so this must use the same filter as
    // refreshRows().
    const QList<models::KnowledgeDataResponse> items = listedItems();
    if (index < 0 || index >= items.size())
        return;
    const models::KnowledgeDataResponse item = items.at(index);
    if (isFolder(item)) {
        const QString folderId = item.folderId.value_or(QString());
        // The folder is added to the path before the load starts, so shownItems() already points
        // at the folder's data when the answer arrives.
        update([&](KnowledgePickerUIModel &next) {
            next.folderPath.append({folderId, item.originalFilename});
            if (!next.forContext)
                next.selection.clear();
        });
        run(lists().enterFolder(folderId, keyword()), [] {});
        return;
    }
    update([&](KnowledgePickerUIModel &next) {
        const auto picked = std::find_if(next.selection.begin(), next.selection.end(),
                                         [&](const models::KnowledgeDataResponse &one) { return one.id == item.id; });
        const bool wasPicked = picked != next.selection.end();
        // With several allowed, a tap toggles one file and leaves the others. With one allowed,
        // tapping A, then B, then B again gives [A], [B] and finally an empty selection.
        if (next.allowMultiple) {
            if (wasPicked)
                next.selection.erase(picked);
            else
                next.selection.append(item);
        } else if (wasPicked) {
            next.selection.clear();
        } else {
            next.selection = {item};
        }
    });
}

void KnowledgePickerState::back()
{
    if (!m_lists || state().folderPath.isEmpty())
        return;
    update([](KnowledgePickerUIModel &next) {
        next.folderPath.removeLast();
        if (!next.forContext)
            next.selection.clear();
    });
    // Read after the update, so this is the folder now on top: from path A, B it is A, and from
    // path A it is nullopt, meaning the top level.
    const std::optional<QString> parent = currentFolderId();
    if (!parent) {
        lists().clearFolderNavigation();
        run(lists().fetchAllLocations(keyword()), [] {});
    } else {
        run(lists().exitFolder(keyword(), *parent), [] {});
    }
}

void KnowledgePickerState::reachedEnd()
{
    // Only "All locations" is paged. Scrolling near the end calls this repeatedly, and the
    // isLoadingMore test keeps those calls from piling up requests.
    if (!m_lists || state().tab != 1 || lists().state().isLoadingMore)
        return;
    run(lists().loadMore(!state().folderPath.isEmpty(), keyword()), [] {});
}

void KnowledgePickerState::scrolled(qreal offset, qreal maxOffset)
{
    // With maxOffset 1000, offset 800 asks for more and 799 does not. A list with less than 200 to
    // scroll asks at offset 0 already.
    if (offset >= maxOffset - 200)
        reachedEnd();
}

QVariantList KnowledgePickerState::pickedItems() const
{
    QVariantList items;
    for (const models::KnowledgeDataResponse &item : state().selection) {
        // The first four keys are those openForContext() reads, so this result can be passed back
        // as the files chosen before.
        items.append(QVariantMap{{QStringLiteral("id"), item.id},
                                 {QStringLiteral("originalFilename"), item.originalFilename},
                                 {QStringLiteral("storagePath"), item.storagePath},
                                 {QStringLiteral("documentId"), item.documentId},
                                 {QStringLiteral("mimeType"), item.mimeType}});
    }
    return items;
}

QString KnowledgePickerState::detailLine(const models::KnowledgeDataResponse &item, const QDateTime &now)
{
    const QDateTime created = item.sourceCreatedAtValue();
    const QString date = created.isValid()
        ? formatDateStringToShowTimeSection(created.toString(Qt::ISODateWithMs), now)
        : QString();
    // The separators stay even when the date is invalid and its text is empty. A file reads "owner
    // •  date  •  size"; a folder ends after the date with two trailing spaces.
    QString line = formatOwnerName(item.owner.name) + QStringLiteral("  •  ") + date + QStringLiteral("  ");
    if (!isFolder(item))
        line += QStringLiteral("•  ") + formatFileSize(item.fileSize);
    return line;
}

bool KnowledgePickerState::isPickable(const models::KnowledgeDataResponse &item)
{
    // A file in a folder carries the folder's identifier too: that makes
    // it no folder, and no file ready to be read.
    return isFolder(item) || item.ragFlag || item.status == QLatin1String("active");
}

bool KnowledgePickerState::isListedForContext(const models::KnowledgeDataResponse &item)
{
    // tapRow() opens a folder by its folderId, so one without it is left out of this list.
    if (isFolder(item))
        return item.folderId.has_value();
    return item.ragFlag && item.status == QLatin1String("active");
}

QString KnowledgePickerState::aiStatusOf(const models::KnowledgeDataResponse &item)
{
    if (isFolder(item))
        return {};
    // The flag and the active status are both required here, while isPickable() accepts either
    // one. An active file without the flag can thus be picked yet shows no badge.
    if (item.ragFlag && item.status == QLatin1String("active"))
        return QStringLiteral("ready");
    if (item.status == QLatin1String("failed") || item.status == QLatin1String("processing"))
        return item.status;
    return {};
}

void KnowledgePickerState::refreshRows()
{
    if (!m_lists)
        return;
    // One time for the whole pass, so all date labels are worked out against the same moment.
    const QDateTime now = m_container->clock().now();
    QList<KnowledgePickerRow> next;
    // While the shown tab loads, the rows are emptied. The following result then fills an empty
    // model, which show() sets as a whole.
    const QList<models::KnowledgeDataResponse> items = isLoading() ? QList<models::KnowledgeDataResponse>()
                                                                    : listedItems();
    next.reserve(items.size());
    for (const models::KnowledgeDataResponse &item : items) {
        KnowledgePickerRow row;
        row.id = item.id;
        row.name = item.originalFilename;
        row.isFolder = isFolder(item);
        if (row.isFolder) {
            row.iconPath = item.isKnowledgeShared ? QStringLiteral("assets/app/svg/share_folder_icon.svg")
                                                  : QStringLiteral("assets/app/svg/folder_filter_icon.svg");
            row.iconSize = item.isKnowledgeShared ? 24 : 22;
        } else {
            row.iconPath = FileTypeKnowledgeX::getIconWidget(
                               FileTypeKnowledgeX::fromFileName(item.originalFilename, item.sourceType), 24, 24)
                               .path();
        }
        row.detail = detailLine(item, now);
        // Every listed context entry takes a tap; its files are all ready.
        row.pickable = state().forContext || isPickable(item);
        row.aiStatus = state().forContext ? (row.isFolder ? QString() : QStringLiteral("ready")) : aiStatusOf(item);
        row.selected = std::any_of(state().selection.begin(), state().selection.end(),
                                   [&](const models::KnowledgeDataResponse &one) { return one.id == item.id; });
        next.append(std::move(row));
    }
    m_rows->show(std::move(next));
}

} // namespace kestrum::composer
