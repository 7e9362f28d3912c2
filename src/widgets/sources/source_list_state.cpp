/*
 * Drives one open source list from the given sources to the completed cards. open() shows the
 * given sources at once, then enrich() requests their documents and shows the merged list through
 * the same showSources(). Card clicks go through preview() or addToChat(), which report back to
 * the view by signals. Two lanes guard the two kinds of awaited work, so open() and close() can
 * drop a late answer by taking the lane. m_given stays as it was passed in, while m_shown is what
 * row numbers from the view refer to.
 */
#include "widgets/sources/source_list_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "app/utils/source_helpers.h"
#include "core/coro.h"
#include "generated/l10n.h"
#include "services/apis/document/document_api.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/sources/knowledge_preview_opener.h"
#include "widgets/sources/source_list_rules.h"

#include <QCoro/QCoroTask>
#include <QPointer>

namespace kestrum::sources {

using models::EnrichedSource;

SourceListState::SourceListState(QObject *parent)
    : core::Notifier<SourceListUIModel>(core::Scope::Workspace, SourceListUIModel::getDefault(), parent)
{
}

SourceListState::SourceListState(core::Container &container, QObject *parent)
    : core::Notifier<SourceListUIModel>(container, core::Scope::Workspace, SourceListUIModel::getDefault(), parent)
{
}

// Defined here because the header only forward-declares DocumentApi, and the unique_ptr needs the
// complete type to delete it.
SourceListState::~SourceListState() = default;

// The view settings share stateChanged as their notifier, so it is emitted by hand although the UI
// model itself does not change. An error message already on show keeps its language, as its text
// is chosen when the failure arrives.
void SourceListState::setEnglishTexts(bool english)
{
    if (english == m_englishTexts)
        return;
    m_englishTexts = english;
    Q_EMIT stateChanged();
}

void SourceListState::setAddsToChat(bool adds)
{
    if (adds == m_addsToChat)
        return;
    m_addsToChat = adds;
    Q_EMIT stateChanged();
}

void SourceListState::setOwnPreview(bool own)
{
    if (own == m_ownPreview)
        return;
    m_ownPreview = own;
    Q_EMIT stateChanged();
}

bool SourceListState::autoExpand() const
{
    // Reading the given list is enough: completing it changes neither the order nor the
    // identifiers.
    return shouldAutoExpand(m_given, m_highlightDocId, m_highlightNumber);
}

void SourceListState::open(const QVariantList &sources, const QString &highlightDocId, const QString &highlightNumber)
{
    open(sourcesFromVariant(sources), highlightDocId, highlightNumber);
}

void SourceListState::open(QList<EnrichedSource> sources, const QString &highlightDocId,
                           const QString &highlightNumber)
{
    // A list opened again forgets what the previous opening still awaits.
    m_enrichLane.take();
    m_previewLane.take();
    // The state goes back to its defaults before the new list is set, so a loading flag or error
    // of the previous opening does not carry over. The highlight fields must be set before
    // showSources(), which reads them for the rows and for highlightIndex.
    setState(SourceListUIModel::getDefault());
    m_given = std::move(sources);
    m_highlightDocId = highlightDocId;
    m_highlightNumber = highlightNumber;
    m_opened = true;
    m_enrichStarted = false;
    showSources(m_given);
    // Without a container there is nothing to request with yet; m_opened is already set, so a
    // later started() call begins the request.
    if (container())
        started();
}

void SourceListState::started()
{
    // Both open() and the base class can lead here. The two flags allow one request per opening
    // and none for a list that is closed or was never opened.
    if (!m_opened || m_enrichStarted)
        return;
    m_enrichStarted = true;
    core::spawn(enrich(), "complete the sources of an answer");
}

void SourceListState::close()
{
    m_enrichLane.take();
    m_previewLane.take();
    m_opened = false;
    // A dropped coroutine returns before it clears its own loading flag, so both flags are cleared
    // here. The cards stay as they are.
    update([](SourceListUIModel &model) {
        model.isLoading = false;
        model.isPreviewLoading = false;
    });
}

void SourceListState::onReset()
{
    // Clearing m_opened as well keeps a following started() from requesting documents for a list
    // that was emptied.
    m_given.clear();
    m_shown.clear();
    m_cards.setRows({});
    m_opened = false;
}

void SourceListState::showSources(QList<EnrichedSource> sources)
{
    m_shown = std::move(sources);
    QList<SourceCardRow> rows;
    rows.reserve(m_shown.size());
    // Two sources of the same document are both highlighted when marked by identifier, whereas
    // highlightIndex names only the first of them.
    for (int i = 0; i < m_shown.size(); ++i)
        rows.append({m_shown.at(i), i + 1, isHighlighted(i, m_shown.at(i), m_highlightDocId, m_highlightNumber)});
    // The rows are replaced before the state is updated, so whoever reacts to the new
    // highlightIndex finds the matching cards.
    m_cards.setRows(std::move(rows));
    update([this](SourceListUIModel &model) {
        model.highlightIndex = highlightedIndex(m_shown, m_highlightDocId, m_highlightNumber);
    });
}

// Created on first use and then kept. The container must exist by then, since it is dereferenced
// without a check.
api::DocumentApi &SourceListState::api()
{
    if (!m_api)
        m_api = std::make_unique<api::DocumentApi>(*container());
    return *m_api;
}

QCoro::Task<void> SourceListState::enrich()
{
    const QStringList ids = documentIdsOf(m_given);
    // With no identifiers there is nothing to fetch, so the given list is already final and the
    // scroll signal is sent right away. Its index is -1 when no source is marked.
    if (ids.isEmpty()) {
        update([](SourceListUIModel &model) {
            model.isLoading = false;
            model.errorMessage.clear();
        });
        Q_EMIT scrollToHighlightRequested(state().highlightIndex);
        co_return;
    }
    update([](SourceListUIModel &model) {
        model.isLoading = true;
        model.errorMessage.clear();
    });
    // The coroutine keeps its own copy across the wait, so the answer is merged with the very list
    // whose identifiers were requested.
    const QList<EnrichedSource> given = m_given;
    bool failed = false;
    auto answer = co_await guarded(m_enrichLane, api().listDocumentsByIds(ids), [&failed](const QString &message) {
        qCDebug(lcState) << "Error:" << message;
        failed = true;
    });
    // An empty answer has two meanings that only `failed` tells apart: dropped, where the state
    // must be left alone, or failed, where the notice is due.
    if (!answer && !failed)
        co_return; // the list closed or the workspace changed
    if (answer)
        showSources(enrichSources(given, answer->data));
    // After a failure the given sources stay on show, under the notice.
    update([this, failed](SourceListUIModel &model) {
        model.isLoading = false;
        model.errorMessage = failed ? (m_englishTexts ? QStringLiteral("Failed to fetch document details")
                                                      : S::current().source_list_error_fetch_details())
                                    : QString();
    });
    Q_EMIT scrollToHighlightRequested(state().highlightIndex);
}

void SourceListState::showNotAccessible()
{
    if (!container())
        return;
    auto &dialogs = container()->get<DialogHost>();
    if (m_englishTexts) {
        dialogs.showConfirmDialog(
            QStringLiteral("This file has been deleted or its permissions have changed, and it is no longer accessible."),
            QStringLiteral("File not accessible"));
    } else {
        dialogs.showConfirmDialog(S::current().file_not_accessible_dialog_subtitle(),
                                  S::current().file_not_accessible_dialog_title());
    }
}

void SourceListState::previewDocument(int row)
{
    // The row is checked here because preview() indexes m_shown without a check. A click while a
    // preview is loading is ignored.
    if (row < 0 || row >= m_shown.size() || state().isPreviewLoading)
        return;
    core::spawn(preview(row), "preview a source");
}

QCoro::Task<void> SourceListState::preview(int row)
{
    const EnrichedSource source = m_shown.at(row);
    // Access is checked before the identifier, so an inaccessible source without a document still
    // brings up the dialog.
    if (!SourceHelpers::getAccessStatus(source.accessStatus)) {
        showNotAccessible();
        co_return;
    }
    if (!source.docId || source.docId->isEmpty() || !container())
        co_return;
    // A canvas goes through the opener even when the list has its own preview.
    if (m_ownPreview && source.sourceType != models::SourceType::canvas) {
        Q_EMIT filePreviewRequested(SourceCardsModel::shownName(source), *source.docId);
        co_return;
    }

    PreviewRequest request;
    request.docId = *source.docId;
    request.title = SourceCardsModel::shownName(source);
    request.mimeType = source.mimeType.value_or(QString());
    request.storagePath = source.storagePath.value_or(QString());
    request.fileSrc = source.fileSrc.value_or(QString());
    request.sourceType = source.sourceType;
    // The preview may outlive the list; the QPointer then turns null and the callback does
    // nothing.
    request.onAddToChat = [self = QPointer<SourceListState>(this)](const QString &docId) {
        if (self)
            self->addPreviewedToChat(docId);
    };
    update([](SourceListUIModel &model) { model.isPreviewLoading = true; });
    auto &opener = container()->get<KnowledgePreviewOpener>();
    const auto outcome = co_await guarded(m_previewLane, opener.open(std::move(request)));
    if (!outcome)
        co_return;
    update([](SourceListUIModel &model) { model.isPreviewLoading = false; });
    // The document was opened in another place than a preview, so the list asks its view to close.
    if (*outcome == PreviewOutcome::OpenedElsewhere)
        Q_EMIT closeRequested();
}

void SourceListState::addToChat(int row)
{
    if (row < 0 || row >= m_shown.size())
        return;
    const EnrichedSource &source = m_shown.at(row);
    if (!SourceHelpers::getAccessStatus(source.accessStatus)) {
        showNotAccessible();
        return;
    }
    if (!m_addsToChat)
        return;
    // The map is built before any signal goes out: `source` refers into m_shown, which a slot of
    // closeRequested could replace by opening the list again.
    const QVariantMap chosen = sourceToVariant(source);
    Q_EMIT closeRequested();
    Q_EMIT addToChatRequested(chosen);
}

void SourceListState::addPreviewedToChat(const QString &docId)
{
    // Looks in the list as it is now, which may have been replaced since the preview was opened.
    const std::optional<EnrichedSource> source = sourceForDocument(m_shown, docId);
    if (!source) {
        qCDebug(lcState) << "the previewed document is not among the sources; nothing is added";
        return;
    }
    if (!m_addsToChat)
        return;
    const QVariantMap chosen = sourceToVariant(*source);
    Q_EMIT closeRequested();
    Q_EMIT addToChatRequested(chosen);
}

qreal SourceListState::smallHeight(qreal screenHeight) const
{
    return sheetSmallHeight(int(m_given.size()), screenHeight);
}

} // namespace kestrum::sources
