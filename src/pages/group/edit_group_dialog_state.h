#pragma once

// The edit-group dialog: a group's name (required, up to 100
// characters) and description (up to 200), saved only when one of them
// changed. Emptying the description sends the empty description, so the
// group loses it. Made by the dialog each time it opens for a group of the
// group list. Texts are fixed English.
//
// The handheld sheet (`sheet`) speaks the interface language, writes its
// counters without blanks and saves an unchanged group too. An update that
// fails says so in an error toast, in either layout.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct EditGroupDialogModel {
    QString name;
    QString description;
    QString initialName;
    QString initialDescription;
    bool nameTouched = false;
    std::optional<QString> nameError;
    bool saving = false;

    static EditGroupDialogModel getDefault() { return {}; }
    bool operator==(const EditGroupDialogModel &) const = default;
};

#ifdef Q_MOC_RUN
class EditGroupDialogState : public kestrum::core::NotifierBase {
#else
class EditGroupDialogState : public core::Notifier<EditGroupDialogModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString groupId READ groupId WRITE setGroupId NOTIFY groupIdChanged)
    Q_PROPERTY(bool sheet READ sheet WRITE setSheet NOTIFY sheetChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString description READ description NOTIFY stateChanged)
    Q_PROPERTY(QString nameCounter READ nameCounter NOTIFY stateChanged)
    Q_PROPERTY(QString descriptionCounter READ descriptionCounter NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool hasNameError READ hasNameError NOTIFY stateChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
public:
    explicit EditGroupDialogState(QObject *parent = nullptr);
    // For tests: the dialog of `groupId`.
    EditGroupDialogState(core::Container &container, const QString &groupId);

    QString groupId() const { return m_groupId; }
    void setGroupId(const QString &id);
    bool sheet() const { return m_sheet; }
    void setSheet(bool sheet);
    QString name() const { return state().name; }
    QString description() const { return state().description; }
    QString nameCounter() const;
    QString descriptionCounter() const;
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    bool canSave() const;

    bool saving() const { return state().saving; }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void setDescription(const QString &text);
    Q_INVOKABLE void save();
    // The dialog opens (again): everything starts afresh, and answers to
    // what an earlier opening asked are dropped.
    Q_INVOKABLE void restart();

Q_SIGNALS:
    void groupIdChanged();
    void sheetChanged();
    // Saved: the dialog closes; the group's new name.
    void done(const QString &name);

protected:
    void started() override;

private:
    QCoro::Task<void> send();

    void validate(EditGroupDialogModel &next) const;

    QString m_groupId;
    bool m_sheet = false;
};

} // namespace kestrum
