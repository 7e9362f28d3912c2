/*
 * Tests the lenient workbook-to-HTML conversion in two ways, chosen by the input's first byte.
 * Grid inputs build a small table and compare renderSheetHtml with a slow drawing of the same
 * merges. The others are packed into a workbook and converted twice, and the tags between the tab
 * container and the last script are held against a fixed list. A workbook refused with an
 * OfficeError ends the run as an accepted result.
 */
#include "fuzz_targets.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/xlsx/xlsx_html_converter.h"

#include "office_parts.h"

#include <QRegularExpression>
#include <QSet>

namespace kestrum::fuzz {

namespace {

// Merged cells drawn by walking every cell of every range: the plain rule,
// for small grids.
QString naiveSheetHtml(const QList<QStringList> &rows, const QStringList &ranges)
{
    // Maps a merge's first cell to its height and width, as row and column counted from 0: A1:B2
    // gives (0, 0) to (2, 2), and the other three cells go into covered.
    QHash<QPair<int, int>, QPair<int, int>> spans;
    QSet<QPair<int, int>> covered;
    for (const QString &range : ranges) {
        const QStringList ends = range.split(u':');
        if (ends.size() != 2)
            continue;
        const auto start = xlsx::decodeCellReference(ends[0]);
        const auto end = xlsx::decodeCellReference(ends[1]);
        if (!start || !end || end->first < start->first || end->second < start->second)
            continue;
        // A later range with the same first cell replaces the earlier span, while the cells
        // covered by both stay covered.
        spans.insert({start->first, start->second}, {end->first - start->first + 1, end->second - start->second + 1});
        // The cap of 64 lies well past the grid's 12 rows and columns, so a huge range costs
        // little and loses no cell that is drawn.
        for (int r = start->first; r <= qMin(end->first, 64); ++r)
            for (int c = start->second; c <= qMin(end->second, 64); ++c)
                if (r != start->first || c != start->second)
                    covered.insert({r, c});
    }
    QString out = QStringLiteral("<table>");
    for (int i = 0; i < rows.size(); ++i) {
        const QString tag = i == 0 ? QStringLiteral("th") : QStringLiteral("td");
        out += QLatin1String("<tr>");
        for (int j = 0; j < rows[i].size(); ++j) {
            // Covered is asked before spans, so a merge that starts inside another one is not
            // drawn.
            if (covered.contains({i, j}))
                continue;
            out += u'<' + tag;
            if (spans.contains({i, j})) {
                const auto span = spans.value({i, j});
                if (span.first > 1)
                    out += QStringLiteral(" rowspan=\"%1\"").arg(span.first);
                if (span.second > 1)
                    out += QStringLiteral(" colspan=\"%1\"").arg(span.second);
            }
            out += u'>' + rows[i][j] + QLatin1String("</") + tag + u'>';
        }
        out += QLatin1String("</tr>");
    }
    return out + QLatin1String("</table>");
}

} // namespace

// Workbooks to HTML by the lenient reader. An input that starts with "M" is
// a grid size and merged ranges: the page's table equals the one drawn by
// walking every range. Any other input is a workbook's parts: the page holds
// only its own tags, and converts the same every time.
void xlsxHtml(QByteArrayView input)
{
    if (input.startsWith("M") && input.size() >= 3) {
        const int rowCount = 1 + uchar(input[1]) % 12;
        const int width = 1 + uchar(input[2]) % 12;
        QList<QStringList> rows;
        for (int r = 0; r < rowCount; ++r) {
            QStringList row;
            // With at most 12 columns each cell's number is unique (row 2, column 3 holds 203), so
            // a cell dropped or moved shows in the comparison.
            for (int c = 0; c < width; ++c)
                row.append(QString::number(r * 100 + c));
            rows.append(row);
        }
        const QStringList ranges = QString::fromLatin1(input.sliced(3)).split(u' ', Qt::SkipEmptyParts);
        check(xlsx::renderSheetHtml(rows, ranges) == naiveSheetHtml(rows, ranges), "merged cells differ from the plain rule");
        return;
    }
    const QByteArray package = packageOfParts(
        input, {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml",
                "xl/worksheets/sheet2.xml"});
    QString page;
    try {
        page = xlsx::convertXlsxToHtmlLenient(package, QStringLiteral("f.xlsx"));
    } catch (const office::OfficeError &) {
        return;
    }
    const qsizetype start = page.indexOf(QLatin1String("<div class=\"tabs-container\">"));
    const qsizetype end = page.lastIndexOf(QLatin1String("<script>"));
    if (start >= 0 && end > start) {
        // A "<" with no letter or digit after it captures an empty name, which is not in the list
        // either, so cell text must not leave a bare "<" in the content.
        static const QRegularExpression tag(QStringLiteral("<(/?)([a-zA-Z0-9]*)"));
        static const QStringList allowed{"div", "button", "table", "tr", "th", "td", "br"};
        const QString content = page.mid(start, end - start);
        for (auto it = tag.globalMatch(content); it.hasNext();) {
            const QString name = it.next().captured(2);
            check(allowed.contains(name), "a tag the converter does not write: " + name.toStdString());
        }
    } else {
        check(page.contains(QLatin1String("This Excel file has no data to preview.")), "neither sheets nor the empty page");
    }
    check(xlsx::convertXlsxToHtmlLenient(package, QStringLiteral("f.xlsx")) == page, "the same workbook converts differently");
}

} // namespace kestrum::fuzz
