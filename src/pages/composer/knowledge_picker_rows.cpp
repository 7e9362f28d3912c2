/*
 * Maps row fields to QML roles and turns a freshly built list into model changes. Callers hand
 * over the complete list, and show() compares ids in order to choose between growing the current
 * rows and replacing them.
 */
#include "pages/composer/knowledge_picker_rows.h"

namespace kestrum::composer {

KnowledgePickerRows::KnowledgePickerRows(QObject *parent)
    : core::ListModel<KnowledgePickerRow>(core::Scope::Workspace, parent)
{
}

QHash<int, QByteArray> KnowledgePickerRows::roleNames() const
{
    return {{IdRole, "id"},           {NameRole, "name"},     {IsFolderRole, "isFolder"},
            {IconPathRole, "iconPath"}, {IconSizeRole, "iconSize"}, {DetailRole, "detail"},
            {SelectedRole, "selected"}, {PickableRole, "pickable"}, {AiStatusRole, "aiStatus"}};
}

QVariant KnowledgePickerRows::roleData(const KnowledgePickerRow &row, int role) const
{
    switch (role) {
    case IdRole:
        return row.id;
    case NameRole:
        return row.name;
    case IsFolderRole:
        return row.isFolder;
    case IconPathRole:
        return row.iconPath;
    case IconSizeRole:
        return row.iconSize;
    case DetailRole:
        return row.detail;
    case SelectedRole:
        return row.selected;
    case PickableRole:
        return row.pickable;
    case AiStatusRole:
        return row.aiStatus;
    default:
        return {};
    }
}

void KnowledgePickerRows::show(QList<KnowledgePickerRow> next)
{
    const QList<KnowledgePickerRow> &now = rows();
    bool sameIds = next.size() >= now.size();
    for (qsizetype i = 0; sameIds && i < now.size(); ++i)
        sameIds = now[i].id == next[i].id;
    // With no rows yet the id loop passes trivially, so the empty case is sent here too. Two empty
    // lists compare equal and cause no change.
    if (!sameIds || now.isEmpty()) {
        if (now != next)
            setRows(std::move(next));
        return;
    }
    // With rows a, b and a next list of a, b, c, kept is 2: a and b are replaced only if a field
    // differs, then c is inserted at 2.
    const int kept = int(now.size());
    QList<KnowledgePickerRow> extra = next.mid(kept);
    for (int i = 0; i < kept; ++i) {
        if (!(now[i] == next[i]))
            replaceRows(i, 1, {next[i]});
    }
    if (!extra.isEmpty())
        replaceRows(kept, 0, std::move(extra));
}

} // namespace kestrum::composer
