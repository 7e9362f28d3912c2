#pragma once

#include "core/list_model.h"
#include "models/remote/knowledge_response/tag_knowledge_response.h"

namespace kestrum {

// One row of the desktop tag table.
struct DesktopTagRow {
    QString id;
    QString name;
    QString colorCode;
    // The item count as shown: empty when the count is absent or below 1.
    QString countText;
    // "View items" replaces the count while the row is hovered.
    bool canViewItems = false;

    static DesktopTagRow of(const models::TagData &tag);
    bool operator==(const DesktopTagRow &) const = default;
};

// The rows of the desktop tag table, changed by differences only.
class DesktopTagRowListModel : public core::ListModel<DesktopTagRow> {
    Q_OBJECT
public:
    enum Role { IdRole = Qt::UserRole + 1, NameRole, ColorCodeRole, CountTextRole, CanViewItemsRole };

    explicit DesktopTagRowListModel(QObject *parent = nullptr);

    void show(const QList<models::TagData> &tags);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const DesktopTagRow &row, int role) const override;
};

} // namespace kestrum
