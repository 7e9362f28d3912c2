/*
 * Upper-cases the first character of a text and lower-cases all the rest, so "hELLO World" gives
 * "Hello world".
 */
#include "models/remote/string_upcase.h"

namespace kestrum::models {

QString upperFirstLetter(const QString &text)
{
    if (text.isEmpty())
        return text;
    // A character outside the 16-bit range takes two QChars, which must be upper-cased together.
    // The size test comes first because at(1) needs a second element.
    const bool pair = text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate();
    const qsizetype first = pair ? 2 : 1;
    return text.left(first).toUpper() + text.mid(first).toLower();
}

} // namespace kestrum::models
