/*
 * Recognises an address of the application's scheme and pulls the authorisation answer out of its
 * query. A state that does not match still gives a result, so the caller has to check stateMatches
 * before using the code.
 */
#include "os/scheme_redirect.h"

#include <QUrl>
#include <QUrlQuery>

namespace kestrum::platform {

bool isAppSchemeAddress(QStringView value)
{
    const QStringView trimmed = value.trimmed();
    // The size check comes first so that at() stays in range. The colon check turns away longer
    // schemes: "kestrumx:" has an 'x' at index 7.
    return trimmed.size() > kAppScheme.size() && trimmed.startsWith(kAppScheme, Qt::CaseInsensitive)
           && trimmed.at(kAppScheme.size()) == u':';
}

std::optional<SchemeRedirect> readSchemeRedirect(const QString &address, const QString &expectedState)
{
    if (!isAppSchemeAddress(address))
        return std::nullopt;
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || !url.hasQuery())
        return std::nullopt;
    const QUrlQuery query(url);
    SchemeRedirect redirect;
    // Repeated keys are refused: which one counts would be a guess.
    for (const char *key : {"state", "code", "error", "error_description"}) {
        if (query.allQueryItemValues(QString::fromLatin1(key)).size() > 1)
            return std::nullopt;
    }
    const QString state = query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
    // An empty expected state never matches, even when the address brings no state, which also
    // reads as empty.
    redirect.stateMatches = !expectedState.isEmpty() && state == expectedState;
    redirect.code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    redirect.error = query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded);
    redirect.errorDescription = query.queryItemValue(QStringLiteral("error_description"), QUrl::FullyDecoded);
    return redirect;
}

} // namespace kestrum::platform
