#pragma once

// The handheld move page: a person walks down the folder tree from the top
// level and moves the chosen files and folders into the folder shown. Its
// folder list is its own, 30 folders a page, so the browser beneath keeps
// its folder and its lists whichever way the page closes. Made by the page;
// it lives and dies with it.

#include "core/notifier.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

struct MoveFilesCrumb {
    QString id;
    QString name;
    bool operator==(const MoveFilesCrumb &) const = default;
};

struct MoveFilesUIModel {
    QList<MoveFilesCrumb> crumbs; // the folders walked into; none: the top level
    bool moving = false;
    static MoveFilesUIModel getDefault() { return {}; }
    bool operator==(const MoveFilesUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class MoveFilesState : public kestrum::core::NotifierBase {
#else
class MoveFilesState : public core::Notifier<MoveFilesUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    // What moves, where it is now and the item the folder list is asked for.
    Q_PROPERTY(QStringList folderIds MEMBER m_folderIds NOTIFY viewChanged)
    Q_PROPERTY(QStringList documentIds MEMBER m_documentIds NOTIFY viewChanged)
    Q_PROPERTY(QString sourceFolderId MEMBER m_sourceFolderId NOTIFY viewChanged)
    Q_PROPERTY(QString knowledgeId MEMBER m_knowledgeId NOTIFY viewChanged)
    Q_PROPERTY(QString title READ title NOTIFY viewChanged)
    Q_PROPERTY(bool atTop READ atTop NOTIFY viewChanged)
    // {"id", "name", "isCurrent", "enabled"} of the folders of the level shown.
    Q_PROPERTY(QVariantList folders READ folders NOTIFY viewChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY viewChanged)
    Q_PROPERTY(bool canMove READ canMove NOTIFY viewChanged)
public:
    static constexpr int kTake = 30;

    explicit MoveFilesState(QObject *parent = nullptr);
    explicit MoveFilesState(core::Container &container, QObject *parent = nullptr);

    QString title() const;
    bool atTop() const { return state().crumbs.isEmpty(); }
    QVariantList folders() const;
    bool isLoading() const;
    bool canMove() const;

    Q_INVOKABLE void openFolder(const QString &folderId, const QString &name);
    // One level up; false at the top level.
    Q_INVOKABLE bool up();
    Q_INVOKABLE void confirm();
    // The list was scrolled to its end: the level's next folders.
    Q_INVOKABLE void loadMore();

Q_SIGNALS:
    void viewChanged();
    // The move went through: {"success", "isInFolderView", "targetFolderId", "targetFolderName"}.
    void finished(const QVariantMap &result);

protected:
    void started() override;

private:
    std::optional<QString> target() const;
    std::optional<QString> reference() const;
    void load();
    QCoro::Task<void> move();

    QStringList m_folderIds;
    QStringList m_documentIds;
    QString m_sourceFolderId;
    QString m_knowledgeId;
    bool m_attached = false;
    core::Lane m_levelLane;
};

} // namespace kestrum
