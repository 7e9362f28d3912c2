/*
 * Builds the contents of demo files in memory (Office packages, PDFs, a picture, a chime, a short
 * video, plain texts) and puts them into a server's drive list and storage. Small helpers make XML
 * parts and RIFF chunks, the format builders join them into whole files, and makeFileFor picks a
 * builder by file extension. fileFor keeps each result by name and title, so several servers in
 * one process share the work. addDemoFiles first adds its own folder and files, then fills in
 * storage for drive items and cited documents that have no object yet. addDemoSharedItems adds
 * items that another user owns and stores their contents itself. Both append to the drive list
 * without looking for earlier entries, so a second call on the same server would list the items
 * twice.
 */
#include "routes/demo_files.h"

#include "routes/account_data.h"
#include "routes/canvas_files.h"
#include "routes/drive_data.h"
#include "standin/server.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QtMath>

#include <array>

namespace kestrum::standin::demo_files {

namespace {

using Pair = QPair<QByteArray, QByteArray>;

// Goes in front of each XML part made here. The raw string starts right at the declaration because
// XML allows nothing, not even a blank, before it.
const QByteArray kXmlHeader = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
const QByteArray kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
const QByteArray kOfficeRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// HTML escaping also serves for XML here: it replaces <, >, & and the double quote with entities
// that XML predefines. Apostrophes stay as they are, so the result belongs in element text or in
// double-quoted attributes.
QByteArray escaped(const QString &text)
{
    return text.toHtmlEscaped().toUtf8();
}

// Ids come from the position in the list: the first pair becomes rId1, the second rId2. Callers
// that write r:id="rIdN" elsewhere must append their pairs in that same order. Types are given as
// the last path segment, such as "worksheet", and are joined to kOfficeRel. Neither part of a pair
// is escaped, so both must already be fit for an attribute.
QByteArray relationships(const QList<QPair<QByteArray, QByteArray>> &typeAndTarget)
{
    QByteArray out = kXmlHeader + "<Relationships xmlns=\"" + kRelsNs + "\">";
    int id = 1;
    for (const auto &[type, target] : typeAndTarget)
        out += "<Relationship Id=\"rId" + QByteArray::number(id++) + "\" Type=\"" + kOfficeRel + "/" + type
            + "\" Target=\"" + target + "\"/>";
    return out + "</Relationships>";
}

// The two defaults cover .rels and .xml parts; each override then names the exact type of one
// part. Part names start with a slash here, while the zip entries for the same parts do not.
QByteArray contentTypes(const QList<QPair<QByteArray, QByteArray>> &partAndType)
{
    QByteArray out = kXmlHeader + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)";
    for (const auto &[part, type] : partAndType)
        out += "<Override PartName=\"" + part + "\" ContentType=\"" + type + "\"/>";
    return out + "</Types>";
}

// Turns a zero-based column into spreadsheet letters, which count from 1 and have no zero digit;
// hence the n - 1 in both the remainder and the division. Column 0 gives A and 25 gives Z. For
// column 27, n is 28: 27 % 26 = 1 gives B, then n = 27 / 26 = 1 gives A in front, so the name is
// AB.
QByteArray columnName(int column)
{
    QByteArray name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(char('A' + (n - 1) % 26));
    return name;
}

using canvas_files::put16;
using canvas_files::put32;

// A RIFF chunk: four-letter id, size, data (padded to an even size).
QByteArray chunk(const char *id, const QByteArray &data)
{
    // Takes exactly four bytes, so the id must have at least four; shorter names carry their own
    // blanks, as in "fmt ".
    QByteArray out(id, 4);
    // The size is that of the data before padding. A three-byte payload records 3 but takes up
    // four bytes, and a reader skips the extra one by the RIFF rule.
    put32(out, quint32(data.size()));
    out += data;
    if (data.size() % 2)
        out += '\0';
    return out;
}

// A LIST chunk's data begin with a second four-letter code that says what the list holds, so the
// recorded size counts those four bytes too.
QByteArray list(const char *type, const QByteArray &data)
{
    return chunk("LIST", QByteArray(type, 4) + data);
}

// Gives the same name the same colour on every run, which a seeded hash such as qHash would not
// promise. The first digest byte sets the hue and the second the saturation, between 110 and 189;
// the brightness is fixed. With a first byte of 128 and a shift of 47, the hue is 180 + 47 = 227.
// The shift must not be negative, or the remainder could leave the range that fromHsv accepts.
QColor colourOf(const QString &name, int shift)
{
    const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Md5);
    return QColor::fromHsv((quint8(hash[0]) * 360 / 256 + shift) % 360, 110 + quint8(hash[1]) % 80, 235);
}

// Cuts off just the last extension: "plan.v2.pdf" becomes "plan.v2". A name without an extension
// is returned as it came.
QString titleOf(const QString &fileName)
{
    const QFileInfo info(fileName);
    return info.suffix().isEmpty() ? fileName : info.completeBaseName();
}

// The markdown of a generic document about `title`.
QString documentText(const QString &title)
{
    // Has no top heading, because the PDF and DOCX builders get the title as an argument of its
    // own and the Markdown branch of makeFileFor writes one itself. The title goes in through
    // arg(), so any further percent sign followed by a digit in this text would be taken as a
    // placeholder.
    return QStringLiteral("## Summary\n\n"
                          "This document describes **%1** for the whole team. It is kept in the workspace's "
                          "knowledge base, so the assistant can cite it in answers.\n\n"
                          "## Key points\n\n"
                          "- Owners review it once a quarter.\n"
                          "- Questions go to the team channel.\n"
                          "- Changes are announced in the weekly update.\n\n"
                          "## Next steps\n\n"
                          "1. Read the summary.\n"
                          "2. Ask the assistant about anything unclear.\n")
        .arg(title);
}

// The heading and the blank line after it must stay the first two lines: addDemoFiles cuts off
// exactly those two and passes the title separately.
const QString kLeavePolicy = QStringLiteral(
    "# Leave policy 2026\n\n"
    "Everyone at Kestrum Labs gets time to rest. This policy says how much, and how to ask for it.\n\n"
    "## Annual leave\n\n"
    "- **15 days** in the first year, one more day for every two years after, up to 25 days.\n"
    "- Up to 5 unused days carry over to the next year; they lapse at the end of March.\n"
    "- Half days count as 0.5 days.\n\n"
    "## Other leave\n\n"
    "- Sick leave: up to 10 paid days a year; from the third day in a row a note from a doctor.\n"
    "- Parental leave: 90 days, paid in full, taken within a year of the birth or adoption.\n"
    "- Volunteering: 2 days a year for a cause of your choice.\n\n"
    "## How to ask\n\n"
    "1. Agree the dates with your lead at least two weeks ahead.\n"
    "2. Book them in the HR portal.\n"
    "3. Set an out-of-office reply and hand over open work.\n\n"
    "Questions: people@kestrum-labs.example\n");

// Starts at the second heading level, as the title is handed to the PDF builder separately and
// this text is passed on uncut.
const QString kSecurityHandbook = QStringLiteral(
    "## Accounts\n\n"
    "- Use the company password manager and a unique passphrase for every service.\n"
    "- Turn on two-step sign-in wherever it is offered.\n\n"
    "## Devices\n\n"
    "- Lock your screen when you leave your desk; laptops encrypt their disks.\n"
    "- Install updates within a week of their release.\n\n"
    "## Data\n\n"
    "- Customer data stays in the workspace; never in personal drives or chats.\n"
    "- Report a lost device or a suspicious e-mail to security@kestrum-labs.example at once.\n\n"
    "## Incidents\n\n"
    "1. Stop and write down what you saw.\n"
    "2. Tell the security team in the #security channel.\n"
    "3. Do not delete anything: the team needs the traces.\n");

// Stored byte for byte as a Markdown file, so it keeps its own top heading. It mixes task boxes, a
// table, a quote and a fenced code block, which gives a Markdown viewer one of each to show.
const QString kOnboardingGuide = QStringLiteral(
    "# Onboarding guide\n\n"
    "Welcome to **Kestrum Labs**! This guide walks you through your first week.\n\n"
    "## Day one\n\n"
    "- [x] Pick up your laptop and badge\n"
    "- [ ] Sign in to the workspace and set your profile picture\n"
    "- [ ] Read the *Leave policy 2026* and the *Security handbook*\n\n"
    "## Your first week\n\n"
    "| Day | What | With |\n"
    "|---|---|---|\n"
    "| Monday | Team introductions | Minji |\n"
    "| Wednesday | Product walk-through | Seo-yeon |\n"
    "| Friday | First demo | Everyone |\n\n"
    "> Tip: ask the assistant \"Where do I find the launch deck?\" and it points you to the file.\n\n"
    "```bash\n"
    "git clone git@code.kestrum-labs.example:app.git\n"
    "```\n");

// Serves both as the listed demo script and as the contents of any other .py file. Its limit fits
// the figures in budgetSheets(): Engineering's third quarter, 152000000, is the one quarter above
// 150000000. Changing either side can change that answer.
const QByteArray kBudgetScript =
    "\"\"\"Checks the 2026 budget workbook: every team stays within its quarter's limit.\"\"\"\n"
    "\n"
    "import csv\n"
    "from dataclasses import dataclass\n"
    "\n"
    "LIMIT_PER_QUARTER = 150_000_000  # won\n"
    "\n"
    "\n"
    "@dataclass\n"
    "class Line:\n"
    "    team: str\n"
    "    quarter: str\n"
    "    amount: int\n"
    "\n"
    "\n"
    "def over_budget(lines):\n"
    "    \"\"\"Gives the lines above the quarterly limit, largest first.\"\"\"\n"
    "    return sorted((line for line in lines if line.amount > LIMIT_PER_QUARTER),\n"
    "                  key=lambda line: line.amount, reverse=True)\n"
    "\n"
    "\n"
    "if __name__ == \"__main__\":\n"
    "    with open(\"budget.csv\", newline=\"\", encoding=\"utf-8\") as file:\n"
    "        lines = [Line(row[\"team\"], row[\"quarter\"], int(row[\"amount\"])) for row in csv.DictReader(file)]\n"
    "    for line in over_budget(lines):\n"
    "        print(f\"{line.team} {line.quarter}: {line.amount:,} won\")\n";

// Each row has five fields. The partner's row ends in a comma because its extension is empty;
// without that comma the row would be one field short of the header.
const QByteArray kContacts = "이름,팀,역할,이메일,내선\n"
                             "김민지,Product,Product lead,minji.kim@kestrum-labs.example,2101\n"
                             "Daniel Park,Engineering,Backend engineer,daniel.park@kestrum-labs.example,2204\n"
                             "이서연,Design,Product designer,seoyeon.lee@kestrum-labs.example,2310\n"
                             "Alex Morgan,Partners,Studio partner,alex.morgan@studio-haneul.example,\n"
                             "박지훈,People,HR manager,jihoon.park@kestrum-labs.example,2002\n";

QList<Sheet> budgetSheets()
{
    return {Sheet{QStringLiteral("예산"),
                  {{QStringLiteral("팀"), QStringLiteral("1분기"), QStringLiteral("2분기"), QStringLiteral("3분기"),
                    QStringLiteral("4분기"), QStringLiteral("합계")},
                   {QStringLiteral("Product"), QStringLiteral("82000000"), QStringLiteral("85000000"),
                    QStringLiteral("91000000"), QStringLiteral("94000000"), QStringLiteral("352000000")},
                   {QStringLiteral("Engineering"), QStringLiteral("140000000"), QStringLiteral("146000000"),
                    QStringLiteral("152000000"), QStringLiteral("149000000"), QStringLiteral("587000000")},
                   {QStringLiteral("디자인"), QStringLiteral("41000000"), QStringLiteral("39500000"),
                    QStringLiteral("44000000"), QStringLiteral("46500000"), QStringLiteral("171000000")},
                   {QStringLiteral("마케팅"), QStringLiteral("63000000"), QStringLiteral("78000000"),
                    QStringLiteral("120000000"), QStringLiteral("71000000"), QStringLiteral("332000000")},
                   {QStringLiteral("People"), QStringLiteral("25000000"), QStringLiteral("25000000"),
                    QStringLiteral("27000000"), QStringLiteral("27000000"), QStringLiteral("104000000")}}},
            Sheet{QStringLiteral("Notes"),
                  {{QStringLiteral("Note")},
                   {QStringLiteral("Figures are in won, before tax.")},
                   {QStringLiteral("Marketing's third quarter holds the launch campaign.")},
                   {QStringLiteral("Engineering includes the cloud bill.")}}}};
}

// The first slide is the cover: presentation() goes by position and gives index 0 the full-colour
// layout with no bullets.
QList<Slide> launchSlides()
{
    return {Slide{QStringLiteral("Kestrum 2.0 launch"),
                  {QStringLiteral("Product launch plan"), QStringLiteral("Kestrum Labs · March 2026")}},
            Slide{QStringLiteral("Why now"),
                  {QStringLiteral("Teams keep their knowledge in ten places"),
                   QStringLiteral("Answers with sources save an hour a day"),
                   QStringLiteral("Pilot teams asked for agents of their own")}},
            Slide{QStringLiteral("Timeline"),
                  {QStringLiteral("Beta to 200 pilot teams: November 3"),
                   QStringLiteral("Public launch: March 12"), QStringLiteral("First partner agents: April")}},
            Slide{QStringLiteral("Targets"),
                  {QStringLiteral("1,000 paying workspaces by June"), QStringLiteral("Weekly active rate above 60%"),
                   QStringLiteral("Support answers within 4 hours")}}};
}

// A Word 97-2003 document as far as its first bytes go: the compound-file
// signature and header, then the text. Enough for a reader to tell the old
// binary format from a DOCX package.
QByteArray legacyWordFile(const QString &title)
{
    // The length is passed explicitly, so the array holds exactly the eight signature bytes
    // without relying on a terminator.
    QByteArray header("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    // Adds 504 zero bytes after the eight of the signature, so the text starts at offset 512.
    header.append(QByteArray(512 - header.size(), '\0'));
    return header + title.toUtf8() + "\r\r" + documentText(title).toUtf8();
}

// The body for .txt files, for the README inside a .zip and for the message text of an .eml.
QByteArray textFile(const QString &title)
{
    return (title + QStringLiteral("\n\n") + QStringLiteral("Notes kept by the team. Last reviewed this month.\n"
                                                            "- Decisions are written down here.\n"
                                                            "- Open questions go to the next meeting.\n"))
        .toUtf8();
}

} // namespace

// Walks the sheets once and fills several lists side by side: the sheet entries of the workbook
// part, its relationships, the content types and the sheet parts themselves. They agree because
// all of them use the same one-based number. The fixed parts are made afterwards, and everything
// is zipped together at the end.
QByteArray workbook(const QList<Sheet> &sheets)
{
    const QByteArray sheetNs = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    QByteArray sheetList;
    QList<QPair<QByteArray, QByteArray>> workbookRels;
    QList<QPair<QByteArray, QByteArray>> types{
        {"/xl/workbook.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"},
        {"/xl/styles.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"}};
    QList<QPair<QByteArray, QByteArray>> entries;
    for (int index = 0; index < sheets.size(); ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        sheetList += "<sheet name=\"" + escaped(sheets[index].name) + "\" sheetId=\"" + number + "\" r:id=\"rId"
            + number + "\"/>";
        // Appended once per sheet and before anything else, so sheet N gets the id rIdN that its
        // sheet entry above refers to.
        workbookRels.append(Pair{"worksheet", "worksheets/sheet" + number + ".xml"});
        types.append(Pair{"/xl/worksheets/sheet" + number + ".xml",
                      "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"});
        QByteArray rows;
        // Starts at 1 so that a sheet without rows or cells still gets a valid column range, min 1
        // to max 1.
        int widest = 1;
        for (int r = 0; r < sheets[index].rows.size(); ++r) {
            const QStringList &cells = sheets[index].rows[r];
            widest = std::max(widest, int(cells.size()));
            const QByteArray rowNumber = QByteArray::number(r + 1);
            rows += "<row r=\"" + rowNumber + "\">";
            for (int c = 0; c < cells.size(); ++c) {
                const QByteArray ref = columnName(c) + rowNumber;
                // The numbers are positions in cellXfs below: 1 for the header row, 2 for the
                // columns after the first. The first column keeps the default look, as it holds
                // labels.
                const QByteArray style = r == 0 ? " s=\"1\"" : (c > 0 ? " s=\"2\"" : "");
                bool isNumber = false;
                // Called for its flag alone; the cell's own text is written out, so no digits are
                // lost on the way through a double.
                cells[c].toDouble(&isNumber);
                // Numeric cells below the header become real numbers: "82000000" in the second row
                // and second column is written as cell B2 and shown as 82,000,000. Header cells
                // stay text even if they look like numbers, say a year. Text is stored inline,
                // which saves a shared-strings part.
                if (isNumber && r > 0)
                    rows += "<c r=\"" + ref + "\"" + style + "><v>" + cells[c].toUtf8() + "</v></c>";
                else
                    rows += "<c r=\"" + ref + "\" t=\"inlineStr\"" + style + "><is><t>" + escaped(cells[c])
                        + "</t></is></c>";
            }
            rows += "</row>";
        }
        const QByteArray columns = "<cols><col min=\"1\" max=\"" + QByteArray::number(widest)
            + "\" width=\"16\" customWidth=\"1\"/></cols>";
        // The cols element must come before sheetData, since the worksheet schema fixes the order
        // of its children.
        entries.append(Pair{"xl/worksheets/sheet" + number + ".xml",
                        kXmlHeader + "<worksheet " + sheetNs + ">" + columns + "<sheetData>" + rows
                            + "</sheetData></worksheet>"});
    }
    // Must come after the sheets: in front of them it would take rId1 and move every sheet's id by
    // one.
    workbookRels.append(Pair{"styles", "styles.xml"});
    const QByteArray book = kXmlHeader + "<workbook " + sheetNs + " xmlns:r=\"" + kOfficeRel + "\"><sheets>"
        + sheetList + "</sheets></workbook>";
    // Cells refer to cellXfs by position, so new formats belong at the end. Position 0 is plain, 1
    // is bold on a solid fill, 2 uses the custom number format, whose id is 164 because lower ids
    // are reserved for built-in ones. The first two fills are the pair that spreadsheet programs
    // expect in those places, so the header's own fill comes third.
    const QByteArray styles = kXmlHeader + "<styleSheet " + sheetNs + ">"
        "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0\"/></numFmts>"
        "<fonts count=\"2\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font>"
        "<font><b/><sz val=\"11\"/><color rgb=\"FF1F2937\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"3\"><fill><patternFill patternType=\"none\"/></fill><fill><patternFill patternType=\"gray125\"/></fill>"
        "<fill><patternFill patternType=\"solid\"><fgColor rgb=\"FFDBEAFE\"/></patternFill></fill></fills>"
        "<borders count=\"1\"><border/></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"3\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/>"
        "<xf numFmtId=\"0\" fontId=\"1\" fillId=\"2\" borderId=\"0\" xfId=\"0\" applyFont=\"1\" applyFill=\"1\"/>"
        "<xf numFmtId=\"164\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\" applyNumberFormat=\"1\"/></cellXfs>"
        "</styleSheet>";
    // Names in the package have no leading slash. Relationship targets are relative to the part
    // that owns them, so the root points at xl/workbook.xml and the workbook at plain styles.xml.
    QList<QPair<QByteArray, QByteArray>> package{
        {"[Content_Types].xml", contentTypes(types)},
        {"_rels/.rels", relationships({{"officeDocument", "xl/workbook.xml"}})},
        {"xl/workbook.xml", book},
        {"xl/_rels/workbook.xml.rels", relationships(workbookRels)},
        {"xl/styles.xml", styles}};
    package.append(entries);
    return canvas_files::zip(package);
}

// Makes one part per slide out of rectangles at fixed positions, given in EMU, 914400 to the inch.
// Slide parts, content types, relationships and the slide id list grow in the same loop and share
// one number, as in workbook().
QByteArray presentation(const QList<Slide> &slides)
{
    const QByteArray ns = "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                          "xmlns:r=\"" + kOfficeRel + "\" "
                          "xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"";
    // An empty fill leaves the rectangle see-through, and empty paragraphs leave out the text
    // body, so one helper makes both coloured areas and text boxes. A text body needs at least one
    // paragraph, which is why it is dropped altogether when there are none. Ids must be unique
    // within a slide; 1 is taken by the shape tree itself.
    const auto shape = [](int id, const char *x, const char *y, const char *cx, const char *cy,
                          const QByteArray &fill, const QByteArray &paragraphs) {
        return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + QByteArray::number(id) + "\" name=\"Shape " + QByteArray::number(id)
            + "\"/><p:cNvSpPr/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"" + x + "\" y=\"" + y
            + "\"/><a:ext cx=\"" + cx + "\" cy=\"" + cy + "\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
            + fill + "</p:spPr>"
            + (paragraphs.isEmpty() ? QByteArray() : "<p:txBody><a:bodyPr/><a:lstStyle/>" + paragraphs + "</p:txBody>")
            + "</p:sp>";
    };
    // The size is in hundredths of a point, so 4400 means 44 points. The text is escaped here;
    // callers pass it raw.
    const auto paragraph = [](const QString &text, int size, bool bold, const char *colour) {
        return "<a:p><a:r><a:rPr lang=\"en-US\" sz=\"" + QByteArray::number(size) + "\"" + (bold ? " b=\"1\"" : "")
            + "><a:solidFill><a:srgbClr val=\"" + colour + "\"/></a:solidFill></a:rPr><a:t>" + escaped(text)
            + "</a:t></a:r></a:p>";
    };
    QList<QPair<QByteArray, QByteArray>> entries;
    QList<QPair<QByteArray, QByteArray>> types{
        {"/ppt/presentation.xml", "application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml"}};
    QList<QPair<QByteArray, QByteArray>> rels;
    QByteArray slideIds;
    for (int index = 0; index < slides.size(); ++index) {
        const QByteArray number = QByteArray::number(index + 1);
        const bool cover = index == 0;
        QByteArray points;
        // Bullets are typed as a character in front of the text, so no list formatting is needed.
        // Cover lines go without them and use a light colour that can be read on the dark band.
        for (const QString &point : slides[index].points)
            points += paragraph(cover ? point : QStringLiteral("\u2022 ") + point, cover ? 2400 : 2200, false,
                                cover ? "E0E7FF" : "1F2937");
        const QByteArray band = cover ? "<a:solidFill><a:srgbClr val=\"4338CA\"/></a:solidFill>"
                                      : "<a:solidFill><a:srgbClr val=\"EEF2FF\"/></a:solidFill>";
        // Shapes are painted in the order they are written, so the band comes first and the title
        // lies on top of it. On the cover the band is 6858000 high, the whole slide; elsewhere it
        // is a strip of 1300000. The text box of an inner slide ends at 700000 + 7000000 =
        // 7700000, left of the square that starts at 8300000.
        const QByteArray tree = shape(2, "0", "0", "12192000", cover ? "6858000" : "1300000", band, {})
            + shape(3, "700000", cover ? "2300000" : "300000", "10800000", "800000", {},
                    paragraph(slides[index].title, cover ? 4400 : 3200, true, cover ? "FFFFFF" : "1E1B4B"))
            + shape(4, "700000", cover ? "3400000" : "1700000", cover ? "10800000" : "7000000", "3800000", {}, points)
            + (cover ? QByteArray()
                     : shape(5, "8300000", "1900000", "3100000", "3100000",
                             "<a:solidFill><a:srgbClr val=\"6366F1\"/></a:solidFill>", {}));
        entries.append(Pair{"ppt/slides/slide" + number + ".xml",
                        kXmlHeader + "<p:sld " + ns + "><p:cSld><p:spTree><p:nvGrpSpPr><p:cNvPr id=\"1\" name=\"\"/>"
                            "<p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr/>" + tree
                            + "</p:spTree></p:cSld></p:sld>"});
        types.append(Pair{"/ppt/slides/slide" + number + ".xml",
                      "application/vnd.openxmlformats-officedocument.presentationml.slide+xml"});
        rels.append(Pair{"slide", "slides/slide" + number + ".xml"});
        // Slide ids start at 256, the lowest value the format allows. The r:id matches because the
        // slides are the sole entries in rels, in the same order.
        slideIds += "<p:sldId id=\"" + QByteArray::number(256 + index) + "\" r:id=\"rId" + number + "\"/>";
    }
    const QByteArray deck = kXmlHeader + "<p:presentation " + ns + "><p:sldIdLst>" + slideIds
        + "</p:sldIdLst><p:sldSz cx=\"12192000\" cy=\"6858000\"/><p:notesSz cx=\"6858000\" cy=\"9144000\"/>"
          "</p:presentation>";
    QList<QPair<QByteArray, QByteArray>> package{
        {"[Content_Types].xml", contentTypes(types)},
        {"_rels/.rels", relationships({{"officeDocument", "ppt/presentation.xml"}})},
        {"ppt/presentation.xml", deck},
        {"ppt/_rels/presentation.xml.rels", relationships(rels)}};
    package.append(entries);
    return canvas_files::zip(package);
}

// Draws the same plan for every name and varies just the colours. The result is PNG data whatever
// extension the caller's file has. The name is hashed as given, so with and without its extension
// it yields different colours.
QByteArray picture(const QString &name)
{
    QImage image(640, 400, QImage::Format_RGB32);
    image.fill(QColor(0xF8, 0xFA, 0xFC));
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // A floor plan of rooms in the name's colours.
        const std::array<QRect, 5> rooms{QRect(24, 24, 280, 170), QRect(320, 24, 296, 110), QRect(320, 150, 140, 226),
                                         QRect(476, 150, 140, 226), QRect(24, 210, 280, 166)};
        // Shifts the hue by 47 degrees from room to room: 0, 47, 94, 141 and 188, so neighbours
        // differ while all derive from one name.
        for (int i = 0; i < int(rooms.size()); ++i) {
            painter.setBrush(colourOf(name, i * 47));
            painter.drawRoundedRect(rooms[size_t(i)], 10, 10);
        }
        painter.setBrush(QColor(0x1F, 0x29, 0x37));
        // Six dots at x = 70, 110 and so on up to 270, all inside the first room. The white bar
        // drawn after them lies in the second.
        for (int i = 0; i < 6; ++i)
            painter.drawEllipse(QPoint(70 + i * 40, 110), 9, 9);
        painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
        painter.drawRoundedRect(QRect(360, 60, 216, 40), 8, 8);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format must be named: a buffer has no file extension from which Qt could tell it.
    image.save(&buffer, "PNG");
    return bytes;
}

namespace {

// Used for making the samples, for the format header and for cutting the sound into pieces in
// clip(); these must agree or the sound plays at the wrong speed.
constexpr int kChimeRate = 22050;

// The chime's 16-bit mono samples at kChimeRate.
QByteArray chimeSamples()
{
    // Three frequencies in hertz, played one after the other. Each lasts 12127 samples and the
    // last one twice as long, so it can fade out: 4 * 12127 = 48508 samples in all, about 2.2
    // seconds or 97016 bytes.
    constexpr std::array kNotes{523.25, 659.25, 783.99};
    constexpr double kNoteSeconds = 0.55;
    const int perNote = int(kChimeRate * kNoteSeconds);
    QByteArray samples;
    for (int note = 0; note < int(kNotes.size()); ++note) {
        for (int n = 0; n < perNote * (note == 2 ? 2 : 1); ++n) {
            const double t = double(n) / kChimeRate;
            // Time starts again at zero for each note. The volume climbs over the first 1/80
            // second, as a sudden start would click, while the exponential lets it fade.
            const double envelope = std::min(1.0, t * 80) * std::exp(-3.5 * t);
            // The main tone plus a quieter one an octave above it. The weights add up to 0.8, so a
            // sample stays within 0.8 * 20000 = 16000 and cannot overflow 16 bits.
            const double value = envelope * (0.6 * std::sin(2 * M_PI * kNotes[size_t(note)] * t)
                                             + 0.2 * std::sin(4 * M_PI * kNotes[size_t(note)] * t));
            // Goes through qint16 first so that negative samples keep their two's complement bits
            // when passed on as unsigned.
            put16(samples, quint16(qint16(std::lround(value * 20000))));
        }
    }
    return samples;
}

// The chime's format: PCM, mono, 16 bits at kChimeRate.
QByteArray chimeFormat()
{
    // These sixteen bytes are enough for a WAV file's format chunk; clip() adds two more for its
    // sound stream.
    QByteArray format;
    put16(format, 1); // PCM
    put16(format, 1); // mono
    put32(format, kChimeRate);
    // Bytes per second: 22050 samples of two bytes each make 44100. The next two fields repeat
    // that layout as two bytes per block and 16 bits per sample, so all three change together.
    put32(format, kChimeRate * 2);
    put16(format, 2);
    put16(format, 16);
    return format;
}

} // namespace

// The format chunk must come before the data, since a reader needs it to make sense of the
// samples. The outer size counts the letters WAVE as well.
QByteArray chime()
{
    return chunk("RIFF", QByteArray("WAVE") + chunk("fmt ", chimeFormat()) + chunk("data", chimeSamples()));
}

// Builds an uncompressed AVI from the inside out. The loop makes the frame data and the index
// together, then come the headers, whose values follow from the constants, and the last line joins
// them in file order. With sound, a second stream is added and its pieces sit between the frames.
QByteArray clip(ClipSound sound)
{
    // Six seconds at four frames a second: long enough for its time to
    // move. The frames are 32-bit (blue, green, red, then an opaque fourth
    // byte), which players show as they are; 24-bit frames are converted by
    // some players, not by others.
    constexpr int kWidth = 160;
    constexpr int kHeight = 96;
    constexpr int kFps = 4;
    constexpr int kFrames = 24;
    // 160 * 96 * 4 = 61440 bytes a frame. A row takes 640 bytes, already a multiple of four, so
    // the bitmap rows need no padding.
    constexpr int kFrameSize = kWidth * kHeight * 4;
    const std::array<QColor, 6> bands{QColor(0x43, 0x38, 0xCA), QColor(0x63, 0x66, 0xF1), QColor(0x22, 0xC5, 0x5E),
                                      QColor(0xF5, 0x9E, 0x0B), QColor(0xEF, 0x44, 0x44), QColor(0x0E, 0xA5, 0xE9)};
    // With the chime: its samples from the start, silence after them, a
    // piece of a quarter of a second beside each frame.
    const bool withChime = sound == ClipSound::Chime;
    QByteArray samples = withChime ? chimeSamples() : QByteArray();
    // 22050 * 24 / 4 = 132300 samples, exactly the six seconds of the picture.
    const int sampleCount = kChimeRate * kFrames / kFps;
    // Two bytes per sample make 264600 bytes, so 167584 zero bytes follow the 97016 of the chime.
    // The max() keeps the count from going negative if the chime were ever longer than the clip;
    // the loop would then use just its beginning.
    if (withChime)
        samples.append(QByteArray(std::max(0, 2 * sampleCount - int(samples.size())), '\0'));
    // Starts with the list's type letters because the index counts its offsets from there: the
    // first frame is at offset 4.
    QByteArray movi("movi");
    QByteArray index;
    for (int frame = 0; frame < kFrames; ++frame) {
        QByteArray pixels;
        pixels.reserve(kFrameSize);
        // The white bar moves right with time: x = 0 for the first frame, 6 for the second, 153
        // for the last.
        const int bar = frame * kWidth / kFrames;
        // The height in the bitmap header is positive, which in this format means that the lowest
        // row is stored first. Going top-down would show the picture upside down.
        for (int row = kHeight - 1; row >= 0; --row) { // bottom-up
            for (int x = 0; x < kWidth; ++x) {
                // Splits the width into six bands: x = 26 gives 156 / 160 = 0, x = 27 gives 162 /
                // 160 = 1, and x = 159 gives 5, the last valid position.
                QColor colour = bands[size_t(x * int(bands.size()) / kWidth)];
                if (std::abs(x - bar) < 6)
                    colour = Qt::white;
                else if (row > kHeight * 3 / 4)
                    colour = colour.darker(160);
                pixels += char(colour.blue());
                pixels += char(colour.green());
                pixels += char(colour.red());
                pixels += char(0xFF);
            }
        }
        // The digits in a chunk's name are its stream number, here 00 for the picture. They follow
        // the order in which the streams are listed in the header.
        index += "00db";
        put32(index, 0x10); // a key frame
        // Taken before the chunk is appended, so it points at the chunk's start. The size after it
        // is that of the data alone, without the eight bytes of id and length.
        put32(index, quint32(movi.size()));
        put32(index, kFrameSize);
        movi += chunk("00db", pixels);
        if (withChime) {
            // The division comes before the doubling, so a cut falls between whole samples. 22050
            // / 4 is not whole: the first piece ends at sample 5512 and the second at 11025,
            // giving 11024 and 11026 bytes. Each piece starts where the one before it ended, so
            // nothing is lost, and the last ends at 264600.
            const int from = 2 * (kChimeRate * frame / kFps);
            const int to = 2 * (kChimeRate * (frame + 1) / kFps);
            index += "01wb";
            put32(index, 0x10);
            put32(index, quint32(movi.size()));
            put32(index, quint32(to - from));
            movi += chunk("01wb", samples.mid(from, to - from));
        }
    }

    // The main AVI header, read by position: the order and width of the fields must stay as they
    // are. It opens with the time per frame in microseconds, 1000000 / 4 = 250000, and the bytes
    // of picture data per second.
    QByteArray main;
    put32(main, 1000000 / kFps);
    put32(main, kFrameSize * kFps);
    put32(main, 0);
    put32(main, 0x10); // has an index
    put32(main, kFrames);
    put32(main, 0);
    // Must match the number of stream lists appended below.
    put32(main, withChime ? 2 : 1);
    put32(main, kFrameSize);
    put32(main, kWidth);
    put32(main, kHeight);
    for (int i = 0; i < 4; ++i)
        put32(main, 0);

    // The stream header for the picture. Its type and handler are four letters each, so the blank
    // after DIB counts.
    QByteArray stream("vidsDIB ");
    put32(stream, 0);
    put16(stream, 0);
    put16(stream, 0);
    put32(stream, 0);
    // Scale and rate: the rate divided by the scale is the number of frames a second, 4 / 1. The
    // length further down is counted in the same unit, so it is the number of frames.
    put32(stream, 1);
    put32(stream, kFps);
    put32(stream, 0);
    put32(stream, kFrames);
    put32(stream, kFrameSize);
    put32(stream, 0xFFFFFFFF);
    put32(stream, 0);
    // The frame's rectangle as left, top, right and bottom, each in 16 bits, unlike the fields
    // before it.
    put16(stream, 0);
    put16(stream, 0);
    put16(stream, kWidth);
    put16(stream, kHeight);

    QByteArray bitmap;
    // The size of this bitmap header itself, which the fields down to the four zeros add up to.
    put32(bitmap, 40);
    put32(bitmap, kWidth);
    put32(bitmap, kHeight);
    put16(bitmap, 1);
    put16(bitmap, 32);
    put32(bitmap, 0); // uncompressed
    put32(bitmap, kFrameSize);
    for (int i = 0; i < 4; ++i)
        put32(bitmap, 0);

    // The picture must be the first stream, as its chunks are named 00; the sound is appended
    // second to match 01.
    QByteArray streams = list("strl", chunk("strh", stream) + chunk("strf", bitmap));
    if (withChime) {
        // The same layout as the picture's stream header, but counted in samples. The rate over
        // the scale is 44100 / 2 = 22050 samples a second, and the length is the padded count, so
        // both streams last six seconds.
        QByteArray audio("auds");
        put32(audio, 0); // no handler
        put32(audio, 0);
        put16(audio, 0);
        put16(audio, 0);
        put32(audio, 0);
        put32(audio, 2); // a block of one sample
        put32(audio, kChimeRate * 2);
        put32(audio, 0);
        put32(audio, quint32(sampleCount));
        put32(audio, kChimeRate);
        put32(audio, 0xFFFFFFFF);
        put32(audio, 2);
        for (int i = 0; i < 4; ++i)
            put16(audio, 0);
        // Reuses the WAV format, so the stream describes the same samples that chimeSamples()
        // makes.
        QByteArray format = chimeFormat();
        put16(format, 0); // no extra bytes
        streams += list("strl", chunk("strh", audio) + chunk("strf", format));
    }
    const QByteArray header = list("hdrl", chunk("avih", main) + streams);
    // Uses chunk() and not list() because movi already begins with its type letters; list() would
    // write them twice and the index offsets would no longer fit. The index comes last, after the
    // data it describes.
    return chunk("RIFF", QByteArray("AVI ") + header + chunk("LIST", movi) + chunk("idx1", index));
}

namespace {

// Chooses by the lower-cased extension of the file name, while the title goes into the text. An
// unknown extension gives an empty array, which the loops in addDemoFiles take to mean that there
// is nothing to store.
QByteArray makeFileFor(const QString &fileName, const QString &title)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"pdf")
        return canvas_files::pdf(title, documentText(title));
    if (extension == u"docx")
        return canvas_files::docx(title, documentText(title));
    if (extension == u"doc")
        return legacyWordFile(title);
    // Both spreadsheet extensions get the same zipped XML package, and so do both presentation
    // extensions below; only .doc has a builder for its older form.
    if (extension == u"xlsx" || extension == u"xls")
        return workbook({Sheet{QStringLiteral("Sheet1"),
                               {{QStringLiteral("Item"), QStringLiteral("Owner"), QStringLiteral("Amount")},
                                {title, QStringLiteral("Minji"), QStringLiteral("1200000")},
                                {QStringLiteral("Review"), QStringLiteral("Alex"), QStringLiteral("350000")}}}});
    if (extension == u"pptx" || extension == u"ppt")
        return presentation({Slide{title, {QStringLiteral("Kestrum Labs")}},
                             Slide{QStringLiteral("Highlights"),
                                   {QStringLiteral("What changed"), QStringLiteral("What comes next")}}});
    // Passes the file name, not the title, so two pictures with the same title still differ in
    // colour.
    if (extension == u"png" || extension == u"jpg" || extension == u"jpeg" || extension == u"gif"
        || extension == u"webp")
        return picture(fileName);
    // The clip and the chime play whatever their names say: the player reads
    // the kind of a file from its first bytes.
    if (extension == u"mp4" || extension == u"mov" || extension == u"avi" || extension == u"wmv") {
        // The clip depends on neither name nor title, so one copy serves all such files. A static
        // local is made on first use, and C++ guards that step between threads. The chime below
        // works the same way.
        static const QByteArray once = clip();
        return once;
    }
    if (extension == u"mp3" || extension == u"wav" || extension == u"m4a" || extension == u"aac"
        || extension == u"flac") {
        static const QByteArray once = chime();
        return once;
    }
    // Names without an extension are treated as Markdown too, so they get contents and not the
    // empty result at the end.
    if (extension == u"md" || extension.isEmpty())
        return (QStringLiteral("# ") + title + QStringLiteral("\n\n") + documentText(title)).toUtf8();
    // Commas in the title become blanks, because the field is not quoted and a comma would push
    // the owner into the wrong column.
    if (extension == u"csv")
        return "item,owner,status\n" + title.toUtf8().replace(',', ' ') + ",Minji,open\nReview,Alex,done\n";
    if (extension == u"py")
        return kBudgetScript;
    if (extension == u"txt")
        return textFile(title);
    if (extension == u"zip")
        return canvas_files::zip({{"README.txt", textFile(title)}});
    // Header lines end in CRLF, and the empty line after the last one is what separates them from
    // the message text.
    if (extension == u"eml")
        return "From: Minji Kim <minji.kim@kestrum-labs.example>\r\nTo: team@kestrum-labs.example\r\nSubject: "
            + title.toUtf8() + "\r\nContent-Type: text/plain; charset=utf-8\r\n\r\n" + textFile(title);
    return {};
}

} // namespace

// A file's bytes depend on its name and title alone, and making them (an
// Office package, a PDF, a picture) costs more than every other part of
// setting up a drive: each is made once per process.
QByteArray fileFor(const QString &fileName, const QString &title)
{
    // Guards the map below, which all threads share. Entries are not removed, so memory grows with
    // the number of different names and titles.
    static QMutex lock;
    static QHash<QString, QByteArray> made;
    // The zero character keeps the two parts apart; without it "ab" with "c" and "a" with "bc"
    // would share an entry.
    const QString key = fileName + QChar(0) + title;
    {
        const QMutexLocker locked(&lock);
        const auto found = made.constFind(key);
        if (found != made.cend())
            return *found;
    }
    // Made without holding the lock, so a slow file doesn't keep other threads from reading the
    // map. Two threads may then make the same file at once; that costs time but does no harm, as
    // the later insert replaces equal bytes. The first locker has ended with its block, so locking
    // again here cannot deadlock.
    const QByteArray bytes = makeFileFor(fileName, title);
    const QMutexLocker locked(&lock);
    made.insert(key, bytes);
    return bytes;
}

// The order of steps matters. The named demo files are stored first, so the later loop over the
// whole drive finds their objects and does not put generic contents in their place.
void addDemoFiles(Server &server)
{
    constexpr const char *kWorkspace = "org_01HX40A1KL";
    constexpr const char *kOwner = "usr_01HX3K9M2A";
    constexpr const char *kFolder = "fd-demo";
    // A reference to the server's own list, so push_back changes the drive directly.
    Json &items = drive::items(server);
    const std::string stamp = account::nowText();
    const Json owner = drive::ownerJson(server, kOwner);
    // The fields that the folder and the files have in common. Callers add the rest with update(),
    // which would also replace a field of the same name.
    const auto entry = [&](const std::string &id, const std::string &name, const char *mimeType) {
        return Json{{"id", id},
                    {"orgId", kWorkspace},
                    {"originalFilename", name},
                    {"mimeType", mimeType},
                    {"createdAt", stamp},
                    {"updatedAt", stamp},
                    {"createdBy", kOwner},
                    {"ownerId", kOwner},
                    {"sourceCreatedAt", stamp},
                    {"owner", owner},
                    {"tags", Json::array()},
                    {"isKnowledgeShared", false},
                    {"canDelete", true}};
    };
    Json folder = entry(kFolder, "Team library", "folder");
    // The folder carries its own folderId, and the files below use the same value to be placed in
    // it. Its empty storagePath marks it as having no contents to store.
    folder.update(Json{{"folderId", kFolder}, {"parentId", nullptr}, {"fileSize", nullptr}, {"storagePath", ""}, {"status", ""},
                       {"sourceType", "folder"}, {"documentId", ""}, {"ragFlag", false}});
    items.push_back(folder);

    struct DemoFile {
        const char *name;
        const char *mimeType;
        QByteArray bytes;
    };
    // Made on the first call and kept, so further servers reuse the bytes. The position in this
    // list decides a file's id and storage path: an entry put in the middle would renumber those
    // after it. section() drops the policy's heading and the blank line, since the title is passed
    // beside it.
    static const QList<DemoFile> files{
        {"Leave policy 2026.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
         canvas_files::docx(QStringLiteral("Leave policy 2026"), kLeavePolicy.section(u'\n', 2))},
        {"2026 예산안.xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
         workbook(budgetSheets())},
        {"Product launch deck.pptx", "application/vnd.openxmlformats-officedocument.presentationml.presentation",
         presentation(launchSlides())},
        {"Security handbook.pdf", "application/pdf",
         canvas_files::pdf(QStringLiteral("Security handbook"), kSecurityHandbook)},
        {"Office floor plan.png", "image/png", picture(QStringLiteral("Office floor plan"))},
        {"Welcome chime.wav", "audio/wav", chime()},
        {"Launch teaser.avi", "video/x-msvideo", clip(ClipSound::Chime)},
        {"budget_check.py", "text/x-python", kBudgetScript},
        {"Onboarding guide.md", "text/markdown", kOnboardingGuide.toUtf8()},
        {"팀 연락처.csv", "text/csv", kContacts},
        {"Minutes 2019.doc", "application/msword", legacyWordFile(QStringLiteral("Minutes 2019"))},
    };
    int number = 0;
    for (const DemoFile &file : files) {
        ++number;
        // Pads to two digits: the first file is kn-demo-01, the eleventh kn-demo-11.
        const std::string id = (number < 10 ? "kn-demo-0" : "kn-demo-") + std::to_string(number);
        const std::string path = std::string(kWorkspace) + "/knowledge/" + id;
        Json item = entry(id, file.name, file.mimeType);
        // The size is measured from the bytes that are stored below, so the two agree.
        item.update(Json{{"folderId", kFolder}, {"fileSize", qint64(file.bytes.size())}, {"storagePath", path},
                         {"status", "active"}, {"sourceType", "upload"}, {"documentId", "doc-" + id},
                         {"ragFlag", true}});
        items.push_back(item);
        server.storage().store(QString::fromStdString(path), file.bytes, file.mimeType);
    }

    // Every other file of every drive gets contents of its kind.
    for (const Json &item : items) {
        // Folders, items without a path and paths whose object already has a size are passed over,
        // so existing contents stay untouched.
        const QString path = QString::fromStdString(item.value("storagePath", ""));
        if (drive::isFolder(item) || path.isEmpty() || server.storage().objectSize(path))
            continue;
        const QString name = QString::fromStdString(item.value("originalFilename", ""));
        // Empty bytes mean that makeFileFor doesn't know the extension; such an item stays in the
        // list but gets no object.
        const QByteArray bytes = fileFor(name, titleOf(name));
        if (!bytes.isEmpty())
            server.storage().store(path, bytes, QByteArray::fromStdString(item.value("mimeType", "")));
    }

    // So do the stored documents that answers cite.
    const auto textOf = [](const Json &document, const char *key) {
        // A missing key and a value that isn't a string both read as an empty string, so a null
        // field counts as absent and does not throw.
        const auto found = document.find(key);
        return found != document.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
    };
    const Json &documents = server.data()[QStringLiteral("document")]["documents"];
    // Anything but an array is treated as an empty list. The conditional yields a temporary that
    // the loop keeps alive, so it runs over a copy of the documents.
    for (const Json &document : documents.is_array() ? documents : Json::array()) {
        const QString path = textOf(document, "storagePath");
        if (path.isEmpty() || server.storage().objectSize(path))
            continue;
        // Titled by the stored name: the made files write Latin letters only.
        const QString stored = textOf(document, "name");
        const QString name = textOf(document, "originalFilename");
        // The kind of file comes from the original file name, the title from the stored name, or
        // from the original one if that is empty.
        const QByteArray bytes = fileFor(name, titleOf(stored.isEmpty() ? name : stored));
        if (!bytes.isEmpty())
            server.storage().store(path, bytes, textOf(document, "mimeType").toUtf8());
    }

    // And the files the scripted answers export.
    server.storage().store(QStringLiteral("exports/sales.xlsx"),
                           fileFor(QStringLiteral("sales.xlsx"), QString::fromUtf8("2025 매출 요약")),
                           "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    // Like the export before it, this is stored under a fixed path on every call, without asking
    // whether an object is there.
    server.storage().store(QStringLiteral("exports/review.pptx"),
                           fileFor(QStringLiteral("review.pptx"), QStringLiteral("Quarterly review")),
                           "application/vnd.openxmlformats-officedocument.presentationml.presentation");
}

// Lists items that belong to one user and are shared with another. The reader is the user who owns
// the files of addDemoFiles, so that account has both its own items and shared ones.
void addDemoSharedItems(Server &server)
{
    constexpr const char *kWorkspace = "org_01HX40A1KL";
    constexpr const char *kOwner = "usr_01HX3KA7QF";
    constexpr const char *kReader = "usr_01HX3K9M2A";
    Json &items = drive::items(server);
    const std::string stamp = account::nowText();
    const Json owner = drive::ownerJson(server, kOwner);
    struct Shared {
        const char *id;
        const char *name;
        const char *mimeType;
        const char *role; // the reader's
    };
    // The role is the one granted to the reader; the owner's own permission is added in the loop.
    // Ids are written out here, so the order of entries can change freely.
    static const QList<Shared> shared{
        {"kn-shared-01", "Hiring plan 2026.docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document", "editor"},
        {"kn-shared-02", "Vendor contacts.csv", "text/csv", "editor"},
        {"kn-shared-03", "Sprint review notes.md", "text/markdown", "editor"},
        {"kn-shared-04", "Design reviews", "folder", "editor"},
        {"kn-shared-05", "Board deck Q4.pdf", "application/pdf", "viewer"},
    };
    for (const Shared &entry : shared) {
        // The type "folder" decides most of the fields below: a folder has no path, size or
        // document id, but gets a folderId made from its id, such as fd-kn-shared-04. A file has a
        // null folderId, so it belongs to no folder.
        const bool folder = std::string(entry.mimeType) == "folder";
        const std::string id = entry.id;
        const std::string path = folder ? std::string() : std::string(kWorkspace) + "/knowledge/" + id;
        Json item{{"id", id},
                  {"orgId", kWorkspace},
                  {"folderId", folder ? Json("fd-" + id) : Json()},
                  {"parentId", nullptr},
                  {"originalFilename", entry.name},
                  {"mimeType", entry.mimeType},
                  {"fileSize", folder ? Json() : Json(qint64(48000))},
                  {"storagePath", path},
                  {"status", folder ? "" : "active"},
                  {"createdAt", stamp},
                  {"updatedAt", stamp},
                  {"createdBy", kOwner},
                  {"ownerId", kOwner},
                  {"sourceType", folder ? "folder" : "upload"},
                  {"sourceCreatedAt", stamp},
                  {"documentId", folder ? std::string() : "doc-" + id},
                  {"owner", owner},
                  {"tags", Json::array()},
                  {"isKnowledgeShared", true},
                  {"canDelete", true},
                  {"ragFlag", !folder}};
        // A reference into item, so both permissions must be added before item is moved into the
        // list at the end of the loop.
        Json &permissions = drive::permissionsOf(item);
        permissions.push_back(drive::permission(server, "owner", "user", kOwner));
        permissions.push_back(drive::permission(server, entry.role, "user", kReader));
        // The contents are stored right here, so these files have them whether this runs before or
        // after addDemoFiles, whose loop passes over paths that are already filled.
        if (!folder) {
            const QString name = QString::fromUtf8(entry.name);
            server.storage().store(QString::fromStdString(path), fileFor(name, titleOf(name)), entry.mimeType);
        }
        items.push_back(std::move(item));
    }
}

} // namespace kestrum::standin::demo_files
