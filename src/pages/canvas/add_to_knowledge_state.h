#pragma once

// The add-to-knowledge dialog of a canvas: browses the knowledge folders one
// level at a time (the application's folder list), picks where the canvas
// goes (none: the top level) and adds it there. "Add new folder" creates a
// folder through the create-folder dialog the view hands over (a
// `FolderNamePrompt`) and selects it.

#include "core/list_model.h"
#include "core/notifier.h"

#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <memory>
#include <optional>

namespace kestrum {

namespace core {
class ClockTimer;
}

struct AddToKnowledgeFolder {
    QString id;
    QString name;
    bool operator==(const AddToKnowledgeFolder &) const = default;
};

struct AddToKnowledgeFolderRow {
    QString id;
    QString name;
    bool selected = false;
    bool operator==(const AddToKnowledgeFolderRow &) const = default;
};

// The folders of the level browsed, in the folder list's order.
class AddToKnowledgeFolderListModel : public core::ListModel<AddToKnowledgeFolderRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the add-to-knowledge dialog")
public:
    enum Role { FolderIdRole = Qt::UserRole + 1, NameRole, SelectedRole };
    explicit AddToKnowledgeFolderListModel(QObject *parent = nullptr);
    QHash<int, QByteArray> roleNames() const override;
    QVariant roleData(const AddToKnowledgeFolderRow &row, int role) const;
    // Changed by differences: a row keeps its delegate.
    void show(QList<AddToKnowledgeFolderRow> rows);
};

struct AddToKnowledgeUIModel {
    std::optional<AddToKnowledgeFolder> current; // the level browsed; none: top level
    std::optional<AddToKnowledgeFolder> selected; // where the canvas goes; none: top level
    bool adding = false;
    // The level is loaded again after a new folder: the list stays shown.
    bool refreshingAfterCreate = false;

    static AddToKnowledgeUIModel getDefault() { return {}; }
    bool operator==(const AddToKnowledgeUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AddToKnowledgeState : public kestrum::core::NotifierBase {
#else
class AddToKnowledgeState : public core::Notifier<AddToKnowledgeUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString canvasId MEMBER m_canvasId NOTIFY inputsChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY inputsChanged)
    Q_PROPERTY(QString conversationId MEMBER m_conversationId NOTIFY inputsChanged)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY inputsChanged)
    // The handheld sheet: its notices speak the interface language (the
    // desktop dialog's stay English).
    Q_PROPERTY(bool sheet MEMBER m_sheet NOTIFY inputsChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY stateChanged)
    Q_PROPERTY(bool currentChecked READ currentChecked NOTIFY stateChanged)
    Q_PROPERTY(bool showsBack READ showsBack NOTIFY stateChanged)
    Q_PROPERTY(kestrum::AddToKnowledgeFolderListModel *folders READ folders CONSTANT)
    // The create-folder dialog that "Add new folder" opens: an object that
    // is a FolderNamePrompt.
    Q_PROPERTY(QObject *folderActions READ folderActions WRITE setFolderActions NOTIFY inputsChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(bool adding READ adding NOTIFY stateChanged)

public:
    explicit AddToKnowledgeState(QObject *parent = nullptr);
    explicit AddToKnowledgeState(core::Container &container, QObject *parent = nullptr);
    ~AddToKnowledgeState() override;

    QString currentName() const;
    // The sheet's row of a folder browsed keeps its check mark, also while
    // a folder made in it is chosen.
    bool currentChecked() const { return (m_sheet && state().current) || state().selected == state().current; }
    bool showsBack() const { return state().current.has_value(); }
    AddToKnowledgeFolderListModel *folders() { return &m_folders; }
    QObject *folderActions() const;
    void setFolderActions(QObject *actions);
    bool showsPlaceholder() const;
    bool showsEmpty() const;
    bool adding() const { return state().adding; }

    Q_INVOKABLE void selectCurrent();
    // A click on a folder row: once the platform's double-click interval
    // has passed without a second click, selects it, or goes back to the
    // level when it was selected.
    Q_INVOKABLE void clickFolder(const QString &id, const QString &name);
    // A double click: browses into it and selects it; the click it began
    // with counts for nothing.
    Q_INVOKABLE void openFolder(const QString &id, const QString &name);
    Q_INVOKABLE void back();
    Q_INVOKABLE void add();
    // "Add new folder": below 200 folders the create-folder dialog for the
    // level browsed; else the dialog closes and the limit is told.
    Q_INVOKABLE void addNewFolder();

    QCoro::Task<bool> addToKnowledge();
    // Creates the folder the create-folder dialog asked for, loads `level`
    // again and selects the new folder when it is listed there.
    QCoro::Task<void> createFolder(QString name, std::optional<QString> parentFolderId,
                                   std::optional<bool> inheritParent, std::optional<QString> level);

Q_SIGNALS:
    void inputsChanged();
    // Added: the dialog closes and the opener says so.
    void added();
    // The dialog closes (the folder limit is told instead).
    void closeRequested();

protected:
    void started() override;
    void onReset() override;

private:
    void loadLevel(std::optional<QString> parentId);
    void toggleFolder(const AddToKnowledgeFolder &folder);
    void showFolders();

    AddToKnowledgeFolderListModel m_folders;
    QPointer<QObject> m_folderActions;
    // A single click waiting out the double-click interval.
    std::unique_ptr<core::ClockTimer> m_singleClick;
    std::optional<AddToKnowledgeFolder> m_clicked;

    QString m_canvasId;
    QString m_content;
    QString m_conversationId;
    QString m_title;
    bool m_sheet = false;
};

} // namespace kestrum
