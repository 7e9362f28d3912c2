#pragma once

// The pages the phone's preview sheet shows a file as: each a complete
// HTML document built from the cached copy (or from what was read of it).
// The builders that read a file never throw: a file they cannot read gives
// its error page. The pages hold no scripts; the web view runs none.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace kestrum::pptx {
struct PptxDeck;
struct PptxFill;
struct PptxParagraph;
} // namespace kestrum::pptx

namespace kestrum::preview {

struct OutlineSlide;

// "1023 B", "1.0 KB", "1.0 MB", "1.0 GB".
QString formatPreviewFileSize(qint64 bytes);
// The text after the name's last ".", upper-cased.
QString extensionLabel(const QString &fileName);

QString markdownPage(const QString &text);
QString plainTextPage(const QString &text);

// One CSV line's fields: commas inside double quotes stay, a doubled double
// quote inside them is one, each field is trimmed.
QStringList parseCsvLine(const QString &line);
QString csvPage(const QByteArray &bytes, const QString &fileName);
QString emptyCsvPage(const QString &fileName);

// A workbook by the strict reader, else the lenient one, else the error
// page: a page a visible sheet with the sheets' names (the view shows one
// and a tab a sheet to switch), or one page without names (no visible
// sheet, or the error page).
struct SpreadsheetPages {
    QStringList names;
    QStringList pages;
};
SpreadsheetPages spreadsheetPages(const QByteArray &bytes, const QString &fileName);
QString spreadsheetErrorPage(qint64 bytes, const QString &fileName);

// A word-processing document, or its error page.
QString docxPage(const QByteArray &bytes, const QString &fileName);
QString docxErrorPage(const QString &fileName);

// The width the positioned slides' page takes: the slides and the page's
// margins.
inline constexpr int kDeckPageWidth = 1000;
// A presentation as positioned slides 960 pixels wide.
QString deckPage(const pptx::PptxDeck &deck);
QString paragraphsHtml(const std::vector<pptx::PptxParagraph> &paragraphs, double scale);
// A CSS background of a fill; empty for none.
QString fillCss(const pptx::PptxFill *fill);
// A presentation's text outline, one card a slide.
QString outlinePage(const std::vector<OutlineSlide> &slides);

// The page as the phone shows it: thin scroll bars without arrow buttons,
// and a drag over a table pans it (its cells are not selected by a
// drag). Placed at the end of the page's head; a page without a head is
// returned as it is.
QString withTouchLook(const QString &html);

} // namespace kestrum::preview
