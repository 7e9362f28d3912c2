#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTranslator;

namespace kestrum {

// The message lookup of the whole process: which catalogue answers the texts
// of the current interface language.
//
// A catalogue is a compiled Qt Linguist file (":/i18n/kestrum_<language>.qm",
// id-based) held by a QTranslator. The English catalogue is installed for the
// whole run and answers every message no other catalogue holds; the catalogue
// of another language is installed on top of it while that language is
// current. Catalogues are registered under a locale name the first time their
// language is loaded and stay registered; a second registration of a name
// changes nothing.
//
// The current locale name ("en_US" until the first load) is also the default
// locale of date and number formatting (QLocale::setDefault).
class MessageCatalogues : public QObject {
    Q_OBJECT
public:
    static MessageCatalogues &instance();

    // Locale names that have a catalogue, in order: "en", "ko".
    static const QStringList &availableLocales();

    // "ko-kr", "ko_kr" and "ko_KR" all give "ko_KR"; a name of at most four
    // characters is its own canonical form.
    static QString canonicalized(const QString &localeName);
    // The language part: the text before the first "-" or "_", in lower case.
    static QString languageOf(const QString &localeName);
    // The first of the name itself, its canonical form and its language part
    // that `isKnown` accepts; an empty string when none is.
    static QString matchLocale(const QString &localeName, const std::function<bool(const QString &)> &isKnown);

    // Places each argument at its placeholder (%1 for the first, %2, %3 ...)
    // in one pass: an argument's own text is never searched for placeholders,
    // and a "%" not followed by the number of a given argument stays as it is.
    static QString applyTemplate(const QString &text, const QStringList &arguments);

    // Registers the catalogue for `localeName` (matched against the available
    // locales) unless one is registered under that name already. False when
    // no catalogue exists for the locale.
    bool initializeMessages(const QString &localeName);
    // The catalogue of exactly this name ("en", "ko"), loaded on first use;
    // null for any other name or when it cannot be loaded.
    QTranslator *findExact(const QString &localeName);
    bool messagesExistFor(const QString &localeName);
    // The catalogue of the available locale that matches `localeName`.
    QTranslator *findGeneratedMessagesFor(const QString &localeName);

    bool isRegistered(const QString &localeName) const { return m_registered.contains(localeName); }
    QStringList registeredNames() const;

    QString defaultLocaleName() const { return m_defaultLocaleName; }
    // Makes `localeName` current: installs the catalogue registered for it
    // (by the matching rule) above the English one, or none when no catalogue
    // matches, and sets the default formatting locale.
    void setDefaultLocaleName(const QString &localeName);

    // Tests: replace the catalogue of one language before it is registered,
    // and go back to the state of a fresh process (English, nothing registered).
    void setCatalogueForTesting(const QString &language, std::unique_ptr<QTranslator> catalogue);
    void resetForTesting();

Q_SIGNALS:
    // The current locale changed; texts read from now on use it.
    void localeChanged(const QString &localeName);

private:
    MessageCatalogues();
    ~MessageCatalogues() override;
    void installOverlay(QTranslator *catalogue);

    QHash<QString, std::shared_ptr<QTranslator>> m_catalogues; // by language, loaded once
    QHash<QString, QTranslator *> m_registered;                // by locale name
    QTranslator *m_overlay = nullptr;                          // installed above English
    bool m_englishInstalled = false;
    QString m_defaultLocaleName;
};

} // namespace kestrum
