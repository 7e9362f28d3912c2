#pragma once

// The short lists of choices the handheld knowledge sheets and bars show (a
// sheet's actions, the selection bar's icons, the sort orders, the filter
// options), each a map with "key", "label", "icon", "enabled", "danger",
// "selected", "ascending" and "color" (the roles "allowed" and "chosen" for
// "enabled" and "selected"). Changed by differences, keyed by
// "key", so that a choice that only changes its state keeps its row.

#include "core/list_model.h"

#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum {

class KnowledgeChoiceRows : public core::ListModel<QVariantMap> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the knowledge screen")
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        EnabledRole,
        DangerRole,
        SelectedRole,
        AscendingRole,
        ColorRole,
        IconSizeRole, // in design units; 0 for the view's own
        OwnColoursRole, // the icon keeps its colours, enabled or not
    };

    explicit KnowledgeChoiceRows(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    void show(const QVariantList &choices);

private:
    QVariant roleData(const QVariantMap &row, int role) const override;
};

} // namespace kestrum
