/*
 * Holds one pending save for the dialog: createFolderFor() stores the caller's save and parent and
 * asks the dialog to open, saveFolder() runs that save with the typed name, and the result comes
 * back as a signal.
 */
#include "pages/canvas/handheld_folder_name_prompt.h"

#include "pages/knowledge/drive_item_rules.h"

#include <QCoro/QCoroTask>

namespace kestrum {

HandheldFolderNamePrompt::HandheldFolderNamePrompt(QObject *parent)
    : core::Notifier<HandheldFolderNamePromptModel>(core::Scope::Workspace, HandheldFolderNamePromptModel::getDefault(),
                                                    parent)
{
}

void HandheldFolderNamePrompt::createFolderFor(const std::optional<QString> &parentFolderId, FolderSave save)
{
    m_parent = parentFolderId;
    m_save = std::move(save);
    update([](HandheldFolderNamePromptModel &next) { next.saving = false; });
    Q_EMIT openRequested();
}

QString HandheldFolderNamePrompt::folderNameError(const QString &name) const
{
    return folder_name::problemOf(name);
}

void HandheldFolderNamePrompt::saveFolder(const QString &name, bool inherit)
{
    if (!m_save || state().saving || !folder_name::validate(name).isEmpty())
        return;
    update([](HandheldFolderNamePromptModel &next) { next.saving = true; });
    // inherit counts only inside a folder: at the top level the save gets nullopt, whatever the
    // dialog passed.
    run(save(name, inFolder() ? std::optional(inherit) : std::nullopt), [this] {
        update([](HandheldFolderNamePromptModel &next) { next.saving = false; });
        Q_EMIT folderSaved();
    }, [this](const QString &message) {
        update([](HandheldFolderNamePromptModel &next) { next.saving = false; });
        Q_EMIT folderSaveFailed(message);
    });
}

QCoro::Task<void> HandheldFolderNamePrompt::save(QString name, std::optional<bool> inherit)
{
    // Copies in the coroutine's own frame, so that a reset or another createFolderFor() during the
    // await leaves the running save its function and parent.
    const FolderSave save = m_save;
    const std::optional<QString> parent = m_parent;
    co_await save(std::move(name), parent, inherit);
}

void HandheldFolderNamePrompt::onReset()
{
    m_save = {};
    m_parent.reset();
}

} // namespace kestrum
