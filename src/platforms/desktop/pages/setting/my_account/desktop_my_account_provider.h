#pragma once

// The desktop "My account" page: the shared account page with its texts
// in fixed English (a name of at most 100 characters), the picture's
// removal asked first, each change of the picture told, and the interface
// language.

#include "pages/profile/profile_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class DesktopMyAccountProvider : public kestrum::ProfilePageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool avatarAbsent READ avatarAbsent NOTIFY identityChanged)
    Q_PROPERTY(QString imageButtonLabel READ imageButtonLabel NOTIFY identityChanged)
    // The interface language.
    Q_PROPERTY(QString languageLabel READ languageLabel NOTIFY languageChanged)
    Q_PROPERTY(bool englishChosen READ englishChosen NOTIFY languageChanged)
public:
    explicit DesktopMyAccountProvider(QObject *parent = nullptr);
    explicit DesktopMyAccountProvider(core::Container &container);

    bool avatarAbsent() const { return avatar().isEmpty(); }
    QString imageButtonLabel() const { return avatarAbsent() ? QStringLiteral("Upload") : QStringLiteral("Change"); }
    QString languageLabel() const;
    bool englishChosen() const;

    // Asks first, then removes the picture.
    Q_INVOKABLE void confirmDeleteAvatar();

protected:
    QString nameProblemText(NameProblem problem) const override;
    QString nameRefusedText() const override;

private:
    void tell(const PictureChange &change);
};

} // namespace kestrum
