#include "services/file_preview/xlsx/worksheet_stream.h"

#include "services/file_preview/office/office_xml.h"

namespace kestrum::xlsx {

namespace {

// The text of every `t` element inside the current element.
QString textOfAllT(office::XmlStream &xml)
{
    QString text;
    const int depth = xml.depth();
    while (xml.next()) {
        if (xml.isStart()) {
            if (xml.name() == u"t")
                text += xml.readText();
        } else if (xml.depth() == depth) {
            break;
        }
    }
    return text;
}

RawCell readCell(office::XmlStream &xml)
{
    RawCell cell;
    cell.hasRef = xml.hasAttribute(u"r");
    cell.ref = xml.attribute(u"r").toString();
    cell.hasStyle = xml.hasAttribute(u"s");
    cell.style = xml.attribute(u"s").toString();
    cell.type = xml.attribute(u"t").toString();
    const int depth = xml.depth();
    while (xml.next()) {
        if (!xml.isStart()) {
            if (xml.depth() == depth)
                break;
            continue;
        }
        if (xml.depth() != depth + 1)
            continue;
        const QStringView name = xml.name();
        if (name == u"v" && !cell.hasValue) {
            cell.hasValue = true;
            cell.value = xml.readText();
        } else if (name == u"f" && !cell.hasFormula) {
            cell.hasFormula = true;
            cell.formula = xml.readText();
        } else if (name == u"is" && !cell.hasInline) {
            cell.hasInline = true;
            cell.inlineText = textOfAllT(xml);
        }
    }
    return cell;
}

} // namespace

void scanWorksheet(const QByteArray &utf8, const WorksheetEvents &events)
{
    office::XmlStream xml(utf8);
    int rowDepth = -1;
    while (xml.next()) {
        if (!xml.isStart()) {
            if (xml.depth() == rowDepth) {
                rowDepth = -1;
                if (events.rowEnd)
                    events.rowEnd();
            }
            continue;
        }
        const QStringView name = xml.name();
        if (rowDepth >= 0) {
            if (name == u"c") {
                const RawCell cell = readCell(xml);
                if (events.cell)
                    events.cell(cell);
            }
            continue;
        }
        if (name == u"row") {
            rowDepth = xml.depth();
            if (events.rowStart)
                events.rowStart(xml.attribute(u"r").toString(), xml.attribute(u"ht").toString());
        } else if (name == u"mergeCell") {
            if (events.mergeCell && xml.hasAttribute(u"ref"))
                events.mergeCell(xml.attribute(u"ref").toString());
        } else if (name == u"col") {
            if (events.column)
                events.column(xml.attribute(u"min").toString(), xml.attribute(u"max").toString(),
                              xml.attribute(u"width").toString());
        }
    }
}

QStringList readSharedStrings(const QByteArray &utf8, bool everyText)
{
    QStringList strings;
    office::XmlStream xml(utf8);
    while (xml.next()) {
        if (!xml.isStart() || xml.name() != u"si")
            continue;
        if (everyText) {
            strings.append(textOfAllT(xml));
            continue;
        }
        QString direct;
        QString runs;
        bool inRun = false;
        const int depth = xml.depth();
        while (xml.next()) {
            if (!xml.isStart()) {
                if (xml.depth() == depth)
                    break;
                continue;
            }
            const QStringView name = xml.name();
            if (xml.depth() == depth + 1) {
                inRun = name == u"r";
                if (name == u"t")
                    direct += xml.readText();
            } else if (xml.depth() == depth + 2 && inRun && name == u"t") {
                runs += xml.readText();
            }
        }
        const QString value = direct + runs;
        strings.append(value);
    }
    return strings;
}

} // namespace kestrum::xlsx
