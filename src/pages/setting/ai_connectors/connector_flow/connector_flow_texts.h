#pragma once

// The texts of the connect flow, chosen by connector kind: the steps, the
// connection error dialog and the success dialog. The desktop spells them
// in English whatever the interface language (the success dialog's first
// step excepted); the phone takes them from the catalogue.

#include "pages/setting/ai_connectors/providers/connector_type.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace kestrum::connectors {

// Where a flow's texts come from: English spelt out (the desktop) or the
// catalogue in the interface language (the phone).
enum class FlowTexts { Fixed, Catalogue };

struct ConnectorErrorConfig {
    ConnectorType connectorType = ConnectorType::gmail;
    QString title;
    QString description;
    QString errorBoxMessage;
    QString retryButtonText;
    QString backButtonText;
    bool isConnectFailed = false;

    // `errorType` is the error code, `errorMessage` the service's message
    // (read for Slack only).
    static ConnectorErrorConfig fromType(ConnectorType type, const std::optional<QString> &errorType,
                                         const std::optional<QString> &errorMessage, bool isConnectFailed,
                                         bool isLoginRequired, FlowTexts texts = FlowTexts::Fixed);
    QVariantMap toMap() const;
    bool operator==(const ConnectorErrorConfig &) const = default;
};

// The code of a connector's stored failure: "email_missmatch",
// "user_is_not_super_admin" and "user_not_in_organization" exactly, anything
// else "AUTHENTICATION".
QString initialErrorCode(const std::optional<QString> &errorType);

namespace connector_flow_texts {

// The step texts of the desktop flow for one kind: "introTitle", "features"
// (each "icon", "title", "description"), "configTitle", "instructions"
// (each "number", "title", "bullets", "fields" with "label", "value",
// "multiline", "description"), "connectingTitle", "startButtonText",
// "confirmButtonText", "icon".
QVariantMap stepConfig(ConnectorType type, const QString &clientId, const QStringList &scopes,
                       FlowTexts texts = FlowTexts::Fixed);

// A preparation text as styled text (special characters escaped): the
// first occurrence of each of the bold phrases, taken in their order from
// what is left after the previous one, in bold.
QString formattedText(const QString &text);
// An instruction title as styled text: "Google Admin Console" (its first
// occurrence) underlined as a link to `kAdminConsoleLink`.
QString instructionTitle(const QString &title);
inline constexpr auto kAdminConsoleLink = "https://admin.google.com/";

// The success dialog: "title", "subtitle", "steps" (each "number", "title",
// "description"), "buttonText", "icon".
QVariantMap successConfig(ConnectorType type, FlowTexts texts = FlowTexts::Fixed);

} // namespace connector_flow_texts
} // namespace kestrum::connectors
