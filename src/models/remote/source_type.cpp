/*
 * Translates between a source's wire text, its SourceType and what views show for it: two sorts of
 * label and an icon path. Text comes in through fromString, and the resulting type is the key for
 * the other lookups. Each of the label and icon lookups has a fallback, so callers get a text or
 * path for every type.
 */
#include "models/remote/source_type.h"

namespace kestrum::models::source_type {

SourceType fromString(const QString &text)
{
    // "gdrive" is not in the wire table, so it is caught before the lookup. The alias works one
    // way: wireName gives "google_drive" for both spellings.
    if (text == u"gdrive" || text == u"google_drive")
        return SourceType::googleDrive;
    // The view points into a temporary std::string that lives until the end of this statement;
    // keeping the view in a variable for a later call would leave it dangling.
    return json::fromWireText<SourceType>(std::string_view(text.toStdString()));
}

QString wireName(SourceType type)
{
    return json::wireQString(type);
}

QString getSourceDisplayName(SourceType type)
{
    switch (type) {
    case SourceType::upload:
    case SourceType::dataAnalysis:
        return QStringLiteral("My Knowledge");
    case SourceType::web:
        return QStringLiteral("Web");
    case SourceType::gmail:
        return QStringLiteral("Gmail");
    case SourceType::googleDrive:
        return QStringLiteral("Google Drive");
    case SourceType::slack:
        return QStringLiteral("Slack");
    case SourceType::notion:
        return QStringLiteral("Notion");
    case SourceType::confluence:
        return QStringLiteral("Confluence");
    case SourceType::googleDocs:
        return QStringLiteral("Google Docs");
    case SourceType::canvas:
        return QStringLiteral("Canvas");
    // Listed by name instead of using a default, so that compilers that check enum switches can
    // warn when a new SourceType has no label.
    case SourceType::document:
    case SourceType::unknown:
        break;
    }
    return QStringLiteral("Unknown");
}

QString getInputComposerSourceDisplayName(SourceType type)
{
    switch (type) {
    case SourceType::web:
        return QStringLiteral("Web Search");
    case SourceType::gmail:
        return QStringLiteral("Gmail Connector");
    case SourceType::googleDrive:
        return QStringLiteral("Google Drive Connector");
    case SourceType::slack:
        return QStringLiteral("Slack Connector");
    case SourceType::notion:
        return QStringLiteral("Notion Connector");
    case SourceType::confluence:
        return QStringLiteral("Confluence Connector");
    // Types without a composer wording take the general label, so `upload` gives "My Knowledge". A
    // new type lands here without a compiler warning about the missing case.
    default:
        return getSourceDisplayName(type);
    }
}

QString getIcon(SourceType type)
{
    switch (type) {
    case SourceType::upload:
    case SourceType::web:
    case SourceType::document:
    case SourceType::dataAnalysis:
        return QStringLiteral("assets/app/svg/ic_folder.svg");
    case SourceType::gmail:
        return QStringLiteral("assets/app/svg/gmail_icon.svg");
    case SourceType::googleDrive:
        return QStringLiteral("assets/app/svg/google_drive_icon.svg");
    case SourceType::slack:
        return QStringLiteral("assets/app/svg/slack_logo.svg");
    // These types share the plain file icon with `unknown`, although the first four have labels of
    // their own: `notion` shows "Notion" beside file_icon.svg.
    case SourceType::notion:
    case SourceType::confluence:
    case SourceType::googleDocs:
    case SourceType::canvas:
    case SourceType::unknown:
        break;
    }
    return QStringLiteral("assets/app/svg/file_icon.svg");
}

} // namespace kestrum::models::source_type
