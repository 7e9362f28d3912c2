#pragma once

// The desktop "My account" page: the person's picture and name, which they
// change here, their e-mail address and the interface language. The
// profile and its requests belong to ProfileProvider; this holds the name
// being edited and tells each change's own outcome.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct DesktopMyAccountUIModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static DesktopMyAccountUIModel getDefault() { return {}; }
    bool operator==(const DesktopMyAccountUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class DesktopMyAccountProvider : public kestrum::core::NotifierBase {
#else
class DesktopMyAccountProvider : public core::Notifier<DesktopMyAccountUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool editing READ editing NOTIFY stateChanged)
    Q_PROPERTY(QString nameText READ nameText NOTIFY stateChanged)
    Q_PROPERTY(QString nameError READ nameError NOTIFY stateChanged)
    Q_PROPERTY(int fieldMaxLength READ fieldMaxLength CONSTANT)
    // The stored user.
    Q_PROPERTY(QString userName READ userName NOTIFY identityChanged)
    Q_PROPERTY(QString email READ email NOTIFY identityChanged)
    // The picture's address; empty when there is none.
    Q_PROPERTY(QString avatar READ avatar NOTIFY identityChanged)
    Q_PROPERTY(bool avatarAbsent READ avatarAbsent NOTIFY identityChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY identityChanged)
    Q_PROPERTY(QString imageButtonLabel READ imageButtonLabel NOTIFY identityChanged)
    // A change of the name or the picture is on its way.
    Q_PROPERTY(bool busy READ busy NOTIFY identityChanged)
    // The interface language.
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY languageChanged)
    Q_PROPERTY(bool englishChosen READ englishChosen NOTIFY languageChanged)
public:
    explicit DesktopMyAccountProvider(QObject *parent = nullptr);
    explicit DesktopMyAccountProvider(core::Container &container);

    int fieldMaxLength() const;
    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    QString userName() const;
    QString email() const;
    QString avatar() const;
    bool avatarAbsent() const { return avatar().isEmpty(); }
    // The name's first character in upper case, "U" without a name.
    QString initial() const;
    QString imageButtonLabel() const { return avatarAbsent() ? QStringLiteral("Upload") : QStringLiteral("Change"); }
    bool busy() const;
    QString languageLabel() const;
    bool englishChosen() const;

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    // False when the name was refused before sending: the field keeps the
    // focus. A refusal by the service comes later as `nameFocusWanted`.
    Q_INVOKABLE bool saveEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void uploadImage();
    Q_INVOKABLE void confirmDeleteAvatar();
    // 1 English, 2 Korean.
    Q_INVOKABLE void chooseLanguage(int appLocale);

Q_SIGNALS:
    void identityChanged();
    void languageChanged();
    void nameFocusWanted();

protected:
    void started() override;

private:
    void removeAvatar();
};

} // namespace kestrum
