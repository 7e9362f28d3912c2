#pragma once

// The account page of both layouts: the signed-in person's picture, name
// and e-mail address, the name being edited (checked as it is typed, sent
// trimmed, the editor left once the service took it), a picture picked and
// uploaded or removed, and the interface language. The profile and its
// requests belong to ProfileProvider. Each layout's page derives from it
// and adds its texts (the name's rules, a refused save) and how it tells a
// picture's change (`pictureChanged`).

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct ProfilePageModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static ProfilePageModel getDefault() { return {}; }
    bool operator==(const ProfilePageModel &) const = default;
};

// What became of a picture's change.
struct PictureChange {
    enum class Kind { Upload, Removal };
    Kind kind = Kind::Upload;
    bool succeeded = false;

    bool operator==(const PictureChange &) const = default;
};

#ifdef Q_MOC_RUN
class ProfilePageState : public kestrum::core::NotifierBase {
#else
class ProfilePageState : public core::Notifier<ProfilePageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(int fieldMaxLength READ fieldMaxLength CONSTANT)
    // The stored user.
    Q_PROPERTY(QString userName READ userName NOTIFY identityChanged)
    Q_PROPERTY(QString email READ email NOTIFY identityChanged)
    // The picture's address; empty when there is none.
    Q_PROPERTY(QString avatar READ avatar NOTIFY identityChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY identityChanged)
    // A change of the name or the picture is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY identityChanged)
public:
    // The rules of a layout's name field.
    enum class NameProblem { Empty, TooLong };
    // How a layout shows the page.
    struct Look {
        // The longest name it saves.
        int nameMax = 50;
        // It shows the profile's picture (else the stored sign-in's).
        bool pictureOfProfile = true;
    };

    ~ProfilePageState() override;

    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    // One more than a name may have, so that too long a name is told.
    int fieldMaxLength() const { return m_look.nameMax + 1; }
    QString userName() const;
    QString email() const;
    // Blank, or holding "null" in any case: no picture.
    QString avatar() const;
    // The name's first character in upper case, "U" without a name.
    QString initial() const;
    bool busy() const;

    // Empty: valid; else the error to show.
    std::optional<QString> validateName(const QString &text) const;

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    // False when the name was refused before sending: the field keeps the
    // focus. A refusal by the service comes later as `nameFocusWanted`,
    // with the editor still open and its message under the field.
    Q_INVOKABLE bool saveEdit();
    Q_INVOKABLE void cancelEdit();
    // A picture picked from the photo library becomes the person's.
    Q_INVOKABLE void uploadImage();
    Q_INVOKABLE void chooseLanguage(int appLocale);

Q_SIGNALS:
    void identityChanged();
    void languageChanged();
    void nameFocusWanted();
    void pictureChanged(const kestrum::PictureChange &change);

protected:
    ProfilePageState(Look look, QObject *parent);
    ProfilePageState(Look look, core::Container &container);

    void started() override;
    // Removes the picture (after whatever question the layout asks).
    void removePicture();

    // The layout's texts.
    virtual QString nameProblemText(NameProblem problem) const = 0;
    virtual QString nameRefusedText() const = 0;

private:
    Look m_look;
};

} // namespace kestrum

Q_DECLARE_METATYPE(kestrum::PictureChange)
