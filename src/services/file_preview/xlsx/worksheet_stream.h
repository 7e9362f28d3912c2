#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

namespace kestrum::xlsx {

// One `c` element of a worksheet as written: its attributes and the texts of
// its first `v`, `f` and `is` children (for `is`, every `t` inside it), and
// whether the formula is shared (`t="shared"`) and under which index (`si`).
struct RawCell {
    bool hasRef = false;
    QString ref;
    bool hasStyle = false;
    QString style;
    QString type;
    bool hasValue = false;
    QString value;
    bool hasFormula = false;
    QString formula;
    bool formulaShared = false;
    QString formulaIndex;
    bool hasInline = false;
    QString inlineText;
};

// What a worksheet holds, in document order. Any callback may be empty.
struct WorksheetEvents {
    // A `row` element starts: its `r` and `ht` attributes.
    std::function<void(const QString &r, const QString &ht)> rowStart;
    std::function<void(const RawCell &)> cell;
    std::function<void()> rowEnd;
    // The `ref` of a `mergeCell` element that has one.
    std::function<void(const QString &ref)> mergeCell;
    // A `col` element's `min`, `max` and `width` (empty when absent).
    std::function<void(const QString &min, const QString &max, const QString &width)> column;
};

// What splits a part into elements. `Bytes`: our own tokenizer over the
// UTF-8 bytes, the one the readers use (it covers what worksheets and shared
// strings are written with: elements, attributes, text, character and the
// five predefined entity references, CDATA, comments, processing
// instructions). `QtReader`: office::XmlStream over QXmlStreamReader, which
// the tests and the fuzz target hold the tokenizer to. Both refuse a
// document type declaration and any other entity and cap the nesting.
enum class XmlTokenizer { Bytes, QtReader };

// Reads a worksheet part (well-formed UTF-8) as a stream, without a tree: memory stays
// with what the callbacks keep. Names are matched by local name. Throws
// office::OfficeError (Xml, Limit) for a malformed part; callbacks may have
// run by then.
void scanWorksheet(const QByteArray &utf8, const WorksheetEvents &events, XmlTokenizer tokenizer = XmlTokenizer::Bytes);

// The shared strings, one per `si` element. `everyText`: the text of every
// `t` inside the `si`; otherwise the `t` children of the `si` followed by
// the `t` children of its `r` children (no phonetic runs).
QStringList readSharedStrings(const QByteArray &utf8, bool everyText, XmlTokenizer tokenizer = XmlTokenizer::Bytes);

} // namespace kestrum::xlsx
