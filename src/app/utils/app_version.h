#pragma once

#include "core/container.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum {

// The check that blocks the application with the force-update dialog when
// a newer version than the installed one is published. Screens call
// checkForUpdate() once after their first frame and show the dialog while
// `updateRequired` is true.
class AppVersion : public QObject {
    Q_OBJECT
    KESTRUM_CONTAINER_SINGLETON(AppVersion)
    Q_PROPERTY(bool updateRequired READ updateRequired NOTIFY updateRequiredChanged)
public:
    explicit AppVersion(core::Container &container);

    // The installed version ("1.2.3") from the platform's package information.
    QCoro::Task<QString> getInstalledVersion();
    // The latest published version. Nothing publishes one, so there is none.
    virtual QCoro::Task<std::optional<QString>> getLatestVersion();

    // Reads the latest and the installed version and, when the latest is
    // newer, asks for the force-update dialog.
    QCoro::Task<void> check();
    Q_INVOKABLE void checkForUpdate();

    // Asks the screens for the blocking update dialog.
    Q_INVOKABLE void showDialogForDetail();
    bool updateRequired() const { return m_updateRequired; }

    // The update button: opens the application's page in the browser when
    // the desktop can open it. False when nothing was opened.
    Q_INVOKABLE bool openStorePage();
    // The application's page: the web application's address.
    QUrl storePageUrl() const;

    // Whether `latest` is newer than `installed`, part by part. A version
    // part that is not a whole number makes the two incomparable: not newer.
    static bool isNewerVersion(const QString &latest, const QString &installed);

Q_SIGNALS:
    void updateRequiredChanged();

private:
    core::Container &m_container;
    bool m_updateRequired = false;
};

} // namespace kestrum
