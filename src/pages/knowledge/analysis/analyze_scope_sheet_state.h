#pragma once

// The phone's question before a duplicate analysis: the whole drive, the
// folder the drive shows, or a folder picked level by level. Made by the
// sheet; it answers once, with the scope, and calls no service.

#include "core/notifier.h"

#include <qqmlintegration.h>

namespace kestrum {

struct AnalyzeScopeSheetUIModel {
    enum Mode { Drive = 0, CurrentFolder = 1, SpecificFolder = 2 };
    QString currentFolderId; // "" at the drive's root
    QString currentFolderName;
    int mode = Drive;
    QString pickedId;
    QString pickedName;
    bool isSubmitting = false;

    static AnalyzeScopeSheetUIModel getDefault() { return {}; }
    bool operator==(const AnalyzeScopeSheetUIModel &) const = default;
};

#ifdef Q_MOC_RUN
class AnalyzeScopeSheetState : public kestrum::core::NotifierBase {
#else
class AnalyzeScopeSheetState : public core::Notifier<AnalyzeScopeSheetUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString currentFolderId READ currentFolderId NOTIFY stateChanged)
    Q_PROPERTY(QString currentFolderName READ currentFolderName NOTIFY stateChanged)
    Q_PROPERTY(bool hasCurrentFolder READ hasCurrentFolder NOTIFY stateChanged)
    // 0: the drive, 1: the folder shown, 2: a picked folder.
    Q_PROPERTY(int mode READ mode NOTIFY stateChanged)
    Q_PROPERTY(QString specificSubtitle READ specificSubtitle NOTIFY stateChanged)
    Q_PROPERTY(QString hint READ hint NOTIFY stateChanged)
    Q_PROPERTY(bool isSubmitting READ isSubmitting NOTIFY stateChanged)

public:
    explicit AnalyzeScopeSheetState(QObject *parent = nullptr);
    explicit AnalyzeScopeSheetState(core::Container &container, QObject *parent = nullptr);

    QString currentFolderId() const { return state().currentFolderId; }
    QString currentFolderName() const { return state().currentFolderName; }
    bool hasCurrentFolder() const { return !state().currentFolderId.isEmpty(); }
    int mode() const { return state().mode; }
    QString specificSubtitle() const;
    QString hint() const;
    bool isSubmitting() const { return state().isSubmitting; }

    // The sheet opens afresh over the folder the drive shows; nothing of an
    // earlier opening stays.
    Q_INVOKABLE void begin(const QString &currentFolderId, const QString &currentFolderName);
    Q_INVOKABLE void selectMode(int mode);
    // The folder picker came back with a folder.
    Q_INVOKABLE void folderPicked(const QString &id, const QString &name);
    // Answers with `confirmed` when the choice makes a scope; once.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    // "drive", or "folder" with the folder's id and name.
    void confirmed(const QString &scopeType, const QString &folderId, const QString &folderName);
};

} // namespace kestrum
