/*
 * Derives what a view shows of one message from its raw text and its data: converted markdown,
 * citation records, a source list, a hover preview and clipboard text. Setting the text or the
 * data docs computes the dependent values before the change signals go out, so handlers read
 * matching state. Hovering a badge picks a source, asks the shared preview cache for its details
 * and rebuilds the preview when that cache changes. Clicks and inserts leave as signals for the
 * host to act on, while links go to an opener after being checked.
 */
#include "pages/home/chat/messages/desktop_message_state.h"

#include "app/utils/source_helpers.h"
#include "core/container.h"
#include "core/json.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "pages/home/chat/messages/citation_preview_cache.h"
#include "services/markup/answer_markup.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/canvas_data.h"
#include "services/rendering/markdown_html.h"

#include <QClipboard>
#include <QJsonDocument>
#include <QJsonObject>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlEngine>
#include <QRegularExpression>

namespace kestrum {

namespace {

// The markdown of a message with canvases: its text parts, converted.
QString convertedParts(const QString &text)
{
    // Converts the text parts one by one and joins them with a blank line, so converted parts "A"
    // and "B" around a canvas read as two paragraphs. A part that converts to only whitespace is
    // dropped, which keeps stray blank lines out.
    const rendering::CanvasExtractionResult extracted = rendering::CanvasExtractor::extract(text, QStringLiteral("Untitled"));
    QStringList parts;
    for (const rendering::CanvasPart &part : extracted.parts) {
        if (part.kind != rendering::CanvasPart::Text)
            continue;
        const QString converted = markup::toPureMarkdown(part.text);
        if (!converted.trimmed().isEmpty())
            parts << converted;
    }
    return parts.join(QStringLiteral("\n\n"));
}

// A source in its record's own form ("doc_id", "file_name", ...), the form
// the source drawer reads back.
QVariantMap mapOf(const models::EnrichedSource &source)
{
    // Goes through JSON text to reach Qt's own JSON types, whose nested values become plain
    // variants for QML. Text that does not parse to an object gives an empty map.
    return QJsonDocument::fromJson(json::dump(source.toJson())).object().toVariantMap();
}

} // namespace

DesktopMessageState::DesktopMessageState(QObject *parent) : QObject(parent) {}

DesktopMessageState::DesktopMessageState(core::Container &container, QObject *parent)
    : QObject(parent)
    , m_container(&container)
{
}

DesktopMessageState::~DesktopMessageState() = default;

core::Container *DesktopMessageState::container() const
{
    // Looked up on each call, since a state made by QML has no engine yet while its constructor
    // runs. The result can be null, and callers have to check it.
    return m_container ? m_container : core::Container::of(qmlEngine(this));
}

CitationPreviewCache *DesktopMessageState::cache() const
{
    core::Container *found = container();
    return found ? &found->get<CitationPreviewCache>() : nullptr;
}

void DesktopMessageState::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A message with a canvas draws its text parts with plain links.
    if (rendering::CanvasExtractor::hasCanvas(text)) {
        const rendering::CanvasExtractionResult extracted = rendering::CanvasExtractor::extract(text, QStringLiteral("Untitled"));
        m_convertedText = markup::toPureMarkdown(extracted.remainingText);
    } else {
        m_convertedText = markup::toPureMarkdown(text);
    }
    // Has to follow the conversion, because the records are read from the converted text;
    // activateCitation() searches them later.
    m_citations = rendering::extractCitations(m_convertedText);
    Q_EMIT textChanged();
    // showsContent and typingLabel depend on the text but notify through flagsChanged, so a text
    // change has to send both signals.
    Q_EMIT flagsChanged();
}

void DesktopMessageState::setDataDocs(const QVariantMap &dataDocs)
{
    if (dataDocs == m_dataDocs)
        return;
    m_dataDocs = dataDocs;
    // Filled before the signal, since the source count, icons and maps are read from it when
    // dataDocsChanged arrives.
    m_sources = rendering::sourcesFromDataDocs(dataDocs);
    Q_EMIT dataDocsChanged();
}

// The flags share one signal because the derived ones combine several: showsInsert, for example,
// changes with the assistant, streaming, thinking or insert flag. Setting an equal value stays
// silent.
#define KESTRUM_FLAG_SETTER(Name, member)        \
    void DesktopMessageState::Name(bool value) \
    {                                          \
        if (value == member)                   \
            return;                            \
        member = value;                        \
        Q_EMIT flagsChanged();                 \
    }
KESTRUM_FLAG_SETTER(setAssistant, m_assistant)
KESTRUM_FLAG_SETTER(setStreaming, m_streaming)
KESTRUM_FLAG_SETTER(setThinking, m_thinking)
KESTRUM_FLAG_SETTER(setCanvasMode, m_canvasMode)
KESTRUM_FLAG_SETTER(setInsertsToCanvas, m_insertsToCanvas)
#undef KESTRUM_FLAG_SETTER

bool DesktopMessageState::showsContent() const
{
    return !m_thinking && !m_text.trimmed().isEmpty();
}

QString DesktopMessageState::typingLabel() const
{
    // Non-blank text becomes the label itself: "Searching" shows as "Searching", while two spaces
    // show as "Thinking".
    return m_text.trimmed().isEmpty() ? QStringLiteral("Thinking") : m_text;
}

QStringList DesktopMessageState::sourceIcons() const
{
    QStringList icons;
    // mid() stops at the end of the list, so two sources give two icons and an empty list gives
    // none.
    for (const models::EnrichedSource &source : m_sources.mid(0, 3))
        icons << SourceHelpers::getSourceIconFromSourceType(source.sourceType, QStringLiteral("w-4 h-4")).path;
    return icons;
}

QVariantList DesktopMessageState::sourcesAsMaps() const
{
    QVariantList maps;
    for (const models::EnrichedSource &source : m_sources)
        maps.append(mapOf(source));
    return maps;
}

void DesktopMessageState::watchCache()
{
    // Connects once, on the first hover that finds a cache. Without a cache the connection stays
    // unset and the next hover tries again.
    if (m_cacheWatch)
        return;
    if (CitationPreviewCache *found = cache())
        m_cacheWatch = connect(found, &CitationPreviewCache::stateChanged, this, &DesktopMessageState::refreshPreview);
}

void DesktopMessageState::refreshPreview()
{
    CitationPreviewCache *found = cache();
    const CitationPreview next = m_hovered && found ? CitationPreview::of(m_hovered->source, m_hovered->title, *found)
                                                    : CitationPreview();
    // The cache is shared, so it also changes for citations of other messages; an unchanged
    // preview ends here without a signal.
    if (next == m_preview)
        return;
    m_preview = next;
    Q_EMIT hoverChanged();
}

void DesktopMessageState::hoverCitation(const QString &number, const QString &docId, const QString &title)
{
    const rendering::CitationTitle parts = rendering::splitCitationTitle(title);
    auto matched = rendering::findMatchingSource(m_sources, docId, parts.shownTitle);
    QString shownTitle = parts.shownTitle;
    QString addressHint = parts.addressHint;
    // A bare number names no document and no title: it stands for the
    // message's source of that number, and its placeholder title is no
    // address to look up or open.
    if (!matched && docId.isEmpty() && title == rendering::kNumberedCitationTitle) {
        addressHint.clear();
        matched = rendering::sourceByNumber(m_sources, m_sourceAddresses, number);
        if (matched && !matched->fileName.value_or(QString()).isEmpty())
            shownTitle = *matched->fileName;
    }
    // Stored before the fetches below, because a cache change during them calls refreshPreview(),
    // which reads the hovered source.
    m_hovered = Hovered{rendering::previewSource(matched, addressHint), shownTitle};
    watchCache();
    if (CitationPreviewCache *found = cache()) {
        // Documents are fetched by identifier and other sources by address. A matched document
        // without an identifier fetches nothing, even when it has an address.
        const bool document = matched && rendering::isDocumentSource(matched->sourceType);
        const QString matchedDoc = matched ? matched->docId.value_or(QString()) : QString();
        if (document && !matchedDoc.isEmpty())
            found->fetchDocumentDetail(matchedDoc, *matched);
        const QString address = m_hovered->source.fileSrc.value_or(QString());
        if (!document && !address.isEmpty())
            found->fetchLinkPreview(address);
    }
    // Drops the previous badge's preview first. The last signal is sent regardless, since
    // refreshPreview() stays silent when the new preview is still empty, yet the hovered badge has
    // changed.
    m_preview = CitationPreview();
    refreshPreview();
    Q_EMIT hoverChanged();
}

void DesktopMessageState::leaveCitation()
{
    if (!m_hovered)
        return;
    m_hovered.reset();
    m_preview = CitationPreview();
    Q_EMIT hoverChanged();
}

void DesktopMessageState::activateCitation(const QString &number, const QString &docId, const QString &title)
{
    // The first record with the same number and the same document or title can supply a missing
    // identifier. A badge "2" titled "Plan" without a document, matching a record of document
    // "d7", requests "d7" with number 0; if no document is found, it requests number 2.
    QString identifier = docId;
    for (const rendering::CitationRecord &record : std::as_const(m_citations)) {
        if (record.number == number && (record.docId == docId || record.title == title)) {
            identifier = record.docId.isEmpty() ? docId : record.docId;
            break;
        }
    }
    // Set before the sources are requested, so a handler that reads or clears the selection finds
    // it in place.
    m_selectedNumber = number;
    Q_EMIT selectionChanged();
    Q_EMIT sourcesRequested(sourcesAsMaps(), identifier, identifier.isEmpty() ? number.toInt() : 0);
}

void DesktopMessageState::sourcesClosed()
{
    if (m_selectedNumber.isEmpty())
        return;
    m_selectedNumber.clear();
    Q_EMIT selectionChanged();
}

void DesktopMessageState::openSources()
{
    Q_EMIT sourcesRequested(sourcesAsMaps(), QString(), 0);
}

QString DesktopMessageState::copyText() const
{
    // Reduces a citation link labelled 3 to "[3]"; links with other labels or schemes are left as
    // they are.
    static const QRegularExpression citationLink(QStringLiteral(R"(\[(\d+)\]\(citation://[^)]*\))"));
    QString markdown = rendering::CanvasExtractor::hasCanvas(m_text) ? convertedParts(m_text) : markup::toPureMarkdown(m_text);
    markdown.replace(citationLink, QStringLiteral("[\\1]"));
    return markdown;
}

void DesktopMessageState::copy()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    const QString plain = copyText();
    // Built from the same plain text, so both clipboard forms carry the same citation marks.
    const QString html = m_insertsToCanvas ? rendering::markdownToHtml(plain) : QString();
    if (html.isEmpty()) {
        clipboard->setText(plain);
    } else {
        auto *data = new QMimeData;
        data->setText(plain);
        data->setHtml(html);
        // The clipboard takes ownership of the data object, so it is not deleted here.
        clipboard->setMimeData(data);
    }
    Q_EMIT copied();
}

bool DesktopMessageState::insertToCanvas()
{
    if (!m_insertsToCanvas)
        return false;
    Q_EMIT insertRequested(copyText());
    Q_EMIT inserted();
    return true;
}

bool DesktopMessageState::openLink(const QString &address)
{
    const QString trimmed = address.trimmed();
    const QUrl url(trimmed, QUrl::StrictMode);
    // Checked before either opener runs, so a replaced linkOpener receives only addresses that
    // passed.
    if (trimmed.isEmpty() || trimmed == u"#" || !rendering::isOpenableLink(trimmed) || !url.isValid())
        return false;
    if (linkOpener)
        return linkOpener(url);
    core::Container *found = container();
    auto *opener = found ? found->platform().find<platform::UrlOpener>() : nullptr;
    return opener && opener->openExternalLink(url);
}

} // namespace kestrum
