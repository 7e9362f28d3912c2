/*
 * Parses the input as JSON and, when it is an object, checks the query string built from it, alone
 * and inside an address. Other input is dropped.
 */
#include "fuzz_targets.h"

#include "core/json_query.h"

namespace kestrum::fuzz {

void query(QByteArrayView input)
{
    json::Json parameters;
    try {
        parameters = json::parse(input.toByteArray());
    } catch (const json::DecodeError &) {
        return;
    }
    if (!parameters.is_object())
        return;
    const QString text = json::queryString(parameters);
    check(!text.startsWith(u'&') && !text.endsWith(u'&') && !text.contains(QStringLiteral("&&")),
          "a query has an empty item: " + text.toStdString());
    for (QChar c : text)
        check(c.unicode() > 0x20 && c.unicode() < 0x7F && c != u'#' && c != u' ', "a query character is not encoded");
    // The base address has no query of its own, so what is read back comes from the parameters
    // alone.
    const QUrl url = json::withQuery(QUrl(QStringLiteral("https://example.test/list")), parameters);
    check(url.isValid(), "a query makes the address invalid");
    check(url.query(QUrl::FullyEncoded) == text, "the address changed the query");
}

} // namespace kestrum::fuzz
