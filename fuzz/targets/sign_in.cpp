#include "fuzz_targets.h"

#include "os/oauth_loopback.h"
#include "os/scheme_redirect.h"
#include "pages/auth/sign_in/utils/otp_code_finder.h"

namespace kestrum::fuzz {

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Percent-escapes read by the letter of the rule; a malformed one fails the
// check, since a request holding one must not be read at all.
QByteArray strictlyDecoded(QByteArrayView bytes, bool plusIsSpace = false)
{
    QByteArray out;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '%') {
            const int high = i + 1 < bytes.size() ? hexValue(bytes[i + 1]) : -1;
            const int low = i + 2 < bytes.size() ? hexValue(bytes[i + 2]) : -1;
            check(high >= 0 && low >= 0, "a malformed escape was read");
            out += char(high * 16 + low);
            i += 2;
        } else {
            out += plusIsSpace && bytes[i] == '+' ? ' ' : bytes[i];
        }
    }
    return out;
}

} // namespace

// A redirect back by the application's scheme ("kestrum:…"): read only from
// an address of that scheme; its state matches only when the one state
// item equals the expected one; reading twice gives the same.
static void schemeRedirect(QByteArrayView rest)
{
    const QString address = QString::fromUtf8(rest);
    const QString expected = QStringLiteral("s1");
    const auto redirect = platform::readSchemeRedirect(address, expected);
    if (!redirect)
        return;
    check(platform::isAppSchemeAddress(address), "a redirect read from another scheme");
    const auto again = platform::readSchemeRedirect(address, expected);
    check(again && again->stateMatches == redirect->stateMatches && again->code == redirect->code
              && again->error == redirect->error,
          "reading the same address twice differed");
    check(!platform::readSchemeRedirect(address, QString())->stateMatches, "an empty expected state matched");
    if (redirect->stateMatches)
        check(address.contains(QLatin1String("state=")), "a state matched without a state item");
}

void signIn(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const QByteArrayView rest = input.sliced(1);
    // 0xF0 and above: the redirect back by the application's scheme and the
    // token answer's access token.
    if (uchar(input.front()) >= 0xF0) {
        if (uchar(input.front()) % 2 == 0) {
            schemeRedirect(rest);
        } else {
            const auto token = platform::oauth::accessTokenOf(rest);
            check(!token || !token->isEmpty(), "an empty access token");
        }
        return;
    }
    switch (uchar(input.front()) % 3) {
    case 0: {
        const QString text = QString::fromUtf8(rest);
        const QString code = OtpCodeFinder::extract(text);
        // Any space is a space: the text with every blank made another finds the same.
        QString respaced = text;
        for (QChar &c : respaced) {
            if (c.isSpace())
                c = c == u' ' ? QChar(0x00A0) : QChar(u' ');
        }
        check(OtpCodeFinder::extract(respaced) == code, "another kind of space changed the code found");
        if (code.isEmpty())
            return;
        check(code.size() == 4 || code.size() == 6 || code.size() == 8, "a code of another length");
        for (QChar c : code)
            check(c >= u'0' && c <= u'9', "a code holds something else than ASCII digits");
        check(text.contains(code), "a code that is not in the text");
        return;
    }
    case 1: {
        const auto request = platform::oauth::parseRedirectRequest(rest);
        if (!request)
            return;
        check(rest.startsWith("GET /"), "a redirect read from something else than a GET line");
        check(request->path.startsWith(u'/'), "a redirect path that does not start with /");
        // Every escape was two hex digits, and decoding kept every byte.
        const QByteArrayView line = rest.first(rest.indexOf('\n'));
        const QByteArrayView target = line.sliced(4, line.indexOf(' ', 4) - 4);
        const qsizetype mark = target.indexOf('?');
        check(strictlyDecoded(mark < 0 ? target : target.first(mark)) == request->path.toUtf8(),
              "the path lost or changed a character");
        if (mark < 0)
            return;
        QByteArrayView query = target.sliced(mark + 1);
        if (const qsizetype fragment = query.indexOf('#'); fragment >= 0)
            query = query.first(fragment);
        qsizetype item = 0;
        for (const QByteArray &entry : query.toByteArray().split('&')) {
            const QByteArrayView pair(entry);
            if (pair.isEmpty())
                continue;
            check(item < request->items.size(), "a query item went missing");
            const qsizetype equals = pair.indexOf('=');
            const auto &[key, value] = request->items[item++];
            check(strictlyDecoded(equals < 0 ? pair : pair.first(equals), true) == key.toUtf8(),
                  "a key lost or changed a character");
            check(strictlyDecoded(equals < 0 ? QByteArrayView() : pair.sliced(equals + 1), true) == value.toUtf8(),
                  "a value lost or changed a character");
        }
        check(item == request->items.size(), "a query item too many");
        return;
    }
    default: {
        const auto token = platform::oauth::idTokenOf(rest);
        check(!token || !token->isEmpty(), "an empty ID token");
        return;
    }
    }
}

} // namespace kestrum::fuzz
