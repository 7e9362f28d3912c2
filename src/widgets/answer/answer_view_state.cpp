#include "widgets/answer/answer_view_state.h"

#include "services/markup/styled_citations.h"

#include "core/container.h"
#include "core/language.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "os/platform_services.h"
#include "os/url_opener.h"
#include "services/rendering/answer_block_builder.h"
#include "services/rendering/answer_renderer.h"
#include "services/rendering/selection_text.h"
#include "widgets/answer/answer_block_layout.h"
#include "widgets/answer/answer_selection.h"
#include "widgets/answer/citation_sentence_highlighter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickTextDocument>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>

#include <algorithm>

namespace kestrum {

AnswerViewState::AnswerViewState(QObject *parent)
    : QObject(parent), m_layout(new AnswerBlockLayout(&m_blocks, this)),
      m_selection(new AnswerSelection(m_layout, this))
{
    // An untitled source's label is in the interface language.
    core::followLanguage(this, [this] { render(); });
    // A text block lent to another row no longer has the hovered badge.
    connect(m_layout, &AnswerBlockLayout::textBlockReturned, this, [this](QQuickItem *block) {
        if (!block || block != m_tintedBlock)
            return;
        disconnect(m_tintedBlockGone);
        m_tintedBlock = nullptr;
        Q_EMIT tintedBlockChanged();
    });
}

AnswerViewState::~AnswerViewState()
{
    // The layout reads the block rows: it goes before they do.
    delete m_selection;
    delete m_layout;
}

void AnswerViewState::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    render();
    Q_EMIT textChanged();
}

void AnswerViewState::setStreaming(bool streaming)
{
    if (streaming == m_streaming)
        return;
    m_streaming = streaming;
    render();
    m_layout->setGrowing(streaming);
    Q_EMIT streamingChanged();
}

void AnswerViewState::setSelectsByLongPress(bool byLongPress)
{
    if (byLongPress == m_selectsByLongPress)
        return;
    m_selectsByLongPress = byLongPress;
    Q_EMIT selectsByLongPressChanged();
}

void AnswerViewState::setUserMessage(bool userMessage)
{
    if (userMessage == m_userMessage)
        return;
    m_userMessage = userMessage;
    render();
    Q_EMIT userMessageChanged();
    if (m_layout)
        m_layout->restyleAll();
}

void AnswerViewState::setSheet(int sheet)
{
    if (sheet == m_sheet)
        return;
    m_sheet = sheet;
    Q_EMIT sheetChanged();
    if (m_layout)
        m_layout->restyleAll();
}

void AnswerViewState::setLabelledCitations(bool labelled)
{
    if (labelled == m_labelledCitations)
        return;
    m_labelledCitations = labelled;
    render();
    Q_EMIT citationLabelsChanged();
}

void AnswerViewState::setCitationLabels(const QVariantMap &labels)
{
    if (labels == m_citationLabels)
        return;
    m_citationLabels = labels;
    render();
    Q_EMIT citationLabelsChanged();
}

void AnswerViewState::render()
{
    rendering::RenderOptions options;
    options.streaming = m_streaming;
    options.keepLineBreaks = m_userMessage;
    options.untitled = S::current().label_untitled();
    QString text = m_text;
    if (m_labelledCitations) {
        options.labelledCitations = true;
        for (auto it = m_citationLabels.cbegin(); it != m_citationLabels.cend(); ++it)
            options.citationLabels.insert(it.key(), it.value().toString());
        // The passes over a stream go on from the last tick's, the end's
        // too; a finished text shown anew is passed over whole.
        const bool goesOn = m_streaming || !m_styled.source.isEmpty();
        text = markup::styleCitations(text, options.citationLabels, goesOn ? &m_styled : nullptr);
        if (!m_streaming)
            m_styled = {};
    }
    // The blocks the rendering keeps from the last one are the rows' first
    // blocks already: only the end is handed over. The pieces of a stream
    // render alone as within the whole, so its end renders what the whole
    // finished text does; the pieces go with the stream.
    qsizetype kept = 0;
    QList<rendering::AnswerBlock> end = rendering::renderAnswerEnd(text, options, m_cache, kept);
    m_blocks.setBlocksFrom(kept, std::move(end));
    if (!m_streaming)
        m_cache = {};
    Q_EMIT actionsChanged();
}

bool AnswerViewState::activateLink(const QString &link)
{
    if (link.startsWith(u"citation:")) {
        const QString key = link.mid(9);
        if (key == m_selectedKey) {
            clearCitation();
            return true;
        }
        for (const auto &block : m_blocks.blocks()) {
            for (const auto &citation : block.citations) {
                if (citation.key != key)
                    continue;
                m_selectedKey = key;
                m_blocks.setSelectedCitationKey(key);
                highlightSentences();
                Q_EMIT selectedCitationChanged();
                Q_EMIT citationActivated(citation.number, citation.docId, citation.title);
                return true;
            }
        }
        return false;
    }
    const QUrl url(link.trimmed());
    if (!rendering::isOpenableLink(link) || !url.isValid())
        return false;
    return openExternal(url);
}

bool AnswerViewState::openExternal(const QUrl &url)
{
    if (linkOpener)
        return linkOpener(url);
    auto *container = core::Container::of(qmlEngine(this));
    auto *opener = container ? container->platform().find<platform::UrlOpener>() : nullptr;
    return opener && opener->openExternalLink(url);
}

void AnswerViewState::hoverLink(const QString &link, const QPointF &point, QQuickItem *block)
{
    // Off a badge of another block leaves that one's tint; going moves it.
    QQuickItem *tinted = isCitationLink(link) ? block : (block == m_tintedBlock ? nullptr : m_tintedBlock.data());
    if (tinted != m_tintedBlock) {
        disconnect(m_tintedBlockGone);
        m_tintedBlock = tinted;
        if (tinted) {
            m_tintedBlockGone = connect(tinted, &QObject::destroyed, this, [this] {
                m_tintedBlock = nullptr;
                Q_EMIT tintedBlockChanged();
            });
        }
        Q_EMIT tintedBlockChanged();
    }
    const QString key = isCitationLink(link) ? link.mid(9) : QString();
    if (key == m_hoveredKey)
        return;
    if (!m_hoveredKey.isEmpty()) {
        shadeBadge(m_hoveredBlock, QStringLiteral("citation:") + m_hoveredKey, false);
        m_hoveredKey.clear();
        m_hoveredBlock = nullptr;
        Q_EMIT citationUnhovered();
    }
    if (key.isEmpty())
        return;
    for (const auto &answerBlock : m_blocks.blocks()) {
        for (const auto &citation : answerBlock.citations) {
            if (citation.key != key)
                continue;
            m_hoveredKey = key;
            m_hoveredBlock = block;
            shadeBadge(block, link, true);
            Q_EMIT citationHovered(citation.number, citation.docId, citation.title, point);
            return;
        }
    }
}

void AnswerViewState::shadeBadge(QQuickItem *block, const QString &link, bool pointed)
{
    auto *quick = block ? block->property("textDocument").value<QQuickTextDocument *>() : nullptr;
    QTextDocument *document = quick ? quick->textDocument() : nullptr;
    if (!document)
        return;
    static const QString kDark = QStringLiteral("/selected");
    const bool dark = pointed || link.mid(9) == m_selectedKey;
    QList<std::pair<QTextFragment, QTextImageFormat>> changes;
    for (QTextBlock paragraph = document->begin(); paragraph.isValid(); paragraph = paragraph.next()) {
        for (auto it = paragraph.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (!format.isImageFormat() || format.anchorHref() != link)
                continue;
            QTextImageFormat image = format.toImageFormat();
            const QString name = image.name();
            if (name.endsWith(kDark) == dark)
                continue;
            image.setName(dark ? name + kDark : name.chopped(kDark.size()));
            changes.append({fragment, image});
        }
    }
    for (const auto &[fragment, image] : std::as_const(changes)) {
        QTextCursor cursor(document);
        cursor.setPosition(fragment.position());
        cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(image);
    }
}

void AnswerViewState::clearCitation()
{
    if (m_selectedKey.isEmpty())
        return;
    m_selectedKey.clear();
    m_blocks.setSelectedCitationKey(QString());
    for (const auto &highlighter : std::as_const(m_highlighters)) {
        if (highlighter)
            highlighter->setSelectedKey(QString());
    }
    Q_EMIT selectedCitationChanged();
}

QString AnswerViewState::selectedText(QQuickTextDocument *document, int start, int end) const
{
    if (m_selection->spansBlocks())
        return m_selection->selectedText();
    if (!document || !document->textDocument())
        return QString();
    return rendering::selectionText(*document->textDocument(), start, end);
}

void AnswerViewState::copySelection(QQuickTextDocument *document, int start, int end)
{
    const QString text = selectedText(document, start, end);
    if (text.isEmpty())
        return;
    copyPlain(text);
}

QVariantList AnswerViewState::readingOf(QQuickTextDocument *document) const
{
    QVariantList out;
    if (!document || !document->textDocument())
        return out;
    const QTextDocument &text = *document->textDocument();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        const QString words
            = rendering::selectionText(text, block.position(), block.position() + block.length() - 1).trimmed();
        if (!words.isEmpty())
            out.append(QVariantMap{{QStringLiteral("text"), words}, {QStringLiteral("start"), block.position()}});
    }
    return out;
}

QString AnswerViewState::readingNameOf(QQuickTextDocument *document, int end) const
{
    QStringList lines;
    if (!document || !document->textDocument())
        return {};
    const QTextDocument &text = *document->textDocument();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (end >= 0 && block.position() >= end)
            break;
        const int blockEnd = block.position() + block.length() - 1;
        const QString words
            = rendering::selectionText(text, block.position(), end >= 0 ? std::min(end, blockEnd) : blockEnd).trimmed();
        if (!words.isEmpty())
            lines.append(words);
    }
    return lines.join(QLatin1Char('\n'));
}

QVariantList AnswerViewState::badgesOf(QQuickTextDocument *document, int end) const
{
    QVariantList out;
    if (!document || !document->textDocument())
        return out;
    for (QTextBlock block = document->textDocument()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (end >= 0 && fragment.position() >= end)
                return out;
            const QTextCharFormat format = fragment.charFormat();
            const QString link = format.anchorHref();
            if (!format.isImageFormat() || !link.startsWith(u"citation:"))
                continue;
            const QString number = rendering::citationNumberOfKey(link.mid(9));
            const QString label = m_labelledCitations ? m_citationLabels.value(number).toString() : QString();
            out.append(QVariantMap{{QStringLiteral("link"), link},
                                   {QStringLiteral("name"), label.isEmpty() ? S::current().a11y_citation(number) : label},
                                   {QStringLiteral("start"), fragment.position()}});
        }
    }
    return out;
}

QString AnswerViewState::copyText() const
{
    static const QRegularExpression canvas(QStringLiteral("<varnCanvas.*?>.*?</varnCanvas>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression consolePrefix(QStringLiteral("^\\s*qml\\s*:\\s*"));
    QString text = m_text;
    text.remove(canvas);
    text.remove(tag);
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        line.remove(consolePrefix);
        line = line.trimmed();
        if (!line.isEmpty())
            lines << line;
    }
    return lines.join(QStringLiteral("\n\n"));
}

void AnswerViewState::copyAll()
{
    copyPlain(copyText());
}

void AnswerViewState::copyPlain(const QString &text)
{
    if (auto *clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
        Q_EMIT copied();
    }
}

void AnswerViewState::attachDocument(QQuickTextDocument *document)
{
    if (!document || !document->textDocument())
        return;
    m_documents.removeAll(nullptr);
    m_documents.append(document->textDocument());
    if (!m_selectedKey.isEmpty())
        highlightSentences();
}

void AnswerViewState::highlightSentences()
{
    for (const auto &document : std::as_const(m_documents)) {
        if (!document || document->findChild<CitationSentenceHighlighter *>())
            continue;
        m_highlighters.append(new CitationSentenceHighlighter(document));
    }
    m_highlighters.removeAll(nullptr);
    for (const auto &highlighter : std::as_const(m_highlighters))
        highlighter->setSelectedKey(m_selectedKey);
}

} // namespace kestrum
