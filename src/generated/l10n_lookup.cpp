// The hand-written half of the text accessors: loading a language and the
// lookup every generated accessor goes through.
#include "generated/l10n.h"

#include "generated/message_catalogues.h"

#include <QCoreApplication>
#include <QLocale>

namespace kestrum {

namespace {
// Accessors keep no state, so one object serves every load.
const S kAccessors;
bool gLoaded = false;
} // namespace

const S &S::current()
{
    return kAccessors;
}

const S &S::of(const QObject *)
{
    return kAccessors;
}

const S *S::maybeOf(const QObject *)
{
    return gLoaded ? &kAccessors : nullptr;
}

const S &S::load(const QString &localeName)
{
    // The current locale is the canonical name ("ko_KR"), not the name of the
    // catalogue that serves it ("ko"); a locale without a catalogue still
    // becomes current and answers English.
    const QString canonical = MessageCatalogues::canonicalized(localeName);
    auto &catalogues = MessageCatalogues::instance();
    catalogues.initializeMessages(canonical);
    catalogues.setDefaultLocaleName(canonical);
    gLoaded = true;
    return kAccessors;
}

const S &S::load(const QLocale &locale)
{
    return load(locale.name());
}

QString S::lookup(int index)
{
    const Message &message = messages()[index];
    QString text = qtTrId(message.id);
    // qtTrId answers the id itself when no installed catalogue has it.
    if (text.isEmpty() || text == QLatin1StringView(message.id))
        text = QString::fromUtf16(message.english);
    return text;
}

QString S::lookup(int index, const QString &arg1)
{
    return MessageCatalogues::applyTemplate(lookup(index), {arg1});
}

QString S::lookup(int index, const QString &arg1, const QString &arg2)
{
    return MessageCatalogues::applyTemplate(lookup(index), {arg1, arg2});
}

QString S::lookup(int index, const QString &arg1, const QString &arg2, const QString &arg3)
{
    return MessageCatalogues::applyTemplate(lookup(index), {arg1, arg2, arg3});
}

} // namespace kestrum
