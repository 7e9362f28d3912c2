#pragma once

#include <QRegularExpression>
#include <QString>

namespace kestrum {

// The e-mail address check of the sign-in and invitation forms.
struct ValidationAccount {
    // "Please enter a valid email address" for a text that is not empty and
    // is no address, otherwise "" (an empty field is not reported). The
    // message is the same English text in every interface language.
    static QString emailValidation(const QString &text);
    // True for a text that is not empty and is an address.
    static bool isEmailValidated(const QString &text);

    // The whole text must be one address: a local part (a run without
    // brackets, backslash, full stop, comma, semicolon, colon, white space,
    // "@", double quote and ! # $ % ^ & *, then any number of full stop +
    // run groups in which those last seven are allowed; or a double-quoted
    // text on one line), "@", and a domain (a bracketed dotted IPv4 form, or
    // labels of ASCII letters, digits and hyphens ending in a label of at
    // least two letters).
    static const QRegularExpression &emailRegex();
};

} // namespace kestrum
