#pragma once

// The dialog of the tags page that creates a tag or gives one a new name:
// the name is required (checked once something was typed, at once when
// editing) and sent trimmed, up to 100 characters. A refusal is told in a
// toast with the service's message and the dialog stays open. Made by the
// dialog each time it opens.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct UpdateTagDialogModel {
    QString name;
    bool touched = false;
    std::optional<QString> nameError;
    bool saving = false;

    static UpdateTagDialogModel getDefault() { return {}; }
    bool operator==(const UpdateTagDialogModel &) const = default;
};

#ifdef Q_MOC_RUN
class UpdateTagDialogState : public kestrum::core::NotifierBase {
#else
class UpdateTagDialogState : public core::Notifier<UpdateTagDialogModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // Set before the dialog shows: "" creates a tag.
    Q_PROPERTY(QString tagId READ tagId WRITE setTagId NOTIFY optionsChanged)
    Q_PROPERTY(QString initialName READ initialName WRITE setInitialName NOTIFY optionsChanged)
    Q_PROPERTY(bool isEdit READ isEdit NOTIFY optionsChanged)
    Q_PROPERTY(QString title READ title NOTIFY optionsChanged)
    Q_PROPERTY(QString saveLabel READ saveLabel NOTIFY optionsChanged)
    Q_PROPERTY(QString name READ name NOTIFY stateChanged)
    Q_PROPERTY(QString counter READ counter NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(bool hasNameError READ hasNameError NOTIFY stateChanged)
    Q_PROPERTY(bool canSave READ canSave NOTIFY stateChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY stateChanged)
public:
    static constexpr int kNameMax = 100;

    explicit UpdateTagDialogState(QObject *parent = nullptr);
    // For tests: editing `tagId` (named `name`), or creating with "".
    UpdateTagDialogState(core::Container &container, const QString &tagId, const QString &name);

    QString tagId() const { return m_tagId; }
    void setTagId(const QString &id);
    QString initialName() const { return m_initialName; }
    void setInitialName(const QString &name);
    bool isEdit() const { return !m_tagId.isEmpty(); }
    QString title() const;
    QString saveLabel() const;
    QString name() const { return state().name; }
    QString counter() const;
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    bool canSave() const { return !state().name.trimmed().isEmpty() && !state().saving; }
    bool saving() const { return state().saving; }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void save();
    // The dialog opens (again): everything starts afresh, and answers to
    // what an earlier opening asked are dropped.
    Q_INVOKABLE void restart();

Q_SIGNALS:
    void optionsChanged();
    // Saved: the dialog closes.
    void done();

protected:
    void started() override;

private:
    QCoro::Task<void> send();

    QString m_tagId;
    QString m_initialName;
};

} // namespace kestrum
