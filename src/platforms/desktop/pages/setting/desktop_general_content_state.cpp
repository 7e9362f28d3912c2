/*
 * Builds the desktop general page on the shared GeneralPageState, adding fixed-English name
 * messages, the avatar's letter and a question before the picture is removed. One mapping words a
 * name problem both for the page's own override and for the free validateName, so the two can't
 * disagree. Whatever needs the container or the settings provider gives an empty text or does
 * nothing while these are absent.
 */
#include "platforms/desktop/pages/setting/desktop_general_content_state.h"

#include "core/container.h"
#include "pages/setting/providers/general_setting_provider.h"
#include "platforms/desktop/navigation/desktop_sidebar_state.h"
#include "widgets/commons/dialog_host.h"

namespace kestrum {

namespace {

constexpr GeneralPageState::Look kDesktopGeneralLook{.reloadsWorkspaces = true};

// None yields an empty text, so a caller that must tell "no problem" from a message has to check
// the problem first, as validateName does.
QString desktopNameText(workspace_rules::NameProblem problem)
{
    switch (problem) {
    case workspace_rules::NameProblem::Empty:
        return QStringLiteral("Name cannot be empty");
    case workspace_rules::NameProblem::TooLong:
        return QStringLiteral("Name cannot exceed 100 characters");
    case workspace_rules::NameProblem::None:
        break;
    }
    return QString();
}

} // namespace

namespace general_content {

std::optional<QString> validateName(const QString &text)
{
    const workspace_rules::NameProblem problem = workspace_rules::nameProblem(text);
    if (problem == workspace_rules::NameProblem::None)
        return std::nullopt;
    return desktopNameText(problem);
}

bool logoIsEmpty(const std::optional<QString> &logo)
{
    return workspace_rules::logoIsEmpty(logo);
}

bool isMemberView(const std::optional<QString> &role)
{
    return workspace_rules::isMemberView(role);
}

} // namespace general_content

DesktopGeneralContentState::DesktopGeneralContentState(QObject *parent)
    : GeneralPageState(kDesktopGeneralLook, parent)
{
}

DesktopGeneralContentState::DesktopGeneralContentState(core::Container &container)
    : GeneralPageState(kDesktopGeneralLook, container)
{
    // Called here rather than from the base constructor because virtual calls reach this class's
    // overrides, such as nameProblemText, only once the base is built.
    started();
}

QString DesktopGeneralContentState::nameProblemText(workspace_rules::NameProblem problem) const
{
    return desktopNameText(problem);
}

QString DesktopGeneralContentState::workspaceLogo() const
{
    GeneralSettingProvider *shown = settings();
    return shown ? shown->shownLogo() : QString();
}

QString DesktopGeneralContentState::workspaceInitial() const
{
    // Starts from the edited name, so the letter follows the name being typed.
    return DesktopSidebarState::initialOf(workspaceName(), QStringLiteral("W"));
}

void DesktopGeneralContentState::confirmDeleteLogo()
{
    // A member's request ends here, before a dialog is shown.
    if (!container() || memberView())
        return;
    // Nothing is removed until the dialog runs the callback. That may come much later, and the
    // callback captures this page, hence the whileAlive wrapper.
    container()->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Are you sure delete the profile image?"), QString(), QStringLiteral("Delete"),
        whileAlive([this] { removeImage(); }), {});
}

} // namespace kestrum
