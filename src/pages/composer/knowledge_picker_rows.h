#pragma once

#include "core/list_model.h"

#include <QString>
#include <qqmlintegration.h>

namespace kestrum::composer {

// One row of the knowledge picker: a file or a folder with what its line
// shows.
struct KnowledgePickerRow {
    QString id;
    QString name;
    bool isFolder = false;
    QString iconPath;
    int iconSize = 24;
    QString detail; // owner  •  date  [•  size]
    bool selected = false;
    // A folder opens; a file is picked only once AI processing took it.
    bool pickable = true;
    // "ready", "failed", "processing" or "" (no badge).
    QString aiStatus;
    bool operator==(const KnowledgePickerRow &) const = default;
};

// The rows the picker shows. A list that grew by a page keeps its first
// rows in place (the view keeps its scroll position).
class KnowledgePickerRows : public core::ListModel<KnowledgePickerRow> {
    Q_OBJECT
    QML_ANONYMOUS
public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        IsFolderRole,
        IconPathRole,
        IconSizeRole,
        DetailRole,
        SelectedRole,
        PickableRole,
        AiStatusRole,
    };

    explicit KnowledgePickerRows(QObject *parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;
    // Shows `next`: appended rows are inserted, changed rows updated, any
    // other change replaces the list.
    void show(QList<KnowledgePickerRow> next);

protected:
    QVariant roleData(const KnowledgePickerRow &row, int role) const override;
};

} // namespace kestrum::composer
