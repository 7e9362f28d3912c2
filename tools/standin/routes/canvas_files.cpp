/*
 * Builds PDF and DOCX bytes from canvas mark-up, all in memory. The mark-up goes through blocksOf,
 * which cuts it into blocks line by line and passes the text to runsOf for the inline marks;
 * bodyBlocks drops a heading that repeats the title, and pdf and docx lay out what is left. docx
 * packs its XML parts with zip, which needs crc32 and the little-endian writers. Nothing is kept
 * between calls but the compiled patterns and the checksum table. No function here reports an
 * error: a line that fits no pattern comes out as plain text.
 */
#include "routes/canvas_files.h"

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace kestrum::standin::canvas_files {

namespace {

// The page is the only one, so blocks after this many are left out. It counts blocks, not drawn
// lines: a paragraph wrapped over five lines is one.
constexpr int kPdfBlocks = 32;
// Characters, not a measured width. Headings get three quarters of it (67) and table columns share
// it.
constexpr int kPdfLineLength = 90;
// In points, shared by the columns of a table row. Text starts 56 points in on a page 595 wide, so
// a table ends at 536.
constexpr int kPdfTextWidth = 480;

// A PDF text string: Latin-1, with "(", ")" and "\" escaped.
QByteArray pdfText(const QString &text)
{
    // Works on UTF-16 units, so a character outside the basic plane, such as an emoji, gives two
    // "?".
    QByteArray out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tabs and other control characters become "?" too. The characters in the switch are all
        // above 0xFF, so they are "?" at first and the switch has to come after this line to put
        // them right.
        char latin = u < 0x20 || u > 0xFF ? '?' : char(u);
        // The few WinAnsi characters outside Latin-1 the canvases use.
        switch (u) {
        case 0x2022: latin = char(0x95); break; // bullet
        case 0x2013: latin = char(0x96); break; // en dash
        case 0x2014: latin = char(0x97); break; // em dash
        case 0x2018: latin = char(0x91); break;
        case 0x2019: latin = char(0x92); break;
        case 0x201C: latin = char(0x93); break;
        case 0x201D: latin = char(0x94); break;
        case 0x2026: latin = char(0x85); break; // ellipsis
        case 0x20AC: latin = char(0x80); break; // euro
        default: break;
        }
        // A bare parenthesis could end the PDF string early, and a bare backslash would start an
        // escape.
        if (latin == '(' || latin == ')' || latin == '\\')
            out += '\\';
        out += latin;
    }
    return out;
}

// `text` in lines of at most `width` characters, broken between words.
QStringList wrapped(const QString &text, int width)
{
    // Fills each line with as many words as fit. Several spaces in a row count as one, and text
    // without words gives no lines at all.
    QStringList lines;
    QString line;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. With a width of 90, a line of 84 takes a word of 5
        // (84 + 1 + 5 = 90), but a word of 6 starts the next line.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        // A word longer than a whole line is cut to the width, so no line ever exceeds it.
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word.left(width);
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QByteArray xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

quint32 crc32(const QByteArray &bytes)
{
    // Built once, on the first call: entry n is what eight shifts make of the byte n, so the loop
    // below needs one lookup per byte instead of eight steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> values{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            values[n] = c;
        }
        return values;
    }();
    // Starting from all ones and inverting at the end is what ZIP readers expect. Empty data gives
    // 0.
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes)
        crc = table[(crc ^ quint8(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}



// The inline mark-up of one line taken off: colour and other "{{...}}"
// tags, HTML tags, links and pictures (their text stays), emphasis,
// strike-through and code marks, escapes. Bold stays as runs of its own.
QList<Run> runsOf(const QString &line)
{
    // Only the tag goes, not the text it encloses. A value after the colon may hold anything but
    // "}".
    static const QRegularExpression tags(QStringLiteral("\\{\\{/?[A-Za-z]+(?::[^}]*)?\\}\\}"));
    // Needs a letter straight after the bracket or slash, so "a < b" and "<3" stay.
    static const QRegularExpression html(QStringLiteral("</?[A-Za-z][^>]*>"));
    // Has to be replaced before links: the link pattern also fits the part after "!" and would
    // leave the "!" behind.
    static const QRegularExpression picture(QStringLiteral("!\\[([^\\]]*)\\]\\([^)]*\\)"));
    static const QRegularExpression link(QStringLiteral("\\[([^\\]]*)\\]\\([^)]*\\)"));
    // The mark must not touch a word character on its outer side nor a space after it opens, so
    // snake_case_name and "2 * 3 * 4" keep theirs. The character before the mark is captured only
    // to be put back.
    static const QRegularExpression italic(QStringLiteral("(^|[^\\w*])[*_](?![\\s*_])([^*_]+?)[*_](?![\\w*])"));
    static const QRegularExpression escape(QStringLiteral("\\\\([\\\\`*_{}\\[\\]()#+\\-.!|~<>])"));
    QString text = line;
    text.remove(tags);
    text.replace(html, QString());
    text.replace(picture, QStringLiteral("\\1"));
    text.replace(link, QStringLiteral("\\1"));
    text.remove(QStringLiteral("~~"));
    text.remove(u'`');
    // Both spellings of bold become one, so a single split finds them.
    text.replace(QStringLiteral("__"), QStringLiteral("**"));
    text.replace(italic, QStringLiteral("\\1\\2"));
    QList<Run> runs;
    bool bold = false;
    // Every second piece is bold: "a **b** c" splits into "a ", "b" and " c". Text that opens in
    // bold gives an empty first piece, which adds no run but must still flip the flag.
    for (const QString &piece : text.split(QStringLiteral("**"))) {
        QString plain = piece;
        // Escapes go after the split, so a star they free is not read as a mark.
        plain.replace(escape, QStringLiteral("\\1"));
        if (!plain.isEmpty())
            runs.append(Run{plain, bold});
        bold = !bold;
    }
    return runs;
}

// The blocks a document shows under its title: a first heading that only
// repeats the title goes.
QList<Block> bodyBlocks(const QString &title, const QString &markup)
{
    // Any heading level counts, but only in first place and only as a whole: under the title
    // "Plan", "# PLAN" goes and "# Plan for May" stays.
    QList<Block> blocks = blocksOf(markup);
    if (!blocks.isEmpty() && blocks.first().heading > 0
        && blocks.first().text().trimmed().compare(title.trimmed(), Qt::CaseInsensitive) == 0)
        blocks.removeFirst();
    return blocks;
}

int indentOf(const QString &line)
{
    int indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t'))
        indent += line[indent] == u'\t' ? 4 : 1;
    return indent;
}

} // namespace

// Each entry is written twice: its header and data into the archive, and a record into the
// directory, which follows the last entry and is found through the end record. Names and the
// number of entries must fit 16 bits, and sizes and offsets 32, the widths of their fields.
QByteArray zip(const QList<QPair<QByteArray, QByteArray>> &entries)
{
    constexpr quint16 kTime = 0; // 00:00:00
    // Years since 1980 from bit 9, the month from bit 5, then the day: 23040 + 32 + 1 = 23073. A
    // fixed stamp gives the same bytes for the same entries.
    constexpr quint16 kDate = (45 << 9) | (1 << 5) | 1; // 2025-01-01
    QByteArray out;
    QByteArray directory;
    for (const auto &[name, data] : entries) {
        // Taken before the header is added, since the directory must point at the header's first
        // byte.
        const quint32 offset = quint32(out.size());
        const quint32 crc = crc32(data);
        put32(out, 0x04034b50);
        put16(out, 20);
        put16(out, 0);
        put16(out, 0);
        put16(out, kTime);
        put16(out, kDate);
        put32(out, crc);
        // The packed and the plain size, equal because the data is stored as it is.
        put32(out, quint32(data.size()));
        put32(out, quint32(data.size()));
        put16(out, quint16(name.size()));
        put16(out, 0);
        out += name;
        out += data;

        // Repeats the checksum, sizes and name of the header above; a change to one must be made
        // to both.
        put32(directory, 0x02014b50);
        put16(directory, 20);
        put16(directory, 20);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, kTime);
        put16(directory, kDate);
        put32(directory, crc);
        put32(directory, quint32(data.size()));
        put32(directory, quint32(data.size()));
        put16(directory, quint16(name.size()));
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put16(directory, 0);
        put32(directory, 0);
        put32(directory, offset);
        directory += name;
    }
    // The end record names where the directory starts, so this is read before the directory is
    // added.
    const quint32 directoryOffset = quint32(out.size());
    out += directory;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint16(entries.size()));
    put16(out, quint16(entries.size()));
    put32(out, quint32(directory.size()));
    put32(out, directoryOffset);
    put16(out, 0);
    return out;
}

QList<Block> blocksOf(const QString &markup)
{
    // The dot has to match line breaks as well, since a comment may span lines; the match stops at
    // the first closing mark. For the same reason comments go before the text is split.
    static const QRegularExpression comments(QStringLiteral("<!--.*?-->"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression heading(QStringLiteral("^(#{1,6})\\s+(.*)$"));
    // A task box after the bullet goes with it: "- [x] Done" leaves "Done".
    static const QRegularExpression bullet(QStringLiteral("^\\s*[-*+]\\s+(?:\\[[ xX]\\]\\s+)?(.*)$"));
    static const QRegularExpression numbered(QStringLiteral("^\\s*(\\d+)[.)]\\s+(.*)$"));
    static const QRegularExpression quote(QStringLiteral("^\\s*>\\s?(.*)$"));
    // The same mark three times or more, spaces allowed. "* * *" also looks like a bullet, so
    // rules are tested before lists.
    static const QRegularExpression rule(QStringLiteral("^\\s*([-*_])(\\s*\\1){2,}\\s*$"));
    // The line under a table's header: a cell of one dash or more each
    // ("|-|-|", as the canvas editor writes it, or "| :--- | ---: |").
    static const QRegularExpression tableSeparator(QStringLiteral("^\\s*\\|?\\s*:?-+:?\\s*(\\|\\s*:?-+:?\\s*)*\\|?\\s*$"));
    // Matches the start only, so a language name after the marks goes with the line.
    static const QRegularExpression fence(QStringLiteral("^\\s*(```|~~~)"));

    QList<Block> blocks;
    QString text = markup;
    text.remove(comments);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    bool inCode = false;
    // The number the next item of each open numbered list gets, by the
    // list's indent.
    QMap<int, int> nextNumber;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        const int indent = indentOf(raw);
        if (fence.match(line).hasMatch()) {
            inCode = !inCode;
            continue;
        }
        // Code skips runsOf, so its stars and brackets stay. Its empty lines are kept as blocks,
        // and a fence that is not closed makes the rest of the text code.
        if (inCode) {
            blocks.append(Block{0, {{raw.trimmed(), false}}});
            continue;
        }
        // Skipped before the lists are touched, so numbering goes on across an empty line: two
        // items written "1." with a gap between them show 1 and 2.
        if (line.isEmpty() || rule.match(line).hasMatch() || tableSeparator.match(line).hasMatch())
            continue;
        Block block;
        QString body = line;
        // A list at this indent or deeper ends with anything but its items;
        // text indented under an item leaves the lists around it open.
        const auto closeFrom = [&nextNumber](int from) {
            // erase gives the next entry, which keeps the walk valid while entries go.
            for (auto it = nextNumber.begin(); it != nextNumber.end();)
                it = it.key() >= from ? nextNumber.erase(it) : std::next(it);
        };
        if (const auto match = heading.match(line); match.hasMatch()) {
            nextNumber.clear();
            block.heading = int(match.capturedLength(1));
            body = match.captured(2);
        } else if (const auto item = bullet.match(line); item.hasMatch()) {
            // From the bullet's own indent: a numbered list at the same level ends here, one
            // further out stays open.
            closeFrom(indent);
            body = QStringLiteral("\u2022 ") + item.captured(1);
        } else if (const auto number = numbered.match(line); number.hasMatch()) {
            // Only deeper lists close, so this list keeps its count and a nested one starts afresh
            // under the next item. Items written "3." and "7." show 3 and 4. A first number too
            // large for an int becomes 0.
            closeFrom(indent + 1);
            const int shown = nextNumber.contains(indent) ? nextNumber.value(indent) : number.captured(1).toInt();
            nextNumber.insert(indent, shown + 1);
            body = QString::number(shown) + QStringLiteral(". ") + number.captured(2);
        } else if (const auto quoted = quote.match(line); quoted.hasMatch()) {
            nextNumber.clear();
            body = quoted.captured(1);
        } else if (line.startsWith(u'|')) {
            nextNumber.clear();
            // The outer bars go before the split, or they would give empty cells at both ends.
            // Without a closing bar, -1 takes the rest of the line.
            QStringList cells = line.mid(1, line.endsWith(u'|') ? line.size() - 2 : -1).split(u'|');
            for (QString &cell : cells) {
                cell = cell.trimmed();
                // Cells are kept apart for the tables; the joined text below serves where a block
                // is used as plain text.
                block.cells.append(runsOf(cell));
            }
            body = cells.join(QStringLiteral("    "));
        } else {
            // Text at the margin ends all lists. Text at indent 3 closes only those deeper than 3,
            // so the item it belongs to can be followed by the next number.
            closeFrom(indent == 0 ? 0 : indent + 1);
        }
        block.runs = runsOf(body);
        // A line of mark-up alone, such as a lone colour tag, leaves no text and gives no block.
        if (!block.text().trimmed().isEmpty())
            blocks.append(block);
    }
    return blocks;
}

QByteArray pdf(const QString &title, const QString &text)
{
    // The origin is the bottom left corner. Each Td moves from the start of the current line, not
    // from the end of its text, so the steps below add up; the title leaves the position at 56,
    // 750.
    QByteArray page = "BT /F2 18 Tf 56 780 Td (" + pdfText(title) + ") Tj 0 -30 Td";
    int shown = 0;
    for (const Block &block : bodyBlocks(title, text)) {
        if (shown++ == kPdfBlocks)
            break;
        const int size = block.heading == 0 ? 11 : block.heading == 1 ? 15 : 13;
        const QByteArray font = block.heading == 0 ? "/F1 " : "/F2 ";
        if (block.heading > 0)
            page += " 0 -6 Td";
        page += " " + font + QByteArray::number(size) + " Tf";
        // A row with a single cell is drawn as ordinary text.
        if (block.cells.size() > 1) {
            // A table row: its cells in columns across the text width.
            const int columns = int(block.cells.size());
            // Three columns get 160 points and 90 / 3 - 2 = 28 characters each; the 2 leaves a
            // gap. From 16 columns on, the minimum of 4 holds.
            const int width = kPdfTextWidth / columns;
            const int characters = std::max(4, kPdfLineLength / columns - 2);
            for (int column = 0; column < columns; ++column) {
                QString cell;
                for (const Run &piece : block.cells[column])
                    cell += piece.text;
                if (column > 0)
                    page += " " + QByteArray::number(width) + " 0 Td";
                page += " (" + pdfText(cell.left(characters)) + ") Tj";
            }
            // Back over all columns but the first, and one line down: 320 and 17 points for three
            // columns.
            page += " -" + QByteArray::number(width * (columns - 1)) + " -" + QByteArray::number(size + 6) + " Td";
            continue;
        }
        // Headings are set larger, so fewer characters fit. Each line moves down by its size plus
        // 6, even the last, which leaves the position ready for the next block.
        for (const QString &line : wrapped(block.text(), block.heading == 0 ? kPdfLineLength : kPdfLineLength * 3 / 4))
            page += " (" + pdfText(line) + ") Tj 0 -" + QByteArray::number(size + 6) + " Td";
    }
    page += " ET";

    // An object's number is its place in this list plus one, and the references inside the objects
    // rely on it: moving or inserting one means renumbering them. The length counts the bytes of
    // the stream only, without the line breaks around it.
    const QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        // The bold face is written in place, so the file keeps its five objects.
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Resources << /Font << /F1 4 0 R /F2 << /Type /Font "
        "/Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >> >> >> /Contents 5 0 R >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Length " + QByteArray::number(page.size()) + " >>\nstream\n" + page + "\nendstream",
    };
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        // Counted from the first byte of the file, so the version line must already be in the
        // output.
        offsets << out.size();
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    // One more than the objects, for the free entry 0. Each entry must be exactly 20 bytes, which
    // is why a space stands before the line break.
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

QByteArray docx(const QString &title, const QString &text)
{
    const QByteArray header = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
    const QByteArray types = header + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
        R"(</Types>)";
    // The target must match the name the document part gets in the archive below; Word finds the
    // text through it.
    const QByteArray rels = header + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
        R"(</Relationships>)";
    // Sizes are in half points, so 36 is 18 points; 0 writes no size and leaves the default.
    const auto run = [](const QString &runText, bool bold, int halfPoints) {
        QByteArray properties;
        if (bold)
            properties += "<w:b/>";
        if (halfPoints > 0)
            properties += "<w:sz w:val=\"" + QByteArray::number(halfPoints) + "\"/>";
        // Without the space attribute, blanks at the ends of a run may be lost, and the words
        // around a bold piece would join up.
        return "<w:r>" + (properties.isEmpty() ? QByteArray() : "<w:rPr>" + properties + "</w:rPr>")
            + R"(<w:t xml:space="preserve">)" + xmlEscaped(runText) + "</w:t></w:r>";
    };
    // The package has no styles part, so the bold and size on the run itself give the title its
    // look.
    QByteArray body = R"(<w:p><w:pPr><w:pStyle w:val="Title"/></w:pPr>)" + run(title, true, 36) + "</w:p>";
    const QList<Block> blocks = bodyBlocks(title, text);
    for (qsizetype at = 0; at < blocks.size(); ++at) {
        const Block &block = blocks[at];
        if (block.cells.size() > 1) {
            // Each run of table rows is one table, a cell a paragraph.
            body += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
                    "<w:top w:val=\"single\" w:sz=\"4\"/><w:left w:val=\"single\" w:sz=\"4\"/>"
                    "<w:bottom w:val=\"single\" w:sz=\"4\"/><w:right w:val=\"single\" w:sz=\"4\"/>"
                    "<w:insideH w:val=\"single\" w:sz=\"4\"/><w:insideV w:val=\"single\" w:sz=\"4\"/>"
                    "</w:tblBorders></w:tblPr>";
            for (; at < blocks.size() && blocks[at].cells.size() > 1; ++at) {
                body += "<w:tr>";
                // The paragraph is written even for an empty cell, since Word wants one in each.
                for (const QList<Run> &cell : blocks[at].cells) {
                    body += "<w:tc><w:p>";
                    for (const Run &piece : cell)
                        body += run(piece.text, piece.bold, 0);
                    body += "</w:p></w:tc>";
                }
                body += "</w:tr>";
            }
            body += "</w:tbl>";
            // The inner loop stops one past the last row and the outer loop steps on again;
            // without this the block after a table would be lost.
            --at;
            continue;
        }
        // 15 and 13 points, as in the PDF.
        const int size = block.heading == 0 ? 0 : block.heading == 1 ? 30 : 26;
        body += "<w:p>";
        if (block.heading > 0)
            body += "<w:pPr><w:pStyle w:val=\"Heading" + QByteArray::number(block.heading) + "\"/></w:pPr>";
        for (const Run &piece : block.runs)
            body += run(piece.text, piece.bold || block.heading > 0, size);
        body += "</w:p>";
    }
    const QByteArray document = header
        + R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)" + body
        + "</w:body></w:document>";
    return zip({{"[Content_Types].xml", types}, {"_rels/.rels", rels}, {"word/document.xml", document}});
}

void put16(QByteArray &out, quint16 value)
{
    out += char(value & 0xFF);
    out += char(value >> 8);
}

void put32(QByteArray &out, quint32 value)
{
    // Low half first: 0x04034b50 is written as the bytes 50 4B 03 04.
    put16(out, quint16(value & 0xFFFF));
    put16(out, quint16(value >> 16));
}

} // namespace kestrum::standin::canvas_files
