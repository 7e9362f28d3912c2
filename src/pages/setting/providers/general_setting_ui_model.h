#pragma once

#include "models/remote/auth_response/org_invite_response.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The workspace the settings show as the current one, and the state of an
// edit of it.
struct GeneralSettingUIModel {
    Q_GADGET
    QML_VALUE_TYPE(generalSettingUIModel)
    Q_PROPERTY(QString errorTextFromServer MEMBER errorTextFromServer)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(kestrum::models::OrgInviteResponse workspace MEMBER workspace)
public:
    // The text of the last failed edit; cleared when an edit starts.
    QString errorTextFromServer;
    // An edit runs.
    bool isLoading = false;
    models::OrgInviteResponse workspace = models::OrgInviteResponse::getDefault();

    static GeneralSettingUIModel getDefault() { return {}; }
    bool operator==(const GeneralSettingUIModel &) const = default;
};

} // namespace kestrum
