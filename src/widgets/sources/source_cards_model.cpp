/*
 * Turns source rows into the values that a card delegate reads by role name. Rows arrive with
 * their number and highlight already set; roleData derives the rest from the row's source when a
 * role is read and stores nothing between reads. Labels, icons, dates and access come from shared
 * helpers, while shownName settles the one name used both for display and for the preview check.
 */
#include "widgets/sources/source_cards_model.h"

#include "app/utils/source_helpers.h"
#include "widgets/sources/source_list_rules.h"

namespace kestrum::sources {

using models::SourceType;

SourceCardsModel::SourceCardsModel(QObject *parent)
    : core::ListModel<SourceCardRow>(core::Scope::Workspace, parent)
{
}

// A role has to stand both here and in roleData: without an entry here QML has no name to bind to,
// and without a case there it reads as an invalid QVariant.
QHash<int, QByteArray> SourceCardsModel::roleNames() const
{
    return {
        {NumberRole, "number"},
        {HighlightedRole, "highlighted"},
        {IsWebRole, "isWeb"},
        {IsGmailRole, "isGmail"},
        {DocIdRole, "docId"},
        {SourceTypeRole, "sourceType"},
        {TypeLabelRole, "typeLabel"},
        {TypeIconRole, "typeIcon"},
        {MimeIconRole, "mimeIcon"},
        {DateRole, "date"},
        {FileDateRole, "fileDate"},
        {FileNameRole, "fileName"},
        {DescriptionRole, "description"},
        {PreviewableRole, "previewable"},
        {AccessibleRole, "accessible"},
        {AddressRole, "address"},
        {SourceRole, "source"},
    };
}

QString SourceCardsModel::shownName(const models::EnrichedSource &source)
{
    // Only a null value falls through to fileName; an empty originalFilename would be returned as
    // it is. enrichSources passes over a document's empty name and puts the given file name here
    // instead.
    if (source.originalFilename)
        return *source.originalFilename;
    return source.fileName.value_or(QString());
}

QVariant SourceCardsModel::roleData(const SourceCardRow &row, int role) const
{
    const models::EnrichedSource &source = row.source;
    switch (role) {
    case NumberRole:
        return row.number;
    case HighlightedRole:
        return row.highlighted;
    case IsWebRole:
        return source.sourceType == SourceType::web;
    case IsGmailRole:
        return source.sourceType == SourceType::gmail;
    case DocIdRole:
        return source.docId.value_or(QString());
    case SourceTypeRole:
        return models::source_type::wireName(source.sourceType);
    case TypeLabelRole:
        return models::source_type::getSourceDisplayName(source.sourceType);
    case TypeIconRole:
        return SourceHelpers::getSourceIcon(source.sourceType, source.mimeType.value_or(QString()),
                                            QStringLiteral("w-5 h-5"))
            .path;
    case MimeIconRole:
        return SourceHelpers::getSourceIconFromMimeType(source.mimeType.value_or(QString()),
                                                        QStringLiteral("w-5 h-5"), source.sourceType)
            .path;
    case DateRole:
        // createdAt wins over fileDate for the formatted date, whereas FileDateRole returns
        // fileDate untouched.
        return SourceHelpers::formatDate(source.createdAt ? source.createdAt : source.fileDate);
    case FileDateRole:
        return source.fileDate.value_or(QString());
    case FileNameRole:
        return shownName(source);
    case DescriptionRole:
        return source.displayDescription().value_or(QString());
    case PreviewableRole:
        return SourceHelpers::canPreview(source.mimeType, shownName(source));
    case AccessibleRole:
        return SourceHelpers::getAccessStatus(source.accessStatus);
    case AddressRole:
        return source.fileSrc.value_or(QString());
    case SourceRole:
        // Each read writes the source to JSON and parses it back into a map, so this role costs
        // more than the plain fields.
        return sourceToVariant(source);
    default:
        return QVariant();
    }
}

} // namespace kestrum::sources
