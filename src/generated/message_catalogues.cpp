/*
 * Decides which translators Qt asks for a text. A load first calls initializeMessages, which
 * matches the name and registers its catalogue, then setDefaultLocaleName, which installs what is
 * registered; in the other order a language's first load would find nothing and show English.
 * m_catalogues owns the translators, while m_registered and m_overlay hold bare pointers to them,
 * so an entry must leave those two before its translator is destroyed.
 */
#include "generated/message_catalogues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTranslator>

namespace kestrum {

namespace {
Q_LOGGING_CATEGORY(lcL10n, "kestrum.l10n")

const QString kEnglish = QStringLiteral("en");
const QString kInitialLocaleName = QStringLiteral("en_US");

QString catalogueFile(const QString &language)
{
    return QStringLiteral(":/i18n/kestrum_%1.qm").arg(language);
}
} // namespace

MessageCatalogues &MessageCatalogues::instance()
{
    // Lives for the whole process: translators stay installed until exit.
    static auto *catalogues = new MessageCatalogues;
    return *catalogues;
}

MessageCatalogues::MessageCatalogues()
    : m_defaultLocaleName(kInitialLocaleName)
{
}

MessageCatalogues::~MessageCatalogues() = default;

const QStringList &MessageCatalogues::availableLocales()
{
    static const QStringList locales{kEnglish, QStringLiteral("ko")};
    return locales;
}

QString MessageCatalogues::canonicalized(const QString &localeName)
{
    if (localeName.size() <= 4)
        return localeName;
    // Only two-letter languages are rewritten: "fil_PH" has no separator at this position and
    // comes back unchanged.
    const QChar separator = localeName.at(2);
    if (separator != u'-' && separator != u'_')
        return localeName;
    QString region = localeName.mid(3);
    // Upper case is for short region codes; a longer part keeps its case, so "zh-Hant" gives
    // "zh_Hant".
    if (region.size() <= 3)
        region = region.toUpper();
    return localeName.left(2) + u'_' + region;
}

QString MessageCatalogues::languageOf(const QString &localeName)
{
    qsizetype end = localeName.size();
    for (qsizetype i = 0; i < localeName.size(); ++i) {
        if (localeName.at(i) == u'-' || localeName.at(i) == u'_') {
            end = i;
            break;
        }
    }
    return localeName.left(end).toLower();
}

QString MessageCatalogues::matchLocale(const QString &localeName, const std::function<bool(const QString &)> &isKnown)
{
    // From the most exact to the least: "ko-kr" is tried as "ko-kr", "ko_KR" and "ko".
    for (const QString &candidate : {localeName, canonicalized(localeName), languageOf(localeName)}) {
        if (!candidate.isEmpty() && isKnown(candidate))
            return candidate;
    }
    return {};
}

QString MessageCatalogues::applyTemplate(const QString &text, const QStringList &arguments)
{
    QString result;
    result.reserve(text.size() + 16 * arguments.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && i + 1 < text.size()) {
            const int number = text.at(i + 1).digitValue();
            // A placeholder is a single digit, so with one argument "%10" gives that argument
            // followed by "0". With the arguments "%2" and "x", "%1 %3" gives "%2 %3": the
            // inserted text is not scanned again, and %3 has no argument.
            if (number >= 1 && number <= arguments.size()) {
                result += arguments.at(number - 1);
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

bool MessageCatalogues::initializeMessages(const QString &localeName)
{
    // "ko_KR" and "ko" both match "ko" and so share one registration.
    const QString matched = matchLocale(localeName, [](const QString &name) { return availableLocales().contains(name); });
    if (matched.isEmpty())
        return false;
    if (!m_registered.contains(matched)) {
        if (QTranslator *catalogue = findGeneratedMessagesFor(canonicalized(matched)))
            m_registered.insert(matched, catalogue);
    }
    return true;
}

QTranslator *MessageCatalogues::findExact(const QString &localeName)
{
    if (!availableLocales().contains(localeName))
        return nullptr;
    if (auto found = m_catalogues.constFind(localeName); found != m_catalogues.constEnd())
        return found->get();
    auto catalogue = std::make_shared<QTranslator>();
    if (!catalogue->load(catalogueFile(localeName))) {
        qCWarning(lcL10n) << "the message catalogue" << catalogueFile(localeName) << "could not be loaded";
        catalogue.reset();
    }
    // A failed load is stored too, as a null entry: later calls return null from the lookup above
    // without reading the file or logging the warning again.
    m_catalogues.insert(localeName, catalogue);
    return catalogue.get();
}

bool MessageCatalogues::messagesExistFor(const QString &localeName)
{
    try {
        return findExact(localeName) != nullptr;
    } catch (...) {
        return false;
    }
}

QTranslator *MessageCatalogues::findGeneratedMessagesFor(const QString &localeName)
{
    // The test loads each available candidate, so a catalogue that cannot be loaded counts as no
    // match; findExact then returns the one already held.
    const QString matched = matchLocale(localeName, [this](const QString &name) { return messagesExistFor(name); });
    return matched.isEmpty() ? nullptr : findExact(matched);
}

QStringList MessageCatalogues::registeredNames() const
{
    QStringList names = m_registered.keys();
    names.sort();
    return names;
}

void MessageCatalogues::setDefaultLocaleName(const QString &localeName)
{
    // English answers whatever the other catalogues lack, so it goes in first
    // and stays below every other catalogue.
    if (!m_englishInstalled && QCoreApplication::instance()) {
        // The flag takes the result of the installation, so a failed one is tried again at the
        // next locale change.
        if (QTranslator *english = findExact(kEnglish))
            m_englishInstalled = QCoreApplication::installTranslator(english);
    }
    const QString matched = matchLocale(localeName, [this](const QString &name) { return m_registered.contains(name); });
    QTranslator *catalogue = matched.isEmpty() ? nullptr : m_registered.value(matched);
    // English already lies at the bottom, so choosing it means having no overlay.
    installOverlay(catalogue == findExact(kEnglish) ? nullptr : catalogue);

    // The name and the formatting locale are set before the signal, because its receivers read
    // them while they refresh.
    m_defaultLocaleName = localeName;
    QLocale::setDefault(QLocale(localeName));
    Q_EMIT localeChanged(localeName);
}

void MessageCatalogues::installOverlay(QTranslator *catalogue)
{
    if (m_overlay == catalogue)
        return;
    if (m_overlay)
        QCoreApplication::removeTranslator(m_overlay);
    m_overlay = catalogue;
    if (m_overlay)
        QCoreApplication::installTranslator(m_overlay);
}

void MessageCatalogues::setCatalogueForTesting(const QString &language, std::unique_ptr<QTranslator> catalogue)
{
    // Storing the new catalogue below may destroy the old one, so every registration of the
    // language, and the overlay if it is one of them, is dropped first.
    for (auto it = m_registered.begin(); it != m_registered.end();) {
        if (languageOf(it.key()) == language) {
            if (it.value() == m_overlay)
                installOverlay(nullptr);
            it = m_registered.erase(it);
        } else {
            ++it;
        }
    }
    m_catalogues.insert(language, std::shared_ptr<QTranslator>(catalogue.release()));
}

void MessageCatalogues::resetForTesting()
{
    // The bare pointers are cleared before the loop below erases the catalogues they point to.
    installOverlay(nullptr);
    m_registered.clear();
    // Test doubles go; the English catalogue stays installed.
    for (auto it = m_catalogues.begin(); it != m_catalogues.end();) {
        if (it.key() == kEnglish)
            ++it;
        else
            it = m_catalogues.erase(it);
    }
    m_defaultLocaleName = kInitialLocaleName;
    QLocale::setDefault(QLocale(kInitialLocaleName));
    Q_EMIT localeChanged(m_defaultLocaleName);
}

} // namespace kestrum
