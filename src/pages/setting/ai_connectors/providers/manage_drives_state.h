#pragma once

// The manage-drives dialog of a connected Google Drive: the drives with the
// synced ones ticked, the change of ticks (only while the connector's login
// is valid), the confirmation that the change resets the connection, and
// the new drive set sent to the service.

#include "core/notifier.h"
#include "models/remote/connect/google_drive/list_drives_response.h"
#include "services/apis/connect/connect_api.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum::connectors {

struct ManageDrivesModel {
    bool isLoading = true;
    bool loadFailed = false;
    QList<models::DriveData> drives;
    QStringList selectedDriveIds; // in ticking order
    bool confirmShown = false;
    bool isSaving = false;

    static ManageDrivesModel getDefault() { return {}; }
    bool operator==(const ManageDrivesModel &) const = default;
};

#ifdef Q_MOC_RUN
class ManageDrivesState : public kestrum::core::NotifierBase {
#else
class ManageDrivesState : public core::Notifier<ManageDrivesModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoggedIn MEMBER m_isLoggedIn NOTIFY isLoggedInChanged)
    // The phone's dialog speaks the interface language; the desktop's English.
    Q_PROPERTY(bool catalogueTexts MEMBER m_catalogueTexts NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(QVariantList drives READ drives NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(bool confirmShown READ confirmShown NOTIFY stateChanged)
    Q_PROPERTY(QString brandIcon READ brandIcon CONSTANT)
public:
    explicit ManageDrivesState(QObject *parent = nullptr);
    explicit ManageDrivesState(core::Container &container, bool isLoggedIn);
    ~ManageDrivesState() override;

    bool isLoading() const { return state().isLoading; }
    QString error() const;
    QVariantList drives() const;
    bool canConfirm() const { return m_isLoggedIn && !state().selectedDriveIds.isEmpty(); }
    bool confirmShown() const { return state().confirmShown; }
    QString brandIcon() const;

    // Loads the drives afresh (each opening of the dialog).
    Q_INVOKABLE void load();
    Q_INVOKABLE void toggleDrive(const QString &id);
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void answerConfirm(bool confirmed);
    Q_INVOKABLE void cancel();

Q_SIGNALS:
    void isLoggedInChanged();
    // The dialog ends; `saved`: the drive set was sent.
    void finished(bool saved);

protected:
    void started() override;

private:
    bool m_isLoggedIn = false;
    bool m_catalogueTexts = false;
    std::unique_ptr<api::ConnectApi> m_api;
    core::Lane m_load;
};

} // namespace kestrum::connectors
