#include "app/utils/string_extensions.h"

namespace kestrum {

QString StringXtension::lower(const QString &text)
{
    return text.toLower();
}

QString StringXtension::capitalize(const QString &text)
{
    if (text.isEmpty())
        return text;
    // The first character is a whole code point, so that a letter outside
    // the basic plane is not split.
    const qsizetype firstLength = text.front().isHighSurrogate() && text.size() > 1 ? 2 : 1;
    return text.first(firstLength).toUpper() + text.sliced(firstLength).toLower();
}

} // namespace kestrum
