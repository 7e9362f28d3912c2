#include "pages/knowledge/knowledge_choice_rows.h"

#include <iterator>

namespace kestrum {

namespace choice_roles {

// The role names, and the keys of the maps they read ("allowed" and
// "chosen", as QML items already have "enabled" and "selected").
const QByteArray kNames[] = {"key", "label", "icon", "allowed", "danger", "chosen", "ascending", "color",
                             "iconSize", "ownColours"};
const char *const kKeys[] = {"key", "label", "icon", "enabled", "danger", "selected", "ascending", "color",
                             "iconSize", "ownColours"};

} // namespace choice_roles

KnowledgeChoiceRows::KnowledgeChoiceRows(QObject *parent)
    : core::ListModel<QVariantMap>(core::Scope::Workspace, parent)
{
}

QHash<int, QByteArray> KnowledgeChoiceRows::roleNames() const
{
    QHash<int, QByteArray> out;
    for (int i = 0; i < int(std::size(choice_roles::kNames)); ++i)
        out.insert(KeyRole + i, choice_roles::kNames[i]);
    return out;
}

void KnowledgeChoiceRows::show(const QVariantList &choices)
{
    QList<QVariantMap> rows;
    for (const QVariant &choice : choices)
        rows.append(choice.toMap());
    applyRows(std::move(rows), [](const QVariantMap &row) { return row.value(QStringLiteral("key")).toString(); });
}

QVariant KnowledgeChoiceRows::roleData(const QVariantMap &row, int role) const
{
    const int index = role - KeyRole;
    if (index < 0 || index >= int(std::size(choice_roles::kNames)))
        return {};
    const QVariant value = row.value(QString::fromLatin1(choice_roles::kKeys[index]));
    if (value.isValid())
        return value;
    // Absent flags read as false, an absent size as 0, absent texts as empty.
    if (role == IconSizeRole)
        return QVariant(0.0);
    return role == EnabledRole || role == DangerRole || role == SelectedRole || role == AscendingRole
                   || role == OwnColoursRole
               ? QVariant(false)
               : QVariant(QString());
}

} // namespace kestrum
