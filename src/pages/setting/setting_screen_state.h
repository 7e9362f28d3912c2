#pragma once

// The handheld settings tab: the menu of settings pages (the Admin part only
// for owners and admins) and the page opened in its place. Opening a page is
// logged as a screen view; opening the members page asks for its first page.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

struct SettingScreenModel {
    // The open page's name ("general", "members", ...), "" for the menu.
    QString selectedPage;
    // The last page the home screen asked for; the same request again opens
    // nothing until "" came in between.
    QString requestedPage;

    static SettingScreenModel getDefault() { return {}; }
    bool operator==(const SettingScreenModel &) const = default;
};

namespace setting_pages {

// The names of the pages, as the screen views are logged under.
QStringList workspacePages();
QStringList managementPages();
QString title(const QString &page);
QString subtitle(const QString &page);
QString iconPath(const QString &page);
// The view that shows a page in the settings tab ("" for none).
QString source(const QString &page);
// "Settings_" and the page's name.
QString screenName(const QString &page);
// The Admin part is hidden only from a plain member (the exact role text).
bool showsManagement(const std::optional<QString> &role);

} // namespace setting_pages

#ifdef Q_MOC_RUN
class SettingScreenState : public kestrum::core::NotifierBase {
#else
class SettingScreenState : public core::Notifier<SettingScreenModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedPage READ selectedPage NOTIFY stateChanged)
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString pageSource READ pageSource NOTIFY stateChanged)
    Q_PROPERTY(QVariantList workspaceEntries READ workspaceEntries NOTIFY entriesChanged)
    Q_PROPERTY(QVariantList managementEntries READ managementEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool showsManagement READ showsManagement NOTIFY entriesChanged)
    Q_PROPERTY(QVariant workspace READ workspace NOTIFY workspaceChanged)
public:
    explicit SettingScreenState(QObject *parent = nullptr);
    explicit SettingScreenState(core::Container &container);

    QString selectedPage() const { return state().selectedPage; }
    bool pageOpen() const { return !state().selectedPage.isEmpty(); }
    QString title() const;
    QString pageSource() const { return setting_pages::source(state().selectedPage); }
    QVariantList workspaceEntries() const;
    QVariantList managementEntries() const;
    bool showsManagement() const;
    QVariant workspace() const;

    // Opens a page of the menu (or a page another screen asks for).
    Q_INVOKABLE void openPage(const QString &page);
    // Back to the menu (after the page's transition out).
    Q_INVOKABLE void closePage();
    // The home screen's request: acted on when it differs from the last one.
    Q_INVOKABLE void requestPage(const QString &page);

Q_SIGNALS:
    void entriesChanged();
    void workspaceChanged();

protected:
    void started() override;
    void languageChanged() override;

private:
    QVariantList entries(const QStringList &pages) const;
};

} // namespace kestrum
