#include "app/state/shared_files_notifier.h"

namespace kestrum {

void SharedFilesNotifier::setState(QList<platform::SharedItem> files)
{
    m_state = std::move(files);
    Q_EMIT stateChanged();
}

QStringList SharedFilesNotifier::paths() const
{
    QStringList values;
    for (const platform::SharedItem &item : m_state)
        values << item.value;
    return values;
}

void SharedFilesNotifier::clearSharedFiles()
{
    setState({});
}

} // namespace kestrum
