#pragma once

// The handheld general settings page: the shared general page with its
// texts in the interface language, the name as stored for the current
// workspace, and the member counts the members state holds.

#include "pages/setting/general/general_page_state.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// The base is named in full: the QML type tools look it up by that name.
class GeneralTabState : public kestrum::GeneralPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString shownName READ shownName NOTIFY workspaceChanged)
    Q_PROPERTY(int allCount READ allCount NOTIFY countsChanged)
    Q_PROPERTY(int adminCount READ adminCount NOTIFY countsChanged)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY countsChanged)
public:
    explicit GeneralTabState(QObject *parent = nullptr);
    explicit GeneralTabState(core::Container &container);

    QString shownName() const;
    int allCount() const;
    int adminCount() const;
    int memberCount() const;

    // The message for a name as typed, none when it may be saved.
    static std::optional<QString> validateName(const QString &text);

    // The image sheet's choice: "pick" (the photo library) or "capture"
    // (the camera); the image that comes back is uploaded.
    Q_INVOKABLE void changeImage(const QString &source);

Q_SIGNALS:
    void countsChanged();

protected:
    void started() override;
    QString nameProblemText(workspace_rules::NameProblem problem) const override;
};

} // namespace kestrum
