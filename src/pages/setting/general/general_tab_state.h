#pragma once

// The handheld general settings page: the workspace's image and name with
// their edits for owners and admins, and the member counts. The workspace
// and the edits belong to GeneralSettingProvider, the counts to
// MembersProvider; this holds the name being edited.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct GeneralTabModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static GeneralTabModel getDefault() { return {}; }
    bool operator==(const GeneralTabModel &) const = default;
};

#ifdef Q_MOC_RUN
class GeneralTabState : public kestrum::core::NotifierBase {
#else
class GeneralTabState : public core::Notifier<GeneralTabModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool hasNameError READ hasNameError NOTIFY stateChanged)
    Q_PROPERTY(int fieldMaxLength READ fieldMaxLength CONSTANT)
    Q_PROPERTY(QVariant workspace READ workspace NOTIFY workspaceChanged)
    Q_PROPERTY(QString shownName READ shownName NOTIFY workspaceChanged)
    Q_PROPERTY(bool logoEmpty READ logoEmpty NOTIFY workspaceChanged)
    Q_PROPERTY(bool memberView READ memberView NOTIFY workspaceChanged)
    Q_PROPERTY(int allCount READ allCount NOTIFY countsChanged)
    Q_PROPERTY(int adminCount READ adminCount NOTIFY countsChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY countsChanged)
public:
    explicit GeneralTabState(QObject *parent = nullptr);
    explicit GeneralTabState(core::Container &container);

    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    int fieldMaxLength() const;
    QVariant workspace() const;
    QString shownName() const;
    bool logoEmpty() const;
    bool memberView() const;
    int allCount() const;
    int adminCount() const;
    int memberCount() const;

    // The message for a name as typed, none when it may be saved.
    static std::optional<QString> validateName(const QString &text);

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    Q_INVOKABLE void cancelEdit();
    // False when the name was refused: the field keeps the focus.
    Q_INVOKABLE bool saveEdit();
    // The image sheet's choice: "pick" (the photo library) or "capture"
    // (the camera); the image that comes back is uploaded.
    Q_INVOKABLE void changeImage(const QString &source);
    // After the removal was confirmed.
    Q_INVOKABLE void removeImage();

Q_SIGNALS:
    void workspaceChanged();
    void countsChanged();

protected:
    void started() override;

private:
    QString editedName() const;
};

} // namespace kestrum
