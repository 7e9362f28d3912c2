#pragma once

// The connected connectors as the desktop table shows them: one row per
// connector, in the service's order, with what each cell shows. The rows
// change by differences: a connector whose status changes (or that turns
// to "Disconnecting...") changes its own row only.

#include "core/list_model.h"
#include "pages/setting/ai_connectors/providers/connected_connector_data.h"

#include <QColor>
#include <QDateTime>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum::connectors {

struct AIConnectorsUIModel;

struct ConnectedConnectorRow {
    QString id;
    QString type; // the wire name
    QString name;
    QString icon;
    QString subtitle; // empty: left out
    QString timeAgo;
    QString statusText;
    QColor statusColor;
    QColor statusFill;
    bool showsLoginButton = false;
    bool statusClickable = false;
    bool settingsEnabled = false;

    bool operator==(const ConnectedConnectorRow &) const = default;
};

class ConnectedConnectorListModel : public core::ListModel<ConnectedConnectorRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the connectors page")
public:
    enum Role {
        ConnectorIdRole = Qt::UserRole + 1,
        TypeRole,
        NameRole,
        IconRole,
        SubtitleRole,
        TimeAgoRole,
        StatusTextRole,
        StatusColorRole,
        StatusFillRole,
        ShowsLoginButtonRole,
        StatusClickableRole,
        SettingsEnabledRole,
    };
    Q_ENUM(Role)

    explicit ConnectedConnectorListModel(QObject *parent = nullptr);

    // The row of one connector for the viewer in `layout`; `disconnecting`:
    // its disconnection was sent and not answered yet.
    static ConnectedConnectorRow rowOf(const ConnectedConnectorData &connector, ConnectedConnectorData::Layout layout,
                                       bool isMember, bool disconnecting, const QDateTime &now);

    // Shows these rows, changing only what differs from the rows shown.
    void show(QList<ConnectedConnectorRow> rows);
    // Shows the connectors of `model` in `layout`, at `now`.
    void showConnectors(const AIConnectorsUIModel &model, ConnectedConnectorData::Layout layout, const QDateTime &now);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleData(const ConnectedConnectorRow &row, int role) const override;
};

} // namespace kestrum::connectors
