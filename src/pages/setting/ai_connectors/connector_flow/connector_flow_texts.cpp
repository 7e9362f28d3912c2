#include "pages/setting/ai_connectors/connector_flow/connector_flow_texts.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"
#include "services/connector/connector_service.h"

#include <QVariantList>

namespace kestrum::connectors {

namespace {

QString slackMessageText(const QString &message)
{
    if (message.contains(QLatin1String("integration_slack.connected")))
        return QStringLiteral("This Slack workspace is already connected.");
    if (message.contains(QLatin1String("integration_slack.not_owner_or_admin")))
        return QStringLiteral("You need to be an owner or admin to connect Slack. Please contact your workspace administrator.");
    if (message.contains(QLatin1String("integration_slack.team_not_match")))
        return QStringLiteral("The Slack team does not match. Please connect the correct Slack workspace.");
    if (message.contains(QLatin1String("integration_slack.code_invalid")))
        return QStringLiteral("Invalid authorization code. Please try again.");
    return QString();
}

QString codeText(const std::optional<QString> &code)
{
    if (code == QStringLiteral("AUTHENTICATION"))
        return QStringLiteral("Authentication failed. Please check your Admin Console setup and try again.");
    if (code == QStringLiteral("NOT_ORGANIZATION"))
        return QStringLiteral("The logged-in Google account does not belong to the connected workspace domain. Please "
                              "log in with a valid account.");
    if (code == QStringLiteral("NOT_SUPER_ADMIN"))
        return QStringLiteral("The currently logged-in account does not have Google Workspace Super Admin "
                              "privileges.\n\nPlease sign in with a valid Super Admin account and try again.");
    if (code == QStringLiteral("EMAIL_MISS_MATCH"))
        return QStringLiteral("Account Mismatch Detected\n\nThe email address you entered doesn't match your "
                              "connected Google account. Please sign in with the correct account to continue.");
    return QStringLiteral("Unable to verify credentials due to a network error. Please try again later.");
}

// The feature icons by kind: "externalLink", "check", "lock".
QString featureIcon(const char *kind)
{
    const QByteArray name(kind);
    if (name == "externalLink")
        return AppAssets::init().copyLinkIcon().path;
    if (name == "check")
        return AppAssets::init().checkIcon().path;
    return AppAssets::init().lockIcon().path;
}

QVariantMap feature(const char *icon, const QString &title, const QString &description = QString())
{
    return {{QStringLiteral("icon"), featureIcon(icon)},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"), description}};
}

QVariantMap field(const QString &label, const QString &value, bool multiline)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("multiline"), multiline}};
}

QVariantMap instruction(int number, const QString &title, const QStringList &bullets, const QVariantList &fields,
                        const QString &description)
{
    QStringList shownBullets;
    for (const QString &bullet : bullets)
        shownBullets << connector_flow_texts::formattedText(bullet);
    return {{QStringLiteral("number"), number},
            {QStringLiteral("title"), connector_flow_texts::instructionTitle(title)},
            {QStringLiteral("bullets"), shownBullets},
            {QStringLiteral("fields"), fields},
            {QStringLiteral("description"),
             description.isEmpty() ? QString() : connector_flow_texts::formattedText(description)}};
}

// Styled text of plain text: its special characters escaped, its line
// breaks kept.
QString styled(const QString &text)
{
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

ConnectorErrorConfig ConnectorErrorConfig::fromType(ConnectorType type, const std::optional<QString> &errorType,
                                                    const std::optional<QString> &errorMessage, bool isConnectFailed,
                                                    bool isLoginRequired)
{
    ConnectorErrorConfig config;
    config.connectorType = type;
    config.isConnectFailed = isConnectFailed;
    config.title = isConnectFailed ? QStringLiteral("Connection failed") : QStringLiteral("Connection Error");
    if (isConnectFailed) {
        config.description = QStringLiteral(
            "The connection could not be established. Please review the details below and try again.");
    } else if (type == ConnectorType::gmail) {
        config.description = QStringLiteral(
            "We couldn't connect to Google. Review the steps and try again, or contact the support team.");
    } else if (type == ConnectorType::googleDrive) {
        config.description = QStringLiteral(
            "We couldn't connect to Google Drive. Review the steps and try again, or contact the support team.");
    } else {
        config.description = QStringLiteral(
            "We couldn't connect to Slack. Review the steps and try again, or contact the support team.");
    }
    config.backButtonText = isConnectFailed ? QStringLiteral("Cancel") : QStringLiteral("Back");
    config.retryButtonText = isLoginRequired ? QStringLiteral("Log in again") : QStringLiteral("Retry connection");
    QString slackText;
    if (type == ConnectorType::slack && errorMessage)
        slackText = slackMessageText(*errorMessage);
    // No browser: the attempt's own words, as the sign-in screen says it.
    if (errorType == kNoBrowserError && errorMessage)
        slackText = *errorMessage;
    config.errorBoxMessage = slackText.isEmpty() ? codeText(errorType) : slackText;
    return config;
}

QVariantMap ConnectorErrorConfig::toMap() const
{
    return {{QStringLiteral("icon"), connector_type::iconPath(connectorType)},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("errorBoxMessage"), errorBoxMessage},
            {QStringLiteral("retryButtonText"), retryButtonText},
            {QStringLiteral("backButtonText"), backButtonText},
            {QStringLiteral("isConnectFailed"), isConnectFailed}};
}

QString initialErrorCode(const std::optional<QString> &errorType)
{
    const QString type = errorType.value_or(QString());
    if (type == QLatin1String("email_missmatch"))
        return QStringLiteral("EMAIL_MISS_MATCH");
    if (type == QLatin1String("user_is_not_super_admin"))
        return QStringLiteral("NOT_SUPER_ADMIN");
    if (type == QLatin1String("user_not_in_organization"))
        return QStringLiteral("NOT_ORGANIZATION");
    return QStringLiteral("AUTHENTICATION");
}

namespace connector_flow_texts {

QString formattedText(const QString &text)
{
    static const QStringList phrases{QStringLiteral("Security > API Controls > Domain-Wide Delegation"),
                                     QStringLiteral("Add new"), QStringLiteral("return to this screen"),
                                     QStringLiteral("Confirm connection")};
    QString out;
    QString rest = text;
    for (const QString &phrase : phrases) {
        const qsizetype at = rest.indexOf(phrase);
        if (at < 0)
            continue;
        out += styled(rest.left(at)) + QStringLiteral("<b>") + styled(phrase) + QStringLiteral("</b>");
        rest = rest.mid(at + phrase.size());
    }
    return out + styled(rest);
}

QString instructionTitle(const QString &title)
{
    static const QString link = QStringLiteral("Google Admin Console");
    const qsizetype at = title.indexOf(link);
    if (at < 0)
        return styled(title);
    return styled(title.left(at)) + QStringLiteral("<a href=\"%1\">").arg(QLatin1String(kAdminConsoleLink))
           + styled(link) + QStringLiteral("</a>") + styled(title.mid(at + link.size()));
}

QVariantMap stepConfig(ConnectorType type, const QString &clientId, const QStringList &scopes)
{
    QVariantMap config;
    config[QStringLiteral("icon")] = connector_type::iconPath(type);
    const QString setupTitle = QStringLiteral("Google Workspace Console Setup Required");
    const QString setupDescription =
        QStringLiteral("Click \"Start Connection\" to begin setup in your Google Workspace Admin Console.");
    QVariantList features;
    switch (type) {
    case ConnectorType::gmail:
        config[QStringLiteral("introTitle")] = QStringLiteral("Getting Started with Varnhold AI on\nGoogle workspace");
        features = {feature("externalLink", setupTitle, setupDescription),
                    feature("check", QStringLiteral("Gmail permissions are strictly respected"),
                            QStringLiteral("AI responses are based only on the emails sent or received by the "
                                           "authenticated Gmail account.\nMembers cannot access or reference emails "
                                           "outside their own account, even if they belong to the same Google "
                                           "Workspace.")),
                    feature("lock", QStringLiteral("Varnhold does not train its models on your Gmail data"))};
        config[QStringLiteral("connectingTitle")] = QStringLiteral("Connecting Gmail from Varnhold");
        break;
    case ConnectorType::googleDrive:
        config[QStringLiteral("introTitle")] = QStringLiteral("Getting Started with Varnhold AI on\nGoogle Drive");
        features = {feature("externalLink", setupTitle, setupDescription),
                    feature("check", QStringLiteral("Drive permissions are strictly respected"),
                            QStringLiteral("AI responses are based only on the files you have access to in Google "
                                           "Drive.")),
                    feature("lock", QStringLiteral("Varnhold does not train its models on your Drive data"))};
        config[QStringLiteral("connectingTitle")] = QStringLiteral("Connecting Google Drive from Varnhold");
        break;
    case ConnectorType::slack:
        config[QStringLiteral("introTitle")] = QStringLiteral("Getting Started with Varnhold AI on\nSlack");
        features = {feature("externalLink", QStringLiteral("Slack will open in a new tab"),
                            QStringLiteral("Click \"Start Connection\" below, then authenticate and agree to the terms "
                                           "of service in the new tab.")),
                    feature("check", QStringLiteral("Slack permissions are strictly respected."),
                            QStringLiteral("Members can only receive AI responses based on the messages and channels "
                                           "they are authorized to access.")),
                    feature("lock", QStringLiteral("Varnhold does not train its models on your Slack data"))};
        config[QStringLiteral("connectingTitle")] = QStringLiteral("Select Channels to Connect");
        break;
    }
    config[QStringLiteral("features")] = features;
    const bool slack = type == ConnectorType::slack;
    config[QStringLiteral("configTitle")] = slack ? QStringLiteral("Follow Slack's prompts\nin your browser")
                                                  : QStringLiteral("Follow the steps below in your browser");
    config[QStringLiteral("startButtonText")] = slack ? QStringLiteral("Start Connection")
                                                      : QStringLiteral("Start connection");
    config[QStringLiteral("confirmButtonText")] = slack ? QStringLiteral("Confirm selection")
                                                        : QStringLiteral("Confirm connection");
    config[QStringLiteral("instructions")] = QVariantList{
        instruction(1, QStringLiteral("Open Google Admin Console"),
                    {QStringLiteral("In the Admin Console, go to: Security > API Controls > Domain-Wide Delegation"),
                     QStringLiteral("Click: Add new")},
                    {}, QString()),
        instruction(2, QStringLiteral("Enter the Client ID and Scopes below"), {},
                    {field(QStringLiteral("Client ID"), clientId, false),
                     field(QStringLiteral("OAuth Scopes"), scopes.join(u'\n'), true)},
                    QString()),
        instruction(3, QStringLiteral("Save the configuration"), {}, {},
                    QStringLiteral("Confirm and save the new API client setup.\n\nOnce setup is complete, return to "
                                   "this screen and click Confirm connection to finish"))};
    return config;
}

QVariantMap successConfig(ConnectorType type)
{
    const S &s = S::current();
    QString firstStep;
    QString secondStep;
    switch (type) {
    case ConnectorType::gmail:
        firstStep = s.connector_gmail_connecting();
        secondStep = QStringLiteral("Varnhold will be able to search and answer questions across Varnhold and Gmail Knowledge");
        break;
    case ConnectorType::slack:
        firstStep = s.connector_slack_connecting();
        secondStep = QStringLiteral("Varnhold will be able to search and answer questions across Varnhold and Slack Knowledge");
        break;
    case ConnectorType::googleDrive:
        firstStep = s.connector_google_drive_connecting();
        secondStep = QStringLiteral(
            "Varnhold will be able to search and answer questions across Varnhold and Google Drive Knowledge");
        break;
    }
    const QVariantList steps{
        QVariantMap{{QStringLiteral("number"), 1}, {QStringLiteral("title"), firstStep},
                    {QStringLiteral("description"), s.connector_sync_wait_message()}},
        QVariantMap{{QStringLiteral("number"), 2}, {QStringLiteral("title"), secondStep},
                    {QStringLiteral("description"), QString()}}};
    return {{QStringLiteral("icon"), connector_type::iconPath(type)},
            {QStringLiteral("title"), QStringLiteral("You're done!")},
            {QStringLiteral("subtitle"), QStringLiteral("What happens next:")},
            {QStringLiteral("steps"), steps},
            {QStringLiteral("buttonText"), QStringLiteral("Got it")}};
}

} // namespace connector_flow_texts
} // namespace kestrum::connectors
