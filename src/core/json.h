#pragma once

// The JSON entry point of every service record. nlohmann's ordered_json keeps
// the key order of an answer, tells 12 from 12.0 and holds int64 exactly.
// The shared reading and writing rules of the records live beside this file.

#include "core/json_fwd.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kestrum::json {

// How deeply arrays and objects may nest in a parsed text. Copying, comparing
// and writing a value recurse once per level, so a deeper text (from a
// faulty or hostile service) is refused as malformed instead of exhausting
// the stack later.
inline constexpr int kMaxNestingDepth = 512;

// Parses a body text; throws DecodeError when it is not JSON or nests deeper
// than kMaxNestingDepth.
Json parse(const QByteArray &body);
Json parse(const QString &body);
// Throws the DecodeError of parse() when the text nests deeper than
// kMaxNestingDepth.
void checkNesting(QByteArrayView body);

// Compact JSON text of a value, as bytes ready for a request body.
QByteArray dump(const Json &value);

// The text of a JSON string. A byte-order mark at its start is part of the
// value and stays (QString::fromUtf8 would drop it).
QString textWithLeadingMarks(std::string_view text);
inline QString toQString(std::string_view text)
{
    if (text.size() >= 3 && text[0] == '\xEF' && text[1] == '\xBB' && text[2] == '\xBF')
        return textWithLeadingMarks(text);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Appends the text of a JSON string to `out`, as toQString reads it, without
// a QString of its own in between.
void appendText(QString &out, std::string_view text);

inline std::string toStd(const QString &text)
{
    return text.toStdString();
}

// A JSON array of the texts, in their order.
Json stringArray(const QStringList &values);

} // namespace kestrum::json
