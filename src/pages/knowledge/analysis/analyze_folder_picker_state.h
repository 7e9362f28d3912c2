#pragma once

// The folder a duplicate analysis scans, chosen on the phone by opening
// folders level by level from the drive's root and confirming the one that
// is open. Each level is one listing of at most 200 folders; going back to
// a level lists it again. Made by the picker page.

#include "core/notifier.h"
#include "models/remote/knowledge_response/list_folder_knowledge_response.h"

#include <QList>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace api {
class KnowledgeApi;
}

struct AnalyzePickedFolder {
    QString id;
    QString name;
    bool operator==(const AnalyzePickedFolder &) const = default;
};

struct AnalyzeFolderPickerUIModel {
    QList<AnalyzePickedFolder> path; // from a top-level folder down to the open one
    QList<models::FolderData> folders;
    bool hasList = false; // the level on display has been listed once
    bool isLoading = false;
    bool failed = false;
    bool isConfirming = false;

    static AnalyzeFolderPickerUIModel getDefault() { return {}; }
    bool operator==(const AnalyzeFolderPickerUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AnalyzeFolderPickerState : public kestrum::core::NotifierBase {
#else
class AnalyzeFolderPickerState : public core::Notifier<AnalyzeFolderPickerUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool atRoot READ atRoot NOTIFY stateChanged)
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(QString backLabel READ backLabel NOTIFY stateChanged)
    // Each crumb: name, index (-1 for "My Drive"), current.
    Q_PROPERTY(QVariantList crumbs READ crumbs NOTIFY stateChanged)
    // Each folder: id, name, iconPath, label (what a screen reader says).
    Q_PROPERTY(QVariantList folders READ folders NOTIFY stateChanged)
    Q_PROPERTY(bool showsSkeleton READ showsSkeleton NOTIFY stateChanged)
    Q_PROPERTY(bool showsError READ showsError NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool showsList READ showsList NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyBody READ emptyBody NOTIFY stateChanged)
    Q_PROPERTY(QString cappedText READ cappedText NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY stateChanged)
    Q_PROPERTY(bool canSelect READ canSelect NOTIFY stateChanged)
    Q_PROPERTY(QString selectLabel READ selectLabel NOTIFY stateChanged)
    Q_PROPERTY(bool isConfirming READ isConfirming NOTIFY stateChanged)

public:
    explicit AnalyzeFolderPickerState(QObject *parent = nullptr);
    explicit AnalyzeFolderPickerState(core::Container &container, QObject *parent = nullptr);
    ~AnalyzeFolderPickerState() override;

    bool atRoot() const { return state().path.isEmpty(); }
    QString title() const;
    QString backLabel() const;
    QVariantList crumbs() const;
    QVariantList folders() const;
    bool showsSkeleton() const { return state().isLoading && !state().hasList; }
    bool showsError() const { return state().failed && !state().isLoading; }
    bool showsEmpty() const { return showsLevel() && state().folders.isEmpty(); }
    bool showsList() const { return showsLevel() && !state().folders.isEmpty(); }
    QString emptyTitle() const;
    QString emptyBody() const;
    // "" unless the listing came back full.
    QString cappedText() const;
    bool isLoading() const { return state().isLoading; }
    QString hint() const;
    bool canSelect() const { return !atRoot() && !state().isLoading && !state().isConfirming; }
    QString selectLabel() const;
    bool isConfirming() const { return state().isConfirming; }

    Q_INVOKABLE void openFolder(const QString &id, const QString &name);
    Q_INVOKABLE void goUp();
    // -1 for "My Drive".
    Q_INVOKABLE void jumpTo(int index);
    // Pull to refresh, retry, and the return to the foreground.
    Q_INVOKABLE void reload();
    // Answers with `picked` for the open folder; once.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void picked(const QString &id, const QString &name);

protected:
    void started() override;

private:
    bool showsLevel() const { return state().hasList && !state().failed; }
    void listLevel(bool fresh);
    QCoro::Task<void> fetch(std::optional<QString> parentId);

    std::unique_ptr<api::KnowledgeApi> m_api;
    core::Lane m_lane;
};

} // namespace kestrum
