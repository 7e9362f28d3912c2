#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kestrum {

class S;

// Which interface languages exist and how one is loaded: English and Korean,
// matched by language only (en_GB and ko are supported, ja_JP is not).
class AppLocalizationDelegate {
public:
    // "en", "ko", in that order.
    static const QStringList &supportedLocales();
    static bool isSupported(const QString &localeName);
    static bool isSupported(const QLocale &locale);
    static const S &load(const QString &localeName);
};

} // namespace kestrum
