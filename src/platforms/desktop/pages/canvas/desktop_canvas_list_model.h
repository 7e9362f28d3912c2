#pragma once

#include "core/list_model.h"

#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// One canvas of the desktop canvas list.
struct DesktopCanvasListRow {
    QString key; // the external canvas id, else the canvas id
    QString canvasId; // the external canvas id: what the content opens
    QString title; // as the service has it ("" for none)
    QString titleMarkup; // the title as rich text, the search's matches marked
    bool draft = false;

    bool operator==(const DesktopCanvasListRow &) const = default;
};

// The rows of the desktop canvas list, changed by differences only: a
// further page adds rows at the end and a patched title or status changes
// its row in place, so the list keeps its place and its delegates.
class DesktopCanvasListModel : public core::ListModel<DesktopCanvasListRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the desktop canvas screen")
public:
    enum Role { CanvasIdRole = Qt::UserRole + 1, TitleRole, TitleMarkupRole, DraftRole };

    explicit DesktopCanvasListModel(QObject *parent = nullptr);

    void show(QList<DesktopCanvasListRow> rows);
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const DesktopCanvasListRow &row, int role) const override;
};

} // namespace kestrum
