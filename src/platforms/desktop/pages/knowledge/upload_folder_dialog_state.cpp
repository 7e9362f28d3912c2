/*
 * Holds one question at a time: ask() stores a completion and waits on it, and upload(), cancel(),
 * a newer ask() or destruction settles it through finish().
 */
#include "platforms/desktop/pages/knowledge/upload_folder_dialog_state.h"

#include <QCoroTask>

namespace kestrum {

UploadFolderDialogState::~UploadFolderDialogState()
{
    finish(std::nullopt);
}

QCoro::Task<UploadFolderDialogState::Answer> UploadFolderDialogState::ask(QString folderName, bool toTopLevel)
{
    finish(std::nullopt);
    core::Completion<Answer> pending;
    m_pending = pending;
    m_folderName = std::move(folderName);
    m_toTopLevel = toTopLevel;
    m_inherit = true;
    Q_EMIT changed();
    co_return co_await pending;
}

void UploadFolderDialogState::chooseInherit(bool inherit)
{
    if (m_inherit == inherit)
        return;
    m_inherit = inherit;
    Q_EMIT changed();
}

void UploadFolderDialogState::upload()
{
    finish(m_toTopLevel ? false : m_inherit);
}

void UploadFolderDialogState::cancel()
{
    finish(std::nullopt);
}

void UploadFolderDialogState::finish(Answer answer)
{
    if (!m_pending)
        return;
    core::Completion<Answer> pending = *m_pending;
    // Cleared before completing, so code that runs on the answer finds the dialog closed and can
    // ask again without its new question being wiped.
    m_pending.reset();
    pending.complete(answer);
    Q_EMIT changed();
}

} // namespace kestrum
