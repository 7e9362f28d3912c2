/*
 * Turns a connector kind, an error and the choice between English and catalogue wording into the
 * texts the connect flow shows. The builders for the steps, the error and the success dialog each
 * make a Pick from the FlowTexts they are given and hand it pairs of catalogue getter and English
 * text. They return maps with string keys, or a ConnectorErrorConfig that toMap turns into one.
 * Only the instructions carry styled text: they pass through formattedText and instructionTitle,
 * which escape it, while the other texts stay plain. No chosen text is kept between calls.
 */
#include "pages/setting/ai_connectors/connector_flow/connector_flow_texts.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"
#include "services/connector/connector_service.h"

#include <QVariantList>

namespace kestrum::connectors {

namespace {

// The catalogue's text on the phone, the English one on the desktop.
struct Pick {
    // Must stay the first member: the builders write Pick{texts}, which fills this one and leaves
    // s to its default.
    FlowTexts texts;
    // Bound when the Pick is made, so one builder call reads its catalogue texts from a single S.
    // Make a new Pick for each call instead of storing one.
    const S &s = S::current();
    // key points to a getter of S, so the catalogue is read only when its text is wanted. The
    // caller builds the English text in both cases.
    QString operator()(QString (S::*key)() const, const QString &english) const
    {
        return texts == FlowTexts::Catalogue ? (s.*key)() : english;
    }
};

// Looks for a known key anywhere in the message, so a key inside a longer text counts too. The
// first match in the order below wins, and an empty result tells fromType to fall back on the text
// for the error code.
QString slackMessageText(const QString &message, const Pick &pick)
{
    if (message.contains(QLatin1String("integration_slack.connected")))
        return pick(&S::connector_dialog_error_slack_connected, QStringLiteral("This Slack workspace is already connected."));
    if (message.contains(QLatin1String("integration_slack.not_owner_or_admin")))
        return pick(&S::connector_dialog_error_slack_no_permission,
                    QStringLiteral("You need to be an owner or admin to connect Slack. Please contact your workspace administrator."));
    if (message.contains(QLatin1String("integration_slack.team_not_match")))
        return pick(&S::connector_dialog_error_slack_not_matching,
                    QStringLiteral("The Slack team does not match. Please connect the correct Slack workspace."));
    if (message.contains(QLatin1String("integration_slack.code_invalid")))
        return pick(&S::connector_dialog_error_slack_code_invalid, QStringLiteral("Invalid authorization code. Please try again."));
    return QString();
}

// Chooses the error box text by exact, case-sensitive code. A missing code equals none of the four
// and gets the last text. The codes are the ones initialErrorCode returns, so one renamed there
// must be renamed here too, or its failure would read as a network error.
QString codeText(const std::optional<QString> &code, const Pick &pick)
{
    if (code == QStringLiteral("AUTHENTICATION"))
        return pick(&S::connector_dialog_error_auth_failed,
                    QStringLiteral("Authentication failed. Please check your Admin Console setup and try again."));
    if (code == QStringLiteral("NOT_ORGANIZATION"))
        return pick(&S::connector_dialog_error_not_organization,
                    QStringLiteral("The logged-in Google account does not belong to the connected workspace domain. Please "
                                   "log in with a valid account."));
    if (code == QStringLiteral("NOT_SUPER_ADMIN"))
        return pick(&S::connector_dialog_error_not_super_admin,
                    QStringLiteral("The currently logged-in account does not have Google Workspace Super Admin "
                                   "privileges.\n\nPlease sign in with a valid Super Admin account and try again."));
    if (code == QStringLiteral("EMAIL_MISS_MATCH"))
        return pick(&S::connector_dialog_error_email_mismatch,
                    QStringLiteral("Account Mismatch Detected\n\nThe email address you entered doesn't match your "
                                   "connected Google account. Please sign in with the correct account to continue."));
    // Reached by a missing or unknown code alike. initialErrorCode differs: what it does not know
    // becomes AUTHENTICATION.
    return pick(&S::connector_dialog_error_network,
                QStringLiteral("Unable to verify credentials due to a network error. Please try again later."));
}

// The feature icons by kind: "externalLink", "check", "lock".
QString featureIcon(const char *kind)
{
    // Copied into a QByteArray so that == compares the characters; on two const char pointers it
    // would compare addresses.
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

// One labelled value under an instruction. It stays unescaped, unlike the title and bullets around
// it, so that the client ID and the scopes keep their exact characters.
QVariantMap field(const QString &label, const QString &value, bool multiline)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("multiline"), multiline}};
}

// Makes one numbered step from plain texts. The styling happens here, so callers must not style
// beforehand: the text would be escaped a second time and show its tags as words.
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
    // Escaping has to come first. The other way round, the angle brackets of the inserted break
    // tags would be escaped as well and appear as text.
    return text.toHtmlEscaped().replace(u'\n', QStringLiteral("<br>"));
}

} // namespace

// Answers three separate questions: isConnectFailed chooses the title and back button,
// isLoginRequired the retry button, and code and message the error box. The description names the
// service only when isConnectFailed is false; the last branch there is Slack's, so a new kind
// needs a branch before it.
ConnectorErrorConfig ConnectorErrorConfig::fromType(ConnectorType type, const std::optional<QString> &errorType,
                                                    const std::optional<QString> &errorMessage, bool isConnectFailed,
                                                    bool isLoginRequired, FlowTexts texts)
{
    const Pick pick{texts};
    ConnectorErrorConfig config;
    config.connectorType = type;
    config.isConnectFailed = isConnectFailed;
    config.title = isConnectFailed ? pick(&S::connector_dialog_error_title_failed, QStringLiteral("Connection failed"))
                                   : pick(&S::connector_dialog_error_title_default, QStringLiteral("Connection Error"));
    if (isConnectFailed) {
        config.description = pick(&S::connector_dialog_error_desc_failed,
                                  QStringLiteral("The connection could not be established. Please review the details "
                                                 "below and try again."));
    } else if (type == ConnectorType::gmail) {
        // Gmail and Google Drive share one catalogue getter, so on the phone both read the same;
        // only the English texts name different services.
        config.description = pick(&S::connector_dialog_error_desc_default,
                                  QStringLiteral("We couldn't connect to Google. Review the steps and try again, or "
                                                 "contact the support team."));
    } else if (type == ConnectorType::googleDrive) {
        config.description = pick(&S::connector_dialog_error_desc_default,
                                  QStringLiteral("We couldn't connect to Google Drive. Review the steps and try again, "
                                                 "or contact the support team."));
    } else {
        // The same words in every language.
        config.description = QStringLiteral(
            "We couldn't connect to Slack. Review the steps and try again, or contact the support team.");
    }
    config.backButtonText = isConnectFailed ? pick(&S::connector_dialog_error_button_cancel, QStringLiteral("Cancel"))
                                            : pick(&S::connector_dialog_error_button_back, QStringLiteral("Back"));
    config.retryButtonText = isLoginRequired
                                 ? pick(&S::connector_dialog_error_button_login_again, QStringLiteral("Log in again"))
                                 : pick(&S::connector_dialog_error_button_retry, QStringLiteral("Retry connection"));
    // Holds any text that is to replace the one for the code, not just Slack's. The no-browser
    // test comes last, so it overwrites a Slack text, and it applies to each kind: the message is
    // then shown as it came.
    QString slackText;
    if (type == ConnectorType::slack && errorMessage)
        slackText = slackMessageText(*errorMessage, pick);
    // No browser: the attempt's own words, as the sign-in screen says it.
    if (errorType == kNoBrowserError && errorMessage)
        slackText = *errorMessage;
    // For example, a Slack error with the code AUTHENTICATION and a message containing
    // integration_slack.code_invalid shows the text about the invalid authorization code. With an
    // unknown message slackText stays empty, and the same code shows the authentication text.
    config.errorBoxMessage = slackText.isEmpty() ? codeText(errorType, pick) : slackText;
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

// Translates a stored failure into the codes codeText compares with. A missing type is read as an
// empty string, matches no name and ends as AUTHENTICATION. The names must match letter for
// letter, case included.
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

// Walks the phrases in list order and cuts the text after each one found. A phrase standing before
// an earlier hit therefore stays plain: "Confirm connection, then Add new" comes out with only
// "Add new" in bold. The phrases are English, so a catalogue text in another language has bold
// parts only where it contains them word for word.
QString formattedText(const QString &text)
{
    // The order is part of the result. In step 3 "return to this screen" stands before "Confirm
    // connection", as it does here, so both become bold; swapped, the first would stay plain.
    static const QStringList phrases{QStringLiteral("Security > API Controls > Domain-Wide Delegation"),
                                     QStringLiteral("Add new"), QStringLiteral("return to this screen"),
                                     QStringLiteral("Confirm connection")};
    QString out;
    QString rest = text;
    for (const QString &phrase : phrases) {
        // The search runs on the unescaped text: the first phrase contains greater-than signs and
        // would not match once they are escaped. A missing phrase leaves rest as it is for the
        // next one.
        const qsizetype at = rest.indexOf(phrase);
        if (at < 0)
            continue;
        out += styled(rest.left(at)) + QStringLiteral("<b>") + styled(phrase) + QStringLiteral("</b>");
        rest = rest.mid(at + phrase.size());
    }
    return out + styled(rest);
}

// Splits the title round the link words and escapes each part. In "Open Google Admin Console" the
// words start at 5 and are 20 characters long, so "Open " goes before the link and the text after
// it, from 25, is empty.
QString instructionTitle(const QString &title)
{
    static const QString link = QStringLiteral("Google Admin Console");
    const qsizetype at = title.indexOf(link);
    // The English titles of steps 2 and 3 end here, as does a catalogue title that translates the
    // name.
    if (at < 0)
        return styled(title);
    // arg works on the opening tag alone, before it is joined to the title, so a percent sign with
    // a number in the title is left as it is.
    return styled(title.left(at)) + QStringLiteral("<a href=\"%1\">").arg(QLatin1String(kAdminConsoleLink))
           + styled(link) + QStringLiteral("</a>") + styled(title.mid(at + link.size()));
}

// Fills one map for the whole step flow. The switch sets what differs between all three kinds;
// below it come the texts that differ only between Slack and the two Google kinds, then the
// instructions, which do not depend on the kind.
QVariantMap stepConfig(ConnectorType type, const QString &clientId, const QStringList &scopes, FlowTexts texts)
{
    const Pick pick{texts};
    QVariantMap config;
    config[QStringLiteral("icon")] = connector_type::iconPath(type);
    const QString setupTitle = pick(&S::connector_step_intro_feature_setup_title,
                                    QStringLiteral("Google Workspace Console Setup Required"));
    const QString setupDescription =
        pick(&S::connector_step_intro_feature_setup_desc,
             QStringLiteral("Click \"Start Connection\" to begin setup in your Google Workspace Admin Console."));
    QVariantList features;
    // There is no default case. A new kind needs a case of its own, or the map comes out without
    // introTitle and connectingTitle and with an empty features list.
    switch (type) {
    case ConnectorType::gmail:
        config[QStringLiteral("introTitle")] = pick(&S::connector_step_intro_gmail_title,
                                                    QStringLiteral("Getting Started with Varnhold AI on\nGoogle workspace"));
        features = {feature("externalLink", setupTitle, setupDescription),
                    feature("check",
                            pick(&S::connector_step_intro_feature_permissions_gmail_title,
                                 QStringLiteral("Gmail permissions are strictly respected")),
                            pick(&S::connector_step_intro_feature_permissions_gmail_desc,
                                 QStringLiteral("AI responses are based only on the emails sent or received by the "
                                                "authenticated Gmail account.\nMembers cannot access or reference emails "
                                                "outside their own account, even if they belong to the same Google "
                                                "Workspace."))),
                    feature("lock", pick(&S::connector_step_intro_feature_privacy_gmail,
                                         QStringLiteral("Varnhold does not train its models on your Gmail data")))};
        config[QStringLiteral("connectingTitle")] = pick(&S::connector_step_connecting_title_gmail,
                                                         QStringLiteral("Connecting Gmail from Varnhold"));
        break;
    case ConnectorType::googleDrive:
        config[QStringLiteral("introTitle")] = pick(&S::connector_step_intro_drive_title,
                                                    QStringLiteral("Getting Started with Varnhold AI on\nGoogle Drive"));
        features = {feature("externalLink", setupTitle, setupDescription),
                    feature("check",
                            pick(&S::connector_step_intro_feature_permissions_drive_title,
                                 QStringLiteral("Drive permissions are strictly respected")),
                            pick(&S::connector_step_intro_feature_permissions_drive_desc,
                                 QStringLiteral("AI responses are based only on the files you have access to in Google "
                                                "Drive."))),
                    feature("lock", pick(&S::connector_step_intro_feature_privacy_drive,
                                         QStringLiteral("Varnhold does not train its models on your Drive data")))};
        config[QStringLiteral("connectingTitle")] = pick(&S::connector_step_connecting_title_drive,
                                                         QStringLiteral("Connecting Google Drive from Varnhold"));
        break;
    case ConnectorType::slack:
        config[QStringLiteral("introTitle")] = pick(&S::connector_step_intro_slack_title,
                                                    QStringLiteral("Getting Started with Varnhold AI on\nSlack"));
        features = {feature("externalLink",
                            pick(&S::connector_step_intro_feature_slack_new_tab_title,
                                 QStringLiteral("Slack will open in a new tab")),
                            pick(&S::connector_step_intro_feature_slack_new_tab_desc,
                                 QStringLiteral("Click \"Start Connection\" below, then authenticate and agree to the "
                                                "terms of service in the new tab."))),
                    feature("check",
                            pick(&S::connector_step_intro_feature_permissions_slack_title,
                                 QStringLiteral("Slack permissions are strictly respected.")),
                            pick(&S::connector_step_intro_feature_permissions_slack_desc,
                                 QStringLiteral("Members can only receive AI responses based on the messages and "
                                                "channels they are authorized to access."))),
                    feature("lock", pick(&S::connector_step_intro_feature_privacy_slack,
                                         QStringLiteral("Varnhold does not train its models on your Slack data")))};
        config[QStringLiteral("connectingTitle")] = pick(&S::connector_step_connecting_title_slack,
                                                         QStringLiteral("Select Channels to Connect"));
        break;
    }
    config[QStringLiteral("features")] = features;
    const bool slack = type == ConnectorType::slack;
    const bool phone = texts == FlowTexts::Catalogue;
    config[QStringLiteral("configTitle")] =
        slack ? pick(&S::connector_step_config_title_slack, QStringLiteral("Follow Slack's prompts\nin your browser"))
              : pick(&S::connector_step_config_title_gmail, QStringLiteral("Follow the steps below in your browser"));
    // Slack on the desktop spells the button "Start Connection", the words its first feature
    // quotes. The other three combinations go through pick, whose English text has a small c.
    config[QStringLiteral("startButtonText")] = slack && !phone ? QStringLiteral("Start Connection")
                                                                : pick(&S::connector_step_intro_button_start,
                                                                       QStringLiteral("Start connection"));
    config[QStringLiteral("confirmButtonText")] =
        slack ? pick(&S::connector_step_select_channels_button_confirm, QStringLiteral("Confirm selection"))
              : pick(&S::connector_step_config_button_confirm, QStringLiteral("Confirm connection"));
    // Built for Slack as well, so the key is there for each kind. The client ID and the scopes
    // appear only in step 2. The scopes are joined by line breaks, which is why that field is
    // multiline: two scopes give two lines, an empty list an empty value.
    config[QStringLiteral("instructions")] = QVariantList{
        instruction(1, pick(&S::connector_step_config_step1_title, QStringLiteral("Open Google Admin Console")),
                    {pick(&S::connector_step_config_step1_bullet1,
                          QStringLiteral("In the Admin Console, go to: Security > API Controls > Domain-Wide Delegation")),
                     pick(&S::connector_step_config_step1_bullet2, QStringLiteral("Click: Add new"))},
                    {}, QString()),
        instruction(2, pick(&S::connector_step_config_step2_title, QStringLiteral("Enter the Client ID and Scopes below")),
                    {},
                    {field(pick(&S::connector_step_config_label_client_id, QStringLiteral("Client ID")), clientId, false),
                     field(pick(&S::connector_step_config_label_oauth_scopes, QStringLiteral("OAuth Scopes")),
                           scopes.join(u'\n'), true)},
                    QString()),
        instruction(3, pick(&S::connector_step_config_step3_title, QStringLiteral("Save the configuration")), {}, {},
                    pick(&S::connector_step_config_step3_desc,
                         QStringLiteral("Confirm and save the new API client setup.\n\nOnce setup is complete, return "
                                        "to this screen and click Confirm connection to finish")))};
    return config;
}

QVariantMap successConfig(ConnectorType type, FlowTexts texts)
{
    const Pick pick{texts};
    // Serves the words that do not follow texts: the first step's title and its wait message.
    // Passing them through pick would need English texts and change what the desktop shows in
    // other languages.
    const S &s = S::current();
    QString firstStep;
    QString secondStep;
    switch (type) {
    case ConnectorType::gmail:
        firstStep = s.connector_gmail_connecting();
        secondStep = pick(&S::connector_dialog_success_step2_gmail,
                          QStringLiteral("Varnhold will be able to search and answer questions across Varnhold and Gmail Knowledge"));
        break;
    case ConnectorType::slack:
        firstStep = s.connector_slack_connecting();
        secondStep = pick(&S::connector_dialog_success_step2_slack,
                          QStringLiteral("Varnhold will be able to search and answer questions across Varnhold and Slack Knowledge"));
        break;
    case ConnectorType::googleDrive:
        firstStep = s.connector_google_drive_connecting();
        secondStep = pick(&S::connector_dialog_success_step2_drive,
                          QStringLiteral("Varnhold will be able to search and answer questions across Varnhold and "
                                         "Google Drive Knowledge"));
        break;
    }
    // The second step has an empty description instead of none, so both maps have the same keys.
    const QVariantList steps{
        QVariantMap{{QStringLiteral("number"), 1}, {QStringLiteral("title"), firstStep},
                    {QStringLiteral("description"), s.connector_sync_wait_message()}},
        QVariantMap{{QStringLiteral("number"), 2}, {QStringLiteral("title"), secondStep},
                    {QStringLiteral("description"), QString()}}};
    return {{QStringLiteral("icon"), connector_type::iconPath(type)},
            {QStringLiteral("title"), pick(&S::connector_dialog_success_title, QStringLiteral("You're done!"))},
            {QStringLiteral("subtitle"), pick(&S::connector_dialog_success_subtitle, QStringLiteral("What happens next:"))},
            {QStringLiteral("steps"), steps},
            {QStringLiteral("buttonText"), pick(&S::connector_dialog_success_button, QStringLiteral("Got it"))}};
}

} // namespace connector_flow_texts
} // namespace kestrum::connectors
