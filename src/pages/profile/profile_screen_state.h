#pragma once

// The handheld profile tab: the person's picture, name (changed here, at most
// 50 characters), e-mail address, interface and voice languages, the links to
// the terms, the privacy policy and support, and the start of deleting the
// account. The profile and its requests belong to ProfileProvider; this holds
// the name being edited and tells a failed change of the picture. Texts
// follow the interface language.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct ProfileScreenUIModel {
    bool editing = false;
    QString nameText;
    std::optional<QString> nameError;

    static ProfileScreenUIModel getDefault() { return {}; }
    bool operator==(const ProfileScreenUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class ProfileScreenState : public kestrum::core::NotifierBase {
#else
class ProfileScreenState : public core::Notifier<ProfileScreenUIModel> {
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
    Q_PROPERTY(bool hasAvatar READ hasAvatar NOTIFY identityChanged)
    Q_PROPERTY(QString initial READ initial NOTIFY identityChanged)
    // The chosen languages' labels, and the options of each chooser:
    // {value, label, icon}.
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY languageChanged)
    Q_PROPERTY(int languageValue READ languageValue NOTIFY languageChanged)
    Q_PROPERTY(QVariantList languageOptions READ languageOptions NOTIFY languageChanged)
    Q_PROPERTY(QString voiceLanguageLabel READ voiceLanguageLabel NOTIFY languageChanged)
    Q_PROPERTY(int voiceLanguageValue READ voiceLanguageValue NOTIFY languageChanged)
    Q_PROPERTY(QVariantList voiceLanguageOptions READ voiceLanguageOptions NOTIFY languageChanged)
public:
    static constexpr int kNameMax = 50;

    explicit ProfileScreenState(QObject *parent = nullptr);
    explicit ProfileScreenState(core::Container &container);

    bool editing() const { return state().editing; }
    QString nameText() const { return state().nameText; }
    QString nameError() const { return state().nameError.value_or(QString()); }
    // One more than a name may have, so that too long a name is told.
    int fieldMaxLength() const { return kNameMax + 1; }
    QString userName() const;
    QString email() const;
    QString avatar() const;
    bool hasAvatar() const { return !avatar().isEmpty(); }
    // The name's first character in upper case, "U" without a name.
    QString initial() const;
    QString languageLabel() const;
    int languageValue() const;
    QVariantList languageOptions() const;
    QString voiceLanguageLabel() const;
    int voiceLanguageValue() const;
    QVariantList voiceLanguageOptions() const;

    // Empty: valid; else the error to show.
    static std::optional<QString> validateName(const QString &text);

    Q_INVOKABLE void setNameText(const QString &text);
    Q_INVOKABLE void startEdit();
    // False when the name was refused before sending: the field keeps the focus.
    Q_INVOKABLE bool saveEdit();
    Q_INVOKABLE void cancelEdit();
    Q_INVOKABLE void uploadImage();
    Q_INVOKABLE void removeImage();
    Q_INVOKABLE void chooseLanguage(int value);
    Q_INVOKABLE void chooseVoiceLanguage(int value);
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();
    Q_INVOKABLE void reportProblem();

Q_SIGNALS:
    void identityChanged();
    void languageChanged();

protected:
    void started() override;

private:
    void openPage(const QString &path, const QString &title);
};

} // namespace kestrum
