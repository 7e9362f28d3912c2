/*
 * Runs the two requests of the code step and turns each outcome into a loading flag, a message and
 * a result for the caller. Both share the lane m_request and take the same course: mark the state
 * as loading and drop the old message, await the guarded request, then settle the state from
 * either a failure or an answer. Only a code check whose answer carries an access token reaches
 * the stored sign-in.
 */
#include "pages/auth/sign_in/providers/sign_in_otp_screen_provider.h"

#include "app/storage/cache_auth.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/auth/sign_in/providers/sign_in_failure.h"

#include <QCoro/QCoroTask>

namespace kestrum {

SignInOtpScreenProvider::SignInOtpScreenProvider(core::Container &container)
    : core::Notifier<SignInOtpScreenUIModel>(core::Scope::User)
    , m_container(container)
    , m_api(container)
{
}

QCoro::Task<VerifyEmailResult> SignInOtpScreenProvider::verifyEmail(QString destination, QString code)
{
    update([](SignInOtpScreenUIModel &model) {
        model.isLoading = true;
        model.errorMessage.clear();
    });
    const auto answer = co_await guarded(m_request, attempt(m_api.verifyEmail(destination, code)));
    // No outcome reached this call, so it leaves the state alone and returns the default result:
    // no success and no orgs.
    if (!answer)
        co_return VerifyEmailResult{};
    if (const auto *failure = std::get_if<SignInFailure>(&*answer)) {
        qCInfo(lcState) << "code check failed:" << failure->detail;
        update([&](SignInOtpScreenUIModel &model) {
            model.isLoading = false;
            // isLoading is reset before this return, so a cancelled request ends the loading
            // without leaving a message.
            if (failure->kind == SignInFailure::Kind::Cancelled)
                return;
            model.errorTextFromServer = failure->serviceMessage.value_or(failure->detail);
            model.errorMessage = failure->kind == SignInFailure::Kind::Rejected
                ? S::current().auth_error_verification_code_incorrect()
                : failure->causeText();
        });
        co_return VerifyEmailResult{};
    }
    update([](SignInOtpScreenUIModel &model) { model.isLoading = false; });
    const auto &response = std::get<models::VerifyEmailResponse>(*answer);
    VerifyEmailResult result;
    // Success depends on the token, not on having an answer. With data but no token, isSuccess is
    // false while isNewUser and orgs are still filled, so callers must look at isSuccess first.
    result.isSuccess = cacheAccessTokenAndInfo(response);
    if (response.data) {
        result.isNewUser = response.data->newUser.value_or(false);
        result.orgs = response.data->orgs;
    }
    co_return result;
}

bool SignInOtpScreenProvider::cacheAccessTokenAndInfo(const models::VerifyEmailResponse &answer)
{
    // The order matters: each level is tested before the next is reached through it.
    if (!answer.data || !answer.data->token || !answer.data->token->accessToken)
        return false;
    m_container.get<CacheAuth>().saveAuth(answer);
    return true;
}

QCoro::Task<bool> SignInOtpScreenProvider::sendEmailMagicLink(QString email)
{
    update([](SignInOtpScreenUIModel &model) {
        model.isLoading = true;
        model.errorMessage.clear();
    });
    const auto answer = co_await guarded(m_request, attempt(m_api.sendEmailMagicLink(email)));
    if (!answer)
        co_return false;
    if (const auto *failure = std::get_if<SignInFailure>(&*answer)) {
        qCInfo(lcState) << "new code request failed:" << failure->detail;
        update([&](SignInOtpScreenUIModel &model) {
            model.isLoading = false;
            if (failure->kind == SignInFailure::Kind::Cancelled)
                return;
            model.errorTextFromServer = failure->serviceMessage.value_or(failure->detail);
            model.errorMessage = failure->kind == SignInFailure::Kind::Rejected ? S::current().auth_error_resend_failed()
                                                                                : failure->causeText();
        });
        co_return false;
    }
    // An answer can arrive and still mean "not sent": a missing status counts as false and gets
    // the same message as a rejected request.
    const bool sent = std::get<models::SendEmailMagicLinkResponse>(*answer).status.value_or(false);
    update([sent](SignInOtpScreenUIModel &model) {
        model.isLoading = false;
        if (!sent)
            model.errorMessage = S::current().auth_error_resend_failed();
    });
    co_return sent;
}

void SignInOtpScreenProvider::clearError()
{
    // isLoading stays as it is, so clearing the message does not disturb a running request.
    update([](SignInOtpScreenUIModel &model) { model.errorMessage.clear(); });
}

} // namespace kestrum
