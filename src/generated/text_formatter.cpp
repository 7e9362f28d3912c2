/*
 * Turns the arguments into texts in order; one without a text form becomes an empty string and
 * keeps its number.
 */
#include "generated/text_formatter.h"

#include "generated/message_catalogues.h"

namespace kestrum {

QString TextFormatter::format(const QString &text, const QVariantList &arguments) const
{
    QStringList texts;
    texts.reserve(arguments.size());
    for (const QVariant &argument : arguments)
        texts << argument.toString();
    return MessageCatalogues::applyTemplate(text, texts);
}

} // namespace kestrum
