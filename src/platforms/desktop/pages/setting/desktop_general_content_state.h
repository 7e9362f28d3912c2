#pragma once

// The desktop settings' general page: the shared general page with its
// fixed-English texts, its avatar's initial, and the dialog that asks
// before the picture is removed.

#include "pages/setting/general/general_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

namespace general_content {

// The message for a name as typed (trimmed first), none when it may be saved.
std::optional<QString> validateName(const QString &text);
// A logo that is missing, blank or holds "null" in any case is no logo.
bool logoIsEmpty(const std::optional<QString> &logo);
// A member sees the workspace but edits nothing (role read in any case).
bool isMemberView(const std::optional<QString> &role);

} // namespace general_content

// The base is named in full: the QML type tools look it up by that name.
class DesktopGeneralContentState : public kestrum::GeneralPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY workspaceChanged)
    Q_PROPERTY(QString workspaceLogo READ workspaceLogo NOTIFY workspaceChanged)
    Q_PROPERTY(QString workspaceInitial READ workspaceInitial NOTIFY workspaceChanged)
    Q_PROPERTY(QString imageButtonLabel READ imageButtonLabel NOTIFY workspaceChanged)
public:
    static constexpr int kFieldMaxLength = workspace_rules::kFieldMaxLength;

    explicit DesktopGeneralContentState(QObject *parent = nullptr);
    explicit DesktopGeneralContentState(core::Container &container);

    QString workspaceName() const { return editedName(); }
    QString workspaceLogo() const;
    QString workspaceInitial() const;
    QString imageButtonLabel() const { return logoEmpty() ? QStringLiteral("Upload") : QStringLiteral("Change"); }

    // A picture from the photo library replaces the workspace's.
    Q_INVOKABLE void uploadImage() { changeImage(ImageSource::Library); }
    // Asks first, then removes the picture.
    Q_INVOKABLE void confirmDeleteLogo();

protected:
    QString nameProblemText(workspace_rules::NameProblem problem) const override;
};

} // namespace kestrum
