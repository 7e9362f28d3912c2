#pragma once

// The handheld profile tab: the shared account page with its texts in the
// interface language (a name of at most 50 characters), the voice
// language, the links to the terms, the privacy policy and support, and a
// failed change of the picture told (an upload in a dialog, a removal in a
// toast).

#include "pages/profile/profile_page_state.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KeyedRowListModel;

// The base is named in full: the QML type tools look it up by that name.
class ProfileScreenState : public kestrum::ProfilePageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasAvatar READ hasAvatar NOTIFY identityChanged)
    // The chosen languages' labels, and the options of each chooser, each
    // with its "value", "label" and "icon".
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY languageChanged)
    Q_PROPERTY(int languageValue READ languageValue NOTIFY languageChanged)
    Q_PROPERTY(QAbstractItemModel *languageOptions READ languageOptions CONSTANT)
    Q_PROPERTY(QString voiceLanguageLabel READ voiceLanguageLabel NOTIFY languageChanged)
    Q_PROPERTY(int voiceLanguageValue READ voiceLanguageValue NOTIFY languageChanged)
    Q_PROPERTY(QAbstractItemModel *voiceLanguageOptions READ voiceLanguageOptions CONSTANT)
public:
    static constexpr int kNameMax = 50;

    explicit ProfileScreenState(QObject *parent = nullptr);
    explicit ProfileScreenState(core::Container &container);
    ~ProfileScreenState() override;

    bool hasAvatar() const { return !avatar().isEmpty(); }
    QString languageLabel() const;
    int languageValue() const;
    QAbstractItemModel *languageOptions() const;
    QString voiceLanguageLabel() const;
    int voiceLanguageValue() const;
    QAbstractItemModel *voiceLanguageOptions() const;

    Q_INVOKABLE void removeImage() { removePicture(); }
    Q_INVOKABLE void chooseVoiceLanguage(int value);
    Q_INVOKABLE void openTerms();
    Q_INVOKABLE void openPrivacy();
    Q_INVOKABLE void reportProblem();

protected:
    void started() override;
    QString nameProblemText(NameProblem problem) const override;
    QString nameRefusedText() const override;

private:
    void openPage(const QString &path, const QString &title);
    void tell(const PictureChange &change);
    void refreshOptions();

    std::unique_ptr<KeyedRowListModel> m_languages;
    std::unique_ptr<KeyedRowListModel> m_voiceLanguages;
};

} // namespace kestrum
