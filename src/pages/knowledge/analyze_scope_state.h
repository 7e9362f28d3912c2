#pragma once

// The choice of what to analyse: the whole drive, or one folder browsed from
// the drive root (the folder the screen shows when none is picked). Made by
// the scope dialog; nothing is remembered for the next opening.

#include "core/notifier.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

struct AnalyzeScopeCrumb {
    QString id;
    QString name;
    bool operator==(const AnalyzeScopeCrumb &) const = default;
};

struct AnalyzeScopeUIModel {
    QString currentFolderId; // the folder the drive screen shows; "" at the root
    bool folderMode = false;
    bool modeChosen = false;
    QList<AnalyzeScopeCrumb> crumbs;
    std::optional<AnalyzeScopeCrumb> selected;
    QList<models::FolderData> folders;
    bool isLoadingFolders = false;

    static AnalyzeScopeUIModel getDefault() { return {}; }
    bool operator==(const AnalyzeScopeUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AnalyzeScopeState : public kestrum::core::NotifierBase {
#else
class AnalyzeScopeState : public core::Notifier<AnalyzeScopeUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentFolderId READ currentFolderId WRITE setCurrentFolderId NOTIFY stateChanged)
    Q_PROPERTY(bool isFolderMode READ isFolderMode NOTIFY stateChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY stateChanged)
    Q_PROPERTY(QString footerHint READ footerHint NOTIFY stateChanged)
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY stateChanged)
    Q_PROPERTY(bool myDriveActive READ myDriveActive NOTIFY stateChanged)
    // The listed folders' rows; which one is chosen is `selectedFolderId`, so
    // that choosing one leaves the rows (and the keyboard's place) as they are.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY stateChanged)
    Q_PROPERTY(QString selectedFolderId READ selectedFolderId NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingFolders READ isLoadingFolders NOTIFY stateChanged)
    Q_PROPERTY(bool showsNoSubfolders READ showsNoSubfolders NOTIFY stateChanged)

public:
    static constexpr int kTake = 200;

    // A listed folder as both layouts' pickers show it: id, name, iconPath.
    static QVariantMap folderRowOf(const models::FolderData &folder);
    // The one listing of a level (none: the top level): its first 200 folders.
    static models::ListFolderKnowledgeRequest levelRequest(std::optional<QString> parentId);

    explicit AnalyzeScopeState(QObject *parent = nullptr);
    explicit AnalyzeScopeState(core::Container &container, QObject *parent = nullptr);
    ~AnalyzeScopeState() override;

    QString currentFolderId() const { return state().currentFolderId; }
    void setCurrentFolderId(const QString &id);
    bool isFolderMode() const { return state().folderMode; }
    bool canConfirm() const;
    QString footerHint() const;
    // Each crumb: id, name, active.
    QVariantList crumbs() const;
    bool myDriveActive() const { return state().crumbs.isEmpty(); }
    // Each folder: id, name, iconPath, selected.
    QVariantList folders() const;
    QString selectedFolderId() const { return state().selected ? state().selected->id : QString(); }
    bool isLoadingFolders() const { return state().isLoadingFolders; }
    bool showsNoSubfolders() const { return !state().isLoadingFolders && state().folders.isEmpty(); }

    Q_INVOKABLE void chooseDrive();
    Q_INVOKABLE void chooseFolderMode();
    Q_INVOKABLE void selectFolder(const QString &id, const QString &name);
    Q_INVOKABLE void openFolder(const QString &id, const QString &name);
    // "" for "My Drive".
    Q_INVOKABLE void navigate(const QString &id);
    // Emits `confirmed` with the scope when one is chosen.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    // "drive", or "folder" with the folder's id.
    void confirmed(const QString &scopeType, const QString &folderId);

protected:
    void started() override;

private:
    void loadFolders();
    QCoro::Task<void> fetchFolders(std::optional<QString> parentId);

    std::unique_ptr<api::KnowledgeApi> m_api;
    core::Lane m_folderLane;
};

} // namespace kestrum
