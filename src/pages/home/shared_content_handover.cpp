/*
 * Moves content shared from outside into the prompt being composed. The two waiting notifiers are
 * looked up in the container, files first and then text, and each is emptied before its content
 * reaches the composer. The peek function reads the same two notifiers without emptying them.
 */
#include "pages/home/shared_content_handover.h"

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "core/container.h"
#include "pages/composer/composer_state.h"

#include <QFileInfo>
#include <QUrl>

namespace kestrum {

bool handOverSharedContent(core::Container &container, composer::ComposerState &composer)
{
    bool taken = false;
    auto &sharedFiles = container.get<SharedFilesNotifier>();
    const QList<platform::SharedItem> items = sharedFiles.state();
    if (!items.isEmpty()) {
        // The loop works on the copy in items, so the list can be emptied first. Entries rejected
        // below are gone as well: if none is an existing file, the file part leaves taken false.
        sharedFiles.clearSharedFiles();
        QList<QUrl> files;
        for (const platform::SharedItem &item : items) {
            if (item.kind != platform::SharedItem::Kind::File || item.value.isEmpty())
                continue;
            QString path = QUrl::fromPercentEncoding(item.value.toUtf8());
            if (path.startsWith(QLatin1String("file:")))
                path = QUrl(path).toLocalFile();
            const QFileInfo info(path);
            if (info.isFile())
                files.append(QUrl::fromLocalFile(info.absoluteFilePath()));
        }
        // Attached, and uploaded only once the person sends.
        if (!files.isEmpty()) {
            composer.addHandedOverFiles(files);
            taken = true;
        }
    }
    auto &sharedText = container.get<SharedTextNotifier>();
    const QString text = sharedText.text();
    if (!text.isEmpty()) {
        sharedText.clearSharedText();
        composer.setText(text);
        taken = true;
    }
    return taken;
}

bool sharedContentWaits(core::Container &container)
{
    return !container.get<SharedFilesNotifier>().state().isEmpty()
        || !container.get<SharedTextNotifier>().text().isEmpty();
}

} // namespace kestrum
