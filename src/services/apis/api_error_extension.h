#pragma once

#include <QString>

#include <optional>

namespace kestrum::api {

// The sign-in error messages of the service, each with its localized text.
// `loginFailed` is the fallback for every other message.
enum class APIErrorExtension {
    hasNotBeenRegistered, // "This email has not been registered."
    emailAndPasswordNotMatch, // "The password wrong."
    canNotCreateAccount, // "error.can_not_create_account_in_app"
    loginFailed, // "Login failed. Please try again."
};

namespace api_error_extension {

// The service message a member stands for.
QString serviceMessage(APIErrorExtension member);

// The member whose service message equals `message` exactly (case and
// punctuation included), or `loginFailed`.
APIErrorExtension fromMessage(const std::optional<QString> &message);

// The member's text in the current interface language.
QString getMessage(APIErrorExtension member);

} // namespace api_error_extension

} // namespace kestrum::api
