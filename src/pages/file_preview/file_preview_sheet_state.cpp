/*
 * Fills the phone sheet's viewers once the shared base has a local copy of the file. The base
 * calls setUp() with the copy's path and the chosen viewer: documents, tables and slides become
 * HTML pages written beside the copy, code becomes a list of lines, and what cannot be shown goes
 * to the unsupported view. The details the viewers read sit in m_view, which is copied, edited and
 * handed to changeView() before the body is switched, so that a body appears with its own values.
 * An exception that leaves setUp() is caught by the base and ends as its set-up error.
 */
#include "pages/file_preview/file_preview_sheet_state.h"

#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/file_preview/locked_page.h"
#include "pages/file_preview/presentation_outline.h"
#include "pages/file_preview/preview_download.h"
#include "pages/file_preview/preview_pages.h"
#include "pages/file_preview/preview_rules.h"
#include "services/file_preview/file_kinds.h"
#include "services/file_preview/pptx/pptx_deck.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace kestrum::preview {

namespace {

// With keyByAddress off, the cache key is built from the address and the document together. A page
// cover limit of 0 means that no timer is started, so the cover is lifted by the page's loaded
// signal alone.
constexpr FilePreviewRules kSheetRules{.keyByAddress = false,
                                       .addsToChatUnlessTold = true,
                                       .showsSlideImages = false,
                                       .pageCoverLimitMs = 0};

QString utf8Text(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The result must be a QString, not auto: decode() returns a lazy object and the decoding
    // happens in the conversion, so hasError() would otherwise be asked before any byte was read.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw std::runtime_error("the file is not UTF-8 text");
    return text;
}

QString categoryIcon(const QString &fileName)
{
    switch (getFileTypeCategory(fileName)) {
    case FileTypeCategory::Video:
        return QStringLiteral("assets/app/svg/video_icon.svg");
    case FileTypeCategory::Audio:
        return QStringLiteral("assets/app/svg/audio_icon.svg");
    case FileTypeCategory::Compressed:
        return QStringLiteral("assets/app/svg/compressed_icon.svg");
    default:
        return QStringLiteral("assets/app/svg/file_icon.svg");
    }
}

} // namespace

FilePreviewSheetState::FilePreviewSheetState(QObject *parent)
    : FilePreviewState(kSheetRules, parent)
{
}

FilePreviewSheetState::FilePreviewSheetState(core::Container &container, QObject *parent)
    : FilePreviewState(kSheetRules, container, parent)
{
}

QString FilePreviewSheetState::unsupportedIcon() const
{
    return categoryIcon(state().fileName);
}

QString FilePreviewSheetState::unsupportedMessage() const
{
    return state().tooLarge ? S::current().preview_file_too_large() : S::current().preview_not_supported();
}

void FilePreviewSheetState::clearViewers()
{
    // The page addresses and the tab names in m_view describe the same workbook and are dropped
    // together; showSheet() checks an index against both.
    m_sheetPages.clear();
    changeView(m_view, FilePreviewSheetView());
}

void FilePreviewSheetState::setUp(const QString &path, PreviewViewer viewer)
{
    const QString &name = request().fileName;
    switch (viewer) {
    case PreviewViewer::Unsupported:
    case PreviewViewer::SlideImages:
        showUnsupported();
        return;
    case PreviewViewer::Video:
    case PreviewViewer::Audio:
    case PreviewViewer::Pdf:
        return; // shown alike by both layouts
    case PreviewViewer::Image: {
        FilePreviewSheetView view = m_view;
        view.zoomable = isNativePreviewImage(name);
        changeView(m_view, std::move(view));
        showBody(QStringLiteral("image"));
        return;
    }
    case PreviewViewer::Markdown:
        // Text that is not UTF-8 throws here and reaches the base as a set-up error, whereas
        // showCode() catches the same failure and shows the unsupported view.
        showPageAt(markdownPage(utf8Text(readCachedCopy(path))), 0);
        return;
    case PreviewViewer::Text:
        showCode(path);
        return;
    case PreviewViewer::Docx:
        showPageAt(docxPage(readCachedCopy(path), name), 0);
        return;
    case PreviewViewer::Sheet: {
        const SpreadsheetPages sheets = spreadsheetPages(readCachedCopy(path), name);
        showSheets(sheets.names, sheets.pages);
        return;
    }
    case PreviewViewer::Csv:
        showPageAt(csvPage(readCachedCopy(path), name), 0);
        return;
    case PreviewViewer::Presentation: {
        const QByteArray bytes = readCachedCopy(path);
        const std::optional<pptx::PptxDeck> deck = pptx::parsePptxDeck(bytes);
        // Positioned slides are preferred and need the fixed deck width. A file that gives no
        // deck, or one without a layout to draw, falls back to an outline that follows the view's
        // width, and an empty outline to the unsupported view.
        if (deck && deck->hasRenderableLayout()) {
            showPageAt(deckPage(*deck), kDeckPageWidth);
            return;
        }
        const std::vector<OutlineSlide> outline = presentationOutline(bytes);
        if (outline.empty()) {
            showUnsupported();
            return;
        }
        showPageAt(outlinePage(outline), 0);
        return;
    }
    }
}

void FilePreviewSheetState::showCode(const QString &path)
{
    const QString &name = request().fileName;
    // Measured on disk before reading, so an oversized file is not loaded into memory. A file of
    // exactly 1048576 bytes still passes.
    if (QFileInfo(path).size() > kMaxCodeBytes) {
        showUnsupported();
        return;
    }
    QString text;
    try {
        text = utf8Text(readCachedCopy(path));
    } catch (const std::exception &error) {
        qCDebug(lcState) << "Error reading code file:" << error.what();
        showUnsupported();
        return;
    }
    switch (textPresentation(name)) {
    case TextPresentation::Page:
        // An HTML file is shown as the page it is, in the locked view.
        showPageAt(text, 0);
        return;
    case TextPresentation::Plain:
        showPageAt(plainTextPage(text), 0);
        return;
    case TextPresentation::Code:
        break;
    }
    FilePreviewSheetView view = m_view;
    view.codeLines = text.split(u'\n');
    // Index 0 is the first candidate, and split() returns at least one entry even for empty text,
    // so at() stays in range. The strict comparison keeps the earliest of equal lines: lengths 3,
    // 7, 7 give index 1.
    view.codeLongestLine = 0;
    for (int i = 1; i < view.codeLines.size(); ++i) {
        if (view.codeLines.at(i).size() > view.codeLines.at(view.codeLongestLine).size())
            view.codeLongestLine = i;
    }
    view.codeIsBlank = text.trimmed().isEmpty();
    view.codeLanguage = codeLanguageLabel(name);
    changeView(m_view, std::move(view));
    showBody(QStringLiteral("code"));
}

void FilePreviewSheetState::showPageAt(const QString &html, int width)
{
    FilePreviewSheetView view = m_view;
    // The width goes in before the page is shown, and 0 also clears a deck's width left by an
    // earlier page.
    view.pageWidth = width;
    changeView(m_view, std::move(view));
    showPage(withTouchLook(html));
}

void FilePreviewSheetState::showSheets(const QStringList &names, const QStringList &pages)
{
    // One page for each sheet, written at once: a tap on a tab only loads it.
    QList<QUrl> urls;
    for (qsizetype i = 0; i < pages.size(); ++i)
        urls.append(writePageBeside(localFilePath(), withTouchLook(pages.at(i)), QStringLiteral("sheet-%1").arg(i)));
    m_sheetPages = urls;
    FilePreviewSheetView view = m_view;
    view.sheetNames = names;
    view.currentSheet = 0;
    view.pageWidth = 0;
    changeView(m_view, std::move(view));
    // value(0) yields an empty address when the workbook gave no pages, where at(0) would read out
    // of range.
    showPageUrl(urls.value(0));
}

void FilePreviewSheetState::showSheet(int index)
{
    // Tapping the current tab does nothing, so its page is not loaded and covered again. With two
    // sheets, index 2 is ignored.
    if (state().body != u"page" || index < 0 || index >= m_view.sheetNames.size() || index >= m_sheetPages.size()
        || index == m_view.currentSheet)
        return;
    FilePreviewSheetView view = m_view;
    view.currentSheet = index;
    changeView(m_view, std::move(view));
    showPageUrl(m_sheetPages.at(index));
}

double FilePreviewSheetState::zoomed(double scale, int steps)
{
    // From 1.0 one step gives 1.5; from 4.8 one step would give 5.3 and stops at 5.0; from 0.5 a
    // step of -1 stays at 0.5.
    return std::clamp(scale + 0.5 * steps, 0.5, 5.0);
}

} // namespace kestrum::preview
