/*
 * Gives the shared profile page its desktop texts and dialogs. Both constructors connect
 * pictureChanged to tell(), which turns the outcome of an upload or a removal into a toast or an
 * error dialog, and the overrides supply the texts for a faulty or refused name. The language
 * getters ask LocaleProvider at each call and fall back to English without a container.
 */
#include "platforms/desktop/pages/setting/my_account/desktop_my_account_provider.h"

#include "app/state/locale_provider.h"
#include "core/container.h"
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

namespace kestrum {

namespace {
// The limit follows the settings field's length, but nameProblemText() spells out 100 by itself,
// so a new length needs a new text there too.
constexpr ProfilePageState::Look kDesktopProfileLook{.nameMax = DesktopGeneralContentState::kFieldMaxLength - 1,
                                          .pictureOfProfile = false};
} // namespace

DesktopMyAccountProvider::DesktopMyAccountProvider(QObject *parent)
    : ProfilePageState(kDesktopProfileLook, parent)
{
    connect(this, &ProfilePageState::pictureChanged, this, &DesktopMyAccountProvider::tell);
}

DesktopMyAccountProvider::DesktopMyAccountProvider(core::Container &container)
    : ProfilePageState(kDesktopProfileLook, container)
{
    // Connected before started(), so no picture change reported from then on is missed.
    connect(this, &ProfilePageState::pictureChanged, this, &DesktopMyAccountProvider::tell);
    started();
}

QString DesktopMyAccountProvider::nameProblemText(NameProblem problem) const
{
    // Every problem other than Empty gets the length text, so a new NameProblem value would need
    // its own case here.
    return problem == NameProblem::Empty ? QStringLiteral("Name cannot be empty")
                                         : QStringLiteral("Name cannot exceed 100 characters");
}

QString DesktopMyAccountProvider::nameRefusedText() const
{
    return QStringLiteral("Failed to update name. Please try again.");
}

QString DesktopMyAccountProvider::languageLabel() const
{
    return container() ? container()->get<LocaleProvider>().appLocale().name() : QStringLiteral("English");
}

bool DesktopMyAccountProvider::englishChosen() const
{
    // Any locale but `kr` counts as English, and so does a missing container, in line with
    // languageLabel().
    return !container() || container()->get<LocaleProvider>().appLocale().member() != AppLocaLe::kr;
}

void DesktopMyAccountProvider::confirmDeleteAvatar()
{
    // With no picture there is nothing to remove, so no question is asked.
    if (!container() || avatarAbsent())
        return;
    // The answer comes later, so the callback that uses `this` is wrapped in whileAlive().
    container()->get<DialogHost>().showDeleteConfirmation(QStringLiteral("Are you sure delete the profile image?"),
                                                          QString(), QStringLiteral("Delete"),
                                                          whileAlive([this] { removePicture(); }), {});
}

void DesktopMyAccountProvider::tell(const PictureChange &change)
{
    if (!container())
        return;
    // A failed upload opens an error dialog, while a failed removal gets only a toast. Both
    // outcomes of an upload return inside this branch, so the code after it deals with other kinds
    // alone.
    if (change.kind == PictureChange::Kind::Upload) {
        if (change.succeeded) {
            container()->get<ToastHelper>().showSuccess(QStringLiteral("Image uploaded successfully"));
            return;
        }
        run(container()->get<DialogHost>().showError(QStringLiteral("Failed to upload image. Please try again."),
                                                     QStringLiteral("Error")),
            [] {});
        return;
    }
    ToastHelper &toasts = container()->get<ToastHelper>();
    if (change.succeeded)
        toasts.showSuccess(QStringLiteral("Image removed successfully"));
    else
        toasts.showError(QStringLiteral("Failed to remove image. Please try again."));
}

} // namespace kestrum
