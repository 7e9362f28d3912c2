#include "fuzz_targets.h"

#include "os/oauth_loopback.h"
#include "pages/auth/sign_in/utils/otp_code_finder.h"

namespace kestrum::fuzz {

void signIn(QByteArrayView input)
{
    if (input.isEmpty())
        return;
    const QByteArrayView rest = input.sliced(1);
    switch (uchar(input.front()) % 3) {
    case 0: {
        const QString text = QString::fromUtf8(rest);
        const QString code = OtpCodeFinder::extract(text);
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
