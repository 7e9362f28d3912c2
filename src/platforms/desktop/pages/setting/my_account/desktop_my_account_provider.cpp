#include "platforms/desktop/pages/setting/my_account/desktop_my_account_provider.h"

#include "app/state/locale_provider.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/profile/profile_identity.h"
#include "pages/profile/providers/profile_provider.h"
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"
#include "services/image/workspace_image_service.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

DesktopMyAccountProvider::DesktopMyAccountProvider(QObject *parent)
    : core::Notifier<DesktopMyAccountUIModel>(core::Scope::User, DesktopMyAccountUIModel::getDefault(), parent)
{
}

DesktopMyAccountProvider::DesktopMyAccountProvider(core::Container &container)
    : core::Notifier<DesktopMyAccountUIModel>(container, core::Scope::User)
{
    started();
}

void DesktopMyAccountProvider::started()
{
    core::Container *c = container();
    if (!c)
        return;
    connect(&c->get<CacheAuth>(), &CacheAuth::authChanged, this, &DesktopMyAccountProvider::identityChanged);
    connect(&c->get<ProfileProvider>(), &core::NotifierBase::stateChanged, this,
            &DesktopMyAccountProvider::identityChanged);
    connect(&c->get<LocaleProvider>(), &LocaleProvider::localeChanged, this, &DesktopMyAccountProvider::languageChanged);
    update([&](DesktopMyAccountUIModel &next) { next.nameText = userName(); });
    Q_EMIT identityChanged();
    Q_EMIT languageChanged();
}

int DesktopMyAccountProvider::fieldMaxLength() const
{
    return DesktopGeneralContentState::kFieldMaxLength;
}

QString DesktopMyAccountProvider::userName() const
{
    return profile_identity::userName(container());
}

QString DesktopMyAccountProvider::email() const
{
    return profile_identity::email(container());
}

QString DesktopMyAccountProvider::avatar() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    const std::optional<QString> avatar = user ? user->avatar : std::nullopt;
    // Blank, or holding "null" in any case: no picture.
    return general_content::logoIsEmpty(avatar) ? QString() : avatar->trimmed();
}

QString DesktopMyAccountProvider::initial() const
{
    const QString name = userName();
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

bool DesktopMyAccountProvider::busy() const
{
    return container() && container()->get<ProfileProvider>().state().isLoading;
}

QString DesktopMyAccountProvider::languageLabel() const
{
    return container() ? container()->get<LocaleProvider>().appLocale().name() : QStringLiteral("English");
}

bool DesktopMyAccountProvider::englishChosen() const
{
    return !container() || container()->get<LocaleProvider>().appLocale().member() != AppLocaLe::kr;
}

void DesktopMyAccountProvider::setNameText(const QString &text)
{
    update([&](DesktopMyAccountUIModel &next) {
        next.nameText = text;
        next.nameError = general_content::validateName(text);
    });
}

void DesktopMyAccountProvider::startEdit()
{
    update([&](DesktopMyAccountUIModel &next) {
        next.nameText = userName();
        next.nameError.reset();
        next.editing = true;
    });
}

bool DesktopMyAccountProvider::saveEdit()
{
    const QString name = state().nameText.trimmed();
    if (const auto error = general_content::validateName(name)) {
        update([&](DesktopMyAccountUIModel &next) { next.nameError = error; });
        return false;
    }
    if (!container())
        return false;
    run(container()->get<ProfileProvider>().editProfile(name), [this](bool saved) {
        if (saved) {
            update([](DesktopMyAccountUIModel &next) {
                next.editing = false;
                next.nameError.reset();
            });
            return;
        }
        update([](DesktopMyAccountUIModel &next) {
            next.nameError = QStringLiteral("Failed to update name. Please try again.");
        });
        Q_EMIT nameFocusWanted();
    });
    return true;
}

void DesktopMyAccountProvider::cancelEdit()
{
    update([&](DesktopMyAccountUIModel &next) {
        next.editing = false;
        next.nameText = userName();
        next.nameError.reset();
    });
}

void DesktopMyAccountProvider::uploadImage()
{
    if (!container())
        return;
    run(container()->get<WorkspaceImageService>().pickFromGallery(), [this](const std::optional<QFileInfo> &picked) {
        if (!picked)
            return; // cancelled
        // Told by the upload's own outcome.
        run(container()->get<ProfileProvider>().uploadImageUser(picked->absoluteFilePath()), [this](bool uploaded) {
            if (uploaded) {
                container()->get<ToastHelper>().showSuccess(QStringLiteral("Image uploaded successfully"));
                return;
            }
            run(container()->get<DialogHost>().showError(QStringLiteral("Failed to upload image. Please try again."),
                                                         QStringLiteral("Error")),
                [] {});
        });
    });
}

void DesktopMyAccountProvider::confirmDeleteAvatar()
{
    if (!container() || avatarAbsent())
        return;
    container()->get<DialogHost>().showDeleteConfirmation(QStringLiteral("Are you sure delete the profile image?"),
                                                          QString(), QStringLiteral("Delete"),
                                                          whileAlive([this] { removeAvatar(); }), {});
}

void DesktopMyAccountProvider::removeAvatar()
{
    run(container()->get<ProfileProvider>().clearProfileImage(), [this](bool removed) {
        ToastHelper &toasts = container()->get<ToastHelper>();
        if (removed)
            toasts.showSuccess(QStringLiteral("Image removed successfully"));
        else
            toasts.showError(QStringLiteral("Failed to remove image. Please try again."));
    });
}

void DesktopMyAccountProvider::chooseLanguage(int appLocale)
{
    if (container())
        container()->get<LocaleProvider>().changeLocale(appLocale);
}

} // namespace kestrum
