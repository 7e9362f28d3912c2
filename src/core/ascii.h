#pragma once

// Letter case in ASCII only. File extensions, schemes and media types are
// ASCII names: lowering them with Unicode rules would make other characters
// into ASCII letters ("\u212A", the Kelvin sign, lowers to "k").

#include <QString>
#include <QStringView>

namespace kestrum::core {

inline QString asciiLower(QStringView text)
{
    QString out = text.toString();
    for (QChar &c : out) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return out;
}

} // namespace kestrum::core
