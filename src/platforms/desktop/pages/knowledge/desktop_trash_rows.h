#pragma once

#include "core/list_model.h"
#include "models/remote/knowledge_response/trash_response.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

namespace kestrum {

// One row of the desktop trash table, as drawn.
struct DesktopTrashRow {
    QString id;
    QString name;
    QString iconPath;
    QVariantList tags;
    QString deletedByName;
    QString deletedByAvatar; // a picture address, or empty: the initial is drawn
    QString deletedByInitial;
    QString deletedDate;
    bool isSelected = false;
    // The person owns the entry (a folder by its folder's grants, a file by
    // its document's): the menu's entries are enabled.
    bool canPerformActions = false;

    static DesktopTrashRow of(const models::TrashItem &item, bool selected, const QDateTime &now);
    bool operator==(const DesktopTrashRow &) const = default;
};

// The rows of the desktop trash table, changed by differences only.
class DesktopTrashRowListModel : public core::ListModel<DesktopTrashRow> {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IconPathRole,
        TagsRole,
        DeletedByNameRole,
        DeletedByAvatarRole,
        HasAvatarRole,
        DeletedByInitialRole,
        DeletedDateRole,
        IsSelectedRole,
        CanPerformActionsRole,
    };

    explicit DesktopTrashRowListModel(QObject *parent = nullptr);

    void show(QList<DesktopTrashRow> rows);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const DesktopTrashRow &row, int role) const override;
};

} // namespace kestrum
