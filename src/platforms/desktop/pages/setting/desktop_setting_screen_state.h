#pragma once

// The desktop settings destination: which page shows, who sees the Admin
// pages, the signed-in person in the panel, and the navigation's requests
// for a page.

#include "core/notifier.h"
#include "pages/setting/setting_page_type.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

struct DesktopSettingScreenModel {
    SettingPageType selectedPage = SettingPageType::General;

    static DesktopSettingScreenModel getDefault() { return {}; }
    bool operator==(const DesktopSettingScreenModel &) const = default;
};

namespace setting_pages {

// The page's name as the rest of the product spells it ("aiConnectors").
QString name(SettingPageType page);
// The page's title and description in the interface language.
QString title(SettingPageType page);
QString description(SettingPageType page);
// Whether the workspace role shows the Admin pages: everyone but a member
// (read without regard to case; no role counts as not a member).
bool showsManagementForRole(const QString &role);

} // namespace setting_pages

#ifdef Q_MOC_RUN
class DesktopSettingScreenState : public kestrum::core::NotifierBase {
#else
class DesktopSettingScreenState : public core::Notifier<DesktopSettingScreenModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int selectedPage READ selectedPage NOTIFY stateChanged)
    Q_PROPERTY(QString selectedName READ selectedName NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    // "Track & Review Activity" beside the audit log's title, else "".
    Q_PROPERTY(QString titleNote READ titleNote NOTIFY stateChanged)
    // The groups page draws its own title.
    Q_PROPERTY(bool showsTitleBar READ showsTitleBar NOTIFY stateChanged)
    Q_PROPERTY(bool showsManagement READ showsManagement NOTIFY identityChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY identityChanged)
    Q_PROPERTY(QString userAvatar READ userAvatar NOTIFY identityChanged)
    Q_PROPERTY(QString userInitial READ userInitial NOTIFY identityChanged)
public:
    enum Page {
        General = int(SettingPageType::General),
        Members = int(SettingPageType::Members),
        AiConnectors = int(SettingPageType::AiConnectors),
        Groups = int(SettingPageType::Groups),
        Tags = int(SettingPageType::Tags),
        AuditLog = int(SettingPageType::AuditLog),
        StatsUsage = int(SettingPageType::StatsUsage),
        MyAccount = int(SettingPageType::MyAccount),
    };
    Q_ENUM(Page)

    explicit DesktopSettingScreenState(QObject *parent = nullptr);
    explicit DesktopSettingScreenState(core::Container &container);

    int selectedPage() const { return int(state().selectedPage); }
    QString selectedName() const { return setting_pages::name(state().selectedPage); }
    QString title() const { return setting_pages::title(state().selectedPage); }
    QString titleNote() const;
    bool showsTitleBar() const { return state().selectedPage != SettingPageType::Groups; }
    bool showsManagement() const;
    QString userName() const;
    QString userAvatar() const;
    QString userInitial() const;

    Q_INVOKABLE void selectPage(int page);

Q_SIGNALS:
    void identityChanged();

protected:
    void started() override;

private:
    // A page asked for through the navigation: shown, and the request
    // cleared once it is taken.
    void takeRequest();
};

} // namespace kestrum
