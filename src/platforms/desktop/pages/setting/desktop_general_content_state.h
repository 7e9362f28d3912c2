#pragma once

// The desktop settings' general page: the workspace's picture and name,
// their edits for owners and admins. The workspace and the requests belong
// to GeneralSettingProvider; this holds the name being edited.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct DesktopGeneralContentModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static DesktopGeneralContentModel getDefault() { return {}; }
    bool operator==(const DesktopGeneralContentModel &) const = default;
};

namespace general_content {

// The message for a name as typed (trimmed first), none when it may be saved.
std::optional<QString> validateName(const QString &text);
// A logo that is missing, blank or holds "null" in any case is no logo.
bool logoIsEmpty(const std::optional<QString> &logo);
// A member sees the workspace but edits nothing (role read in any case).
bool isMemberView(const std::optional<QString> &role);

} // namespace general_content

#ifdef Q_MOC_RUN
class DesktopGeneralContentState : public kestrum::core::NotifierBase {
#else
class DesktopGeneralContentState : public core::Notifier<DesktopGeneralContentModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    // The workspace record, for its avatar.
    Q_PROPERTY(QVariant workspace READ workspace NOTIFY workspaceChanged)
    Q_PROPERTY(QString workspaceName READ workspaceName NOTIFY workspaceChanged)
    Q_PROPERTY(QString workspaceLogo READ workspaceLogo NOTIFY workspaceChanged)
    Q_PROPERTY(QString workspaceInitial READ workspaceInitial NOTIFY workspaceChanged)
    Q_PROPERTY(bool logoEmpty READ logoEmpty NOTIFY workspaceChanged)
    Q_PROPERTY(bool memberView READ memberView NOTIFY workspaceChanged)
    Q_PROPERTY(QString imageButtonLabel READ imageButtonLabel NOTIFY workspaceChanged)
    Q_PROPERTY(int fieldMaxLength READ fieldMaxLength CONSTANT)
public:
    static constexpr int kMaxNameLength = 100;
    static constexpr int kFieldMaxLength = kMaxNameLength + 1;

    explicit DesktopGeneralContentState(QObject *parent = nullptr);
    explicit DesktopGeneralContentState(core::Container &container);

    int fieldMaxLength() const { return kFieldMaxLength; }
    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    QVariant workspace() const;
    QString workspaceName() const;
    QString workspaceLogo() const;
    QString workspaceInitial() const;
    bool logoEmpty() const;
    bool memberView() const;
    QString imageButtonLabel() const { return logoEmpty() ? QStringLiteral("Upload") : QStringLiteral("Change"); }

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    // False when the name was refused: the field keeps the focus.
    Q_INVOKABLE bool saveEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void uploadImage();
    Q_INVOKABLE void confirmDeleteLogo();

Q_SIGNALS:
    void workspaceChanged();

protected:
    void started() override;
};

} // namespace kestrum
