#include "fuzz_targets.h"

#include "services/file_preview/office/office_error.h"
#include "services/file_preview/office/office_xml.h"
#include "services/file_preview/xlsx/worksheet_stream.h"

#include <algorithm>

namespace kestrum::fuzz {

namespace {

// What a part reads as, as one text: the worksheet's events and both kinds
// of shared strings, or the kind of error.
QString outcome(const QByteArray &utf8, xlsx::XmlTokenizer tokenizer)
{
    QString out;
    try {
        xlsx::WorksheetEvents events;
        events.rowStart = [&](const QString &r, const QString &ht) { out += QStringLiteral("<row|") + r + u'|' + ht + u'\n'; };
        events.rowEnd = [&] { out += u">row\n"; };
        events.cell = [&](const xlsx::RawCell &c) {
            out += QStringLiteral("c|") + QString::number(c.hasRef) + c.ref + u'|' + QString::number(c.hasStyle) + c.style + u'|' + c.type + u'|'
                + QString::number(c.hasValue) + c.value + u'|' + QString::number(c.hasFormula) + c.formula + u'|'
                + QString::number(c.hasInline) + c.inlineText
                + (c.formulaShared || !c.formulaIndex.isEmpty() ? QStringLiteral("|si ") + QString::number(c.formulaShared) + c.formulaIndex : QString())
                + u'\n';
        };
        events.mergeCell = [&](const QString &ref) { out += QStringLiteral("m|") + ref + u'\n'; };
        events.column = [&](const QString &min, const QString &max, const QString &width) {
            out += QStringLiteral("col|") + min + u'|' + max + u'|' + width + u'\n';
        };
        xlsx::scanWorksheet(utf8, events, tokenizer);
        out += xlsx::readSharedStrings(utf8, false, tokenizer).join(u'\x1f') + u'\n';
        out += xlsx::readSharedStrings(utf8, true, tokenizer).join(u'\x1f');
        return out;
    } catch (const office::OfficeError &error) {
        return QStringLiteral("error ") + QString::number(int(error.kind()));
    }
}

} // namespace

// One part through our tokenizer and through QXmlStreamReader: what the
// latter reads, ours reads the same, and what goes past a cap there goes
// past it here. A part the latter finds malformed ours may read (its rules
// for characters in names are looser) or refuse as malformed or, nested
// deeper than the cap before the fault that ours lets pass, as too deep.
// Ours refuses control characters in names, text and attribute values.
void worksheetXml(QByteArrayView input)
{
    QByteArray utf8;
    try {
        utf8 = office::utf8Part(input.toByteArray(), true);
    } catch (const office::OfficeError &) {
        return;
    }
    const QString ours = outcome(utf8, xlsx::XmlTokenizer::Bytes);
    // QXmlStreamReader takes a NUL for the end of what it was given and may
    // read on past it; XML has no NUL, and ours refuses one in markup and text.
    if (utf8.contains('\0'))
        return;
    const QString qt = outcome(utf8, xlsx::XmlTokenizer::QtReader);
    if (ours == qt)
        return;
    const QString malformed = QStringLiteral("error ") + QString::number(int(office::OfficeError::Kind::Xml));
    // XML has no control characters but tab and line ends; QXmlStreamReader
    // lets some through in attribute names.
    const bool controlCharacter = std::any_of(utf8.cbegin(), utf8.cend(), [](char c) {
        return uchar(c) < 0x20 && c != '\t' && c != '\n' && c != '\r';
    });
    check(qt == malformed || (ours == malformed && controlCharacter),
          "the tokenizer reads differently:\n" + ours.toStdString() + "\n-- QXmlStreamReader:\n" + qt.toStdString());
}

} // namespace kestrum::fuzz
