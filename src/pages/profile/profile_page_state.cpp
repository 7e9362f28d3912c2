/*
 * Keeps the editing state of the account page and passes its requests to the providers in the
 * container. Only the edited text, its error and the editing flag live in the model; name, e-mail,
 * picture and busy are read from CacheAuth and ProfileProvider on demand, and identityChanged
 * tells views to read them again. started() makes those connections, so it has to run before
 * outside changes reach the page. Results of requests arrive later in the callbacks given to
 * run().
 */
#include "pages/profile/profile_page_state.h"

#include "app/state/locale_provider.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/profile/providers/profile_provider.h"
#include "pages/setting/general/workspace_rules.h"
#include "services/image/workspace_image_service.h"

#include <QFileInfo>

namespace kestrum {

ProfilePageState::ProfilePageState(Look look, QObject *parent)
    : core::Notifier<ProfilePageModel>(core::Scope::User, ProfilePageModel::getDefault(), parent)
    , m_look(look)
{
}

ProfilePageState::ProfilePageState(Look look, core::Container &container)
    : core::Notifier<ProfilePageModel>(container, core::Scope::User)
    , m_look(look)
{
}

ProfilePageState::~ProfilePageState() = default;

void ProfilePageState::started()
{
    core::Container *c = container();
    if (!c)
        return;
    connect(&c->get<CacheAuth>(), &CacheAuth::authChanged, this, &ProfilePageState::identityChanged);
    connect(&c->get<CacheAuth>(), &CacheAuth::userInfoChanged, this, &ProfilePageState::identityChanged);
    // avatar() and busy() read this provider's state, so its changes have to be announced as
    // identity changes too.
    connect(&c->get<ProfileProvider>(), &core::NotifierBase::stateChanged, this, &ProfilePageState::identityChanged);
    connect(&c->get<LocaleProvider>(), &LocaleProvider::localeChanged, this, &ProfilePageState::languageChanged);
    // The field is filled with the stored name before the signals go out, so listeners find it
    // ready.
    update([&](ProfilePageModel &next) { next.nameText = userName(); });
    Q_EMIT identityChanged();
    Q_EMIT languageChanged();
}

QString ProfilePageState::userName() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->name.value_or(QString()) : QString();
}

QString ProfilePageState::email() const
{
    if (!container())
        return QString();
    const auto user = container()->get<CacheAuth>().user();
    return user ? user->email.value_or(QString()) : QString();
}

QString ProfilePageState::avatar() const
{
    if (!container())
        return QString();
    std::optional<QString> picture;
    // The picture comes from one source only: when the profile has none, the stored user's is not
    // tried in its place.
    if (m_look.pictureOfProfile) {
        picture = container()->get<ProfileProvider>().state().userAvatar;
    } else {
        const auto user = container()->get<CacheAuth>().user();
        picture = user ? user->avatar : std::nullopt;
    }
    // The check takes the optional itself and comes before the dereference, because there may be
    // no picture at all.
    return workspace_rules::logoIsEmpty(picture) ? QString() : picture->trimmed();
}

QString ProfilePageState::initial() const
{
    const QString name = userName();
    return name.isEmpty() ? QStringLiteral("U") : name.left(1).toUpper();
}

bool ProfilePageState::busy() const
{
    return container() && container()->get<ProfileProvider>().state().isLoading;
}

std::optional<QString> ProfilePageState::validateName(const QString &text) const
{
    const QString name = text.trimmed();
    if (name.isEmpty())
        return nameProblemText(NameProblem::Empty);
    // The trimmed text is measured, so spaces around the name do not count. With nameMax 50, 50
    // characters pass and 51 give TooLong; fieldMaxLength() is then 51, which lets the field hold
    // the one character that triggers the error.
    if (name.size() > m_look.nameMax)
        return nameProblemText(NameProblem::TooLong);
    return std::nullopt;
}

void ProfilePageState::setNameText(const QString &text)
{
    update([&](ProfilePageModel &next) {
        // The text is kept as typed, spaces included; trimming here would take away a space while
        // the next word is still being written.
        next.nameText = text;
        next.nameError = validateName(text);
    });
}

void ProfilePageState::startEdit()
{
    update([&](ProfilePageModel &next) {
        // Editing starts from the stored name, so text left from an earlier edit does not come
        // back.
        next.nameText = userName();
        next.nameError.reset();
        next.editing = true;
    });
}

bool ProfilePageState::saveEdit()
{
    const QString name = state().nameText.trimmed();
    // Checked again at this point because startEdit() clears the error without validating, so an
    // unchanged empty name would otherwise be sent.
    if (const auto error = validateName(name)) {
        update([&](ProfilePageModel &next) { next.nameError = error; });
        return false;
    }
    if (!container())
        return false;
    // On success the stored name, and with it the one shown, is the new one.
    run(container()->get<ProfileProvider>().editProfile(name), [this](bool saved) {
        if (saved) {
            update([](ProfilePageModel &next) {
                next.editing = false;
                next.nameError.reset();
            });
            return;
        }
        // The editing flag and the typed text are left alone, so the person can correct the name
        // and save again.
        update([this](ProfilePageModel &next) { next.nameError = nameRefusedText(); });
        Q_EMIT nameFocusWanted();
    });
    // True only says that the request was started; its outcome comes through the callback above.
    return true;
}

void ProfilePageState::cancelEdit()
{
    update([&](ProfilePageModel &next) {
        next.editing = false;
        next.nameText = userName();
        next.nameError.reset();
    });
}

void ProfilePageState::uploadImage()
{
    if (!container())
        return;
    run(container()->get<WorkspaceImageService>().pickFromGallery(), [this](const std::optional<QFileInfo> &picked) {
        // Nothing is emitted for a cancelled pick, so listeners hear only of uploads that were
        // tried.
        if (!picked)
            return; // cancelled
        // The upload is started inside the first callback because the file path is known only once
        // the pick has finished.
        run(container()->get<ProfileProvider>().uploadImageUser(picked->absoluteFilePath()), [this](bool uploaded) {
            Q_EMIT pictureChanged({.kind = PictureChange::Kind::Upload, .succeeded = uploaded});
        });
    });
}

void ProfilePageState::removePicture()
{
    // With no picture shown there is nothing to remove, so no request is sent and pictureChanged
    // is not emitted.
    if (!container() || avatar().isEmpty())
        return;
    // The picture stays until the service has let it go.
    run(container()->get<ProfileProvider>().clearProfileImage(), [this](bool removed) {
        Q_EMIT pictureChanged({.kind = PictureChange::Kind::Removal, .succeeded = removed});
    });
}

void ProfilePageState::chooseLanguage(int appLocale)
{
    if (container())
        container()->get<LocaleProvider>().changeLocale(appLocale);
}

} // namespace kestrum
