/*
 * Converts share entity types from and to their wire texts, and to labels in the interface
 * language.
 */
#include "models/domain/share_entity_type.h"

#include "generated/l10n.h"

namespace kestrum::share_entity_type {

std::optional<ShareEntityType> match(const QString &text)
{
    // Lower-casing lets "GROUP" be looked up as "group".
    return json::matchWireText<ShareEntityType>(text.toLower().toStdString());
}

ShareEntityType fromString(const QString &text)
{
    // Hides an unknown text behind user; match() keeps the difference visible.
    return match(text).value_or(ShareEntityType::user);
}

QString value(ShareEntityType type)
{
    return json::wireQString(type);
}

QString getDisplayName(ShareEntityType type)
{
    const S &texts = S::current();
    switch (type) {
    case ShareEntityType::user:
        return texts.entity_user();
    case ShareEntityType::group:
        return texts.entity_group();
    case ShareEntityType::organization:
        return texts.entity_organization();
    }
    // A value outside the enumerators is labelled as a user too.
    return texts.entity_user();
}

} // namespace kestrum::share_entity_type
