/*
 * Holds the state of a dialog for choosing drives. load() fills the drive list and the ticks,
 * toggleDrive() changes the ticks, confirm() raises the question, and answerConfirm() sends the
 * whole ticked set. A successful save or a cancel emits finished(), while a failed save leaves the
 * drives and ticks in place. The requests go through m_api, which exists only once started() has
 * run with a container.
 */
#include "pages/setting/ai_connectors/providers/manage_drives_state.h"

#include "app/assets/app_assets.h"
#include "core/container.h"
#include "generated/l10n.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum::connectors {

ManageDrivesState::ManageDrivesState(QObject *parent)
    : core::Notifier<ManageDrivesModel>(core::Scope::Workspace, ManageDrivesModel::getDefault(), parent)
{
}

ManageDrivesState::ManageDrivesState(core::Container &container, bool isLoggedIn)
    : core::Notifier<ManageDrivesModel>(container, core::Scope::Workspace)
    , m_isLoggedIn(isLoggedIn)
{
    // With the container given here the API can be made at once; a virtual call in a constructor
    // runs this class's own started().
    started();
}

ManageDrivesState::~ManageDrivesState() = default;

void ManageDrivesState::started()
{
    if (!container())
        return;
    m_api = std::make_unique<api::ConnectApi>(*container());
}

QString ManageDrivesState::brandIcon() const
{
    return AppAssets::init().varnholdIcon().path;
}

QVariantList ManageDrivesState::drives() const
{
    QVariantList rows;
    for (const models::DriveData &drive : state().drives) {
        // The tick comes from selectedDriveIds, not from drive.isSelected, so it follows the
        // viewer's changes after loading.
        rows.append(QVariantMap{{QStringLiteral("id"), drive.id},
                                {QStringLiteral("name"), drive.name},
                                {QStringLiteral("selected"), state().selectedDriveIds.contains(drive.id)}});
    }
    return rows;
}

void ManageDrivesState::load()
{
    if (!m_api)
        return;
    // Starting from the default model also drops the drives, ticks and open confirmation of an
    // earlier opening.
    update([](ManageDrivesModel &next) {
        next = ManageDrivesModel::getDefault();
        next.isLoading = true;
        next.loadFailed = false;
    });
    // A valid login offers every drive; otherwise only the synced ones show.
    run(m_load, m_isLoggedIn ? m_api->getAvailableDrives() : m_api->getSyncedDrives(),
        [this](models::ListDrivesResponse answer) {
            QStringList selected;
            for (const models::DriveData &drive : answer.data) {
                // Each id is kept once, because toggleDrive() removes a single entry: an id stored
                // twice would stay ticked after being unticked.
                if (drive.isSelected && !selected.contains(drive.id))
                    selected.append(drive.id);
            }
            update([&](ManageDrivesModel &next) {
                next.drives = answer.data;
                next.selectedDriveIds = selected;
                next.isLoading = false;
            });
        },
        [this](const QString &) {
            update([](ManageDrivesModel &next) {
                next.loadFailed = true;
                next.isLoading = false;
            });
        });
}

QString ManageDrivesState::error() const
{
    if (!state().loadFailed)
        return QString();
    return m_catalogueTexts ? S::current().connector_error_failed_to_load_drives() : QStringLiteral("Failed to load drives");
}

void ManageDrivesState::toggleDrive(const QString &id)
{
    if (!m_isLoggedIn)
        return;
    update([&id](ManageDrivesModel &next) {
        // With ticks a, b, toggling a leaves b; toggling it again gives b, a, as a new tick goes
        // to the end.
        if (!next.selectedDriveIds.removeOne(id))
            next.selectedDriveIds.append(id);
    });
}

void ManageDrivesState::confirm()
{
    if (canConfirm())
        update([](ManageDrivesModel &next) { next.confirmShown = true; });
}

void ManageDrivesState::answerConfirm(bool confirmed)
{
    update([](ManageDrivesModel &next) { next.confirmShown = false; });
    // The conditions are checked again at the answer, since the login or the ticks may have
    // changed since confirm(). isSaving stops a second answer from sending the set twice.
    if (!confirmed || !m_api || state().isSaving || !canConfirm())
        return;
    update([](ManageDrivesModel &next) { next.isSaving = true; });
    run(m_api->syncDrives(state().selectedDriveIds),
        [this](bool) {
            update([](ManageDrivesModel &next) { next.isSaving = false; });
            Q_EMIT finished(true);
        },
        [this](const QString &message) {
            // The ticks stay as they were, so the same set can be confirmed again.
            update([](ManageDrivesModel &next) { next.isSaving = false; });
            container()->get<ToastHelper>().showError(m_catalogueTexts ? S::current().error_sync_drives_failed(message)
                                                                       : QStringLiteral("Failed to sync drives: ") + message);
        });
}

void ManageDrivesState::cancel()
{
    Q_EMIT finished(false);
}

} // namespace kestrum::connectors
