#pragma once

// The dialog that creates a tag or changes one, in both layouts. The
// settings' dialog: the name is required (checked once something was typed,
// at once when editing) and sent trimmed, up to 100 characters; a refusal
// is told in a toast with the service's message and the dialog stays open.
// The drive's dialog (`Look::drive`) checks the name's characters as they
// are typed (at most 30 after trimming), offers saving only for a change,
// gives a tag being changed a colour and tells a name the workspace already
// has under the field. A layout's dialog derives from it for its texts.
// Made by the dialog each time it opens.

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
    // The drive's dialog: the colour chosen for the tag being changed.
    std::optional<QString> selectedColor;

    static UpdateTagDialogModel getDefault() { return {}; }
    bool operator==(const UpdateTagDialogModel &) const = default;
};

// What is wrong with a name.
enum class TagNameProblem {
    None,
    Required, // the settings' dialog: empty once trimmed
    OnlySpaces, // the drive's dialog: blanks only
    TooLong,
    BadCharacter,
    Exists, // the workspace has a tag of that name already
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
    // The drive's dialog: the longest name, once trimmed.
    static constexpr int kDriveNameMax = 30;
    // The drive's dialog: the colour of a tag being changed that has none.
    static inline const QString kDriveDefaultColour = QStringLiteral("#EF4444");

    // How a layout's dialog behaves.
    struct Look {
        // The drive's dialog (see above); otherwise the settings'.
        bool drive = false;
    };

    explicit UpdateTagDialogState(QObject *parent = nullptr);
    // For tests: editing `tagId` (named `name`), or creating with "".
    UpdateTagDialogState(core::Container &container, const QString &tagId, const QString &name);

    // The drive's rules: what is wrong with a name as typed, and whether
    // saving is offered.
    static TagNameProblem driveNameProblem(const QString &text);
    static bool canSaveWith(const QString &text, const QString &initialName, bool isEdit,
                            const std::optional<QString> &selectedColor, const QString &initialColor, bool saving);

    QString tagId() const { return m_tagId; }
    void setTagId(const QString &id);
    QString initialName() const { return m_initialName; }
    void setInitialName(const QString &name);
    QString initialColor() const { return m_initialColor; }
    bool isEdit() const { return !m_tagId.isEmpty(); }
    virtual QString title() const;
    virtual QString saveLabel() const;
    QString name() const { return state().name; }
    QString counter() const;
    QString nameError() const { return state().nameError.value_or(QString()); }
    bool hasNameError() const { return state().nameError.has_value(); }
    bool canSave() const;
    bool saving() const { return state().saving; }
    std::optional<QString> selectedColor() const { return state().selectedColor; }

    Q_INVOKABLE void setName(const QString &text);
    Q_INVOKABLE void save();
    // The dialog opens (again): everything starts afresh, and answers to
    // what an earlier opening asked are dropped.
    Q_INVOKABLE void restart();
    // Opens (again) for `tagId` ("" creates a tag) named `name`, coloured
    // `colour`.
    Q_INVOKABLE void open(const QString &tagId, const QString &name, const QString &colour);
    // The drive's dialog: a colour for the tag being changed (not while saving).
    Q_INVOKABLE void selectColor(const QString &colour);

Q_SIGNALS:
    void optionsChanged();
    // Saved: the dialog closes.
    void done();

protected:
    UpdateTagDialogState(Look look, QObject *parent);
    UpdateTagDialogState(Look look, core::Container &container);

    void started() override;
    // The text of a problem with the name, in the layout's language.
    virtual QString problemText(TagNameProblem problem) const;
    // Tells that the save went through.
    virtual void tellSaved(bool edited);
    // Tells a refusal other than a name in use: the service's message, or
    // the layout's fallback.
    virtual void tellRefused(bool edited, const std::optional<QString> &message);

private:
    TagNameProblem problemOf(const UpdateTagDialogModel &model) const;
    void validate(UpdateTagDialogModel &next) const;
    QCoro::Task<void> send();

    Look m_look;
    QString m_tagId;
    QString m_initialName;
    QString m_initialColor;
};

} // namespace kestrum
