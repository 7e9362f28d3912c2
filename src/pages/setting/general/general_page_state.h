#pragma once

// The general settings page of both layouts: the workspace's picture and
// name, and their edits for owners and admins. The workspace and the
// requests belong to GeneralSettingProvider; this holds the name being
// edited and starts the edits. An edit under way when the workspace
// changes (a switch, a sign-out) is not followed here: its answer belongs
// to the workspace it was made in, and the provider drops it too. Each
// layout's general page derives from it and adds its texts (the name's
// messages), its question before a removal and its view state.

#include "core/notifier.h"
#include "pages/setting/general/workspace_rules.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

class GeneralSettingProvider;

struct GeneralPageModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static GeneralPageModel getDefault() { return {}; }
    bool operator==(const GeneralPageModel &) const = default;
};

#ifdef Q_MOC_RUN
class GeneralPageState : public kestrum::core::NotifierBase {
#else
class GeneralPageState : public core::Notifier<GeneralPageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool hasNameError READ hasNameError NOTIFY stateChanged)
    Q_PROPERTY(int fieldMaxLength READ fieldMaxLength CONSTANT)
    // The workspace record, for its avatar.
    Q_PROPERTY(QVariant workspace READ workspace NOTIFY workspaceChanged)
    Q_PROPERTY(bool logoEmpty READ logoEmpty NOTIFY workspaceChanged)
    Q_PROPERTY(bool memberView READ memberView NOTIFY workspaceChanged)
public:
    struct Look {
        // The page asks for the person's workspaces again when it opens:
        // that also brings the stored workspace's name, role and member
        // total up to date.
        bool reloadsWorkspaces = false;
    };
    enum class ImageSource { Library, Camera };

    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    int fieldMaxLength() const { return workspace_rules::kFieldMaxLength; }
    QVariant workspace() const;
    bool logoEmpty() const;
    bool memberView() const;
    // The name the edits start from: the workspace shown's.
    QString editedName() const;

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    Q_INVOKABLE void cancelEdit();
    // False when the name was refused: the field keeps the focus.
    Q_INVOKABLE bool saveEdit();
    // After the removal was confirmed.
    Q_INVOKABLE void removeImage();

Q_SIGNALS:
    // The workspace shown changed (its name, picture or role).
    void workspaceChanged();

protected:
    GeneralPageState(Look look, QObject *parent);
    GeneralPageState(Look look, core::Container &container);

    void started() override;
    // The message for a name that may not be saved.
    virtual QString nameProblemText(workspace_rules::NameProblem problem) const = 0;

    GeneralSettingProvider *settings() const;
    // A picture from `source`, uploaded once it comes back; nothing when
    // none was chosen.
    void changeImage(ImageSource source);

private:
    std::optional<QString> nameMessage(const QString &text) const;

    Look m_look;
};

} // namespace kestrum
