/*
 * Translates between the service's sign-in messages and the enum through one table, searched by
 * member or by text. Text for the user comes from the localized strings instead, with the table
 * only as a fallback.
 */
#include "services/apis/api_error_extension.h"

#include "generated/l10n.h"

#include <array>
#include <utility>

namespace kestrum::api::api_error_extension {

namespace {
// The pairs hold plain char16_t pointers, so literals of different lengths share one array type;
// fromUtf16 then reads up to the terminating null.
constexpr std::array kMembers{
    std::pair{APIErrorExtension::hasNotBeenRegistered, u"This email has not been registered."},
    std::pair{APIErrorExtension::emailAndPasswordNotMatch, u"The password wrong."},
    std::pair{APIErrorExtension::canNotCreateAccount, u"error.can_not_create_account_in_app"},
    std::pair{APIErrorExtension::loginFailed, u"Login failed. Please try again."},
};
} // namespace

QString serviceMessage(APIErrorExtension member)
{
    for (const auto &[candidate, text] : kMembers) {
        if (candidate == member)
            return QString::fromUtf16(text);
    }
    return QString();
}

APIErrorExtension fromMessage(const std::optional<QString> &message)
{
    // Without a message the search is skipped; "the password wrong." in lower case matches no
    // entry. Both end as loginFailed.
    if (message) {
        for (const auto &[member, text] : kMembers) {
            if (*message == QString::fromUtf16(text))
                return member;
        }
    }
    return APIErrorExtension::loginFailed;
}

QString getMessage(APIErrorExtension member)
{
    const S &texts = S::current();
    switch (member) {
    case APIErrorExtension::hasNotBeenRegistered:
        return texts.auth_error_email_not_registered();
    case APIErrorExtension::emailAndPasswordNotMatch:
        return texts.auth_error_password_wrong();
    case APIErrorExtension::canNotCreateAccount:
        return texts.auth_error_account_not_enabled();
    case APIErrorExtension::loginFailed:
        return texts.auth_error_login_failed();
    }
    // Reached only by a value outside the enumerators, for which the lookup gives a null QString.
    return serviceMessage(member);
}

} // namespace kestrum::api::api_error_extension
