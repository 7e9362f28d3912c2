#pragma once

// How the source lists open a knowledge document. The layout that shows
// previews binds its own opener in the container; without one, a canvas
// goes to the canvas destination and any other file shows that no preview
// is available. A QML singleton, for the screen that opens the canvas.

#include "core/container.h"
#include "models/remote/source_type.h"

#include <QObject>
#include <QString>
#include <qqmlintegration.h>

#include <functional>

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum::sources {

struct PreviewRequest {
    QString docId;
    QString title; // the file name the card shows
    QString mimeType;
    QString storagePath;
    QString fileSrc;
    models::SourceType sourceType = models::SourceType::unknown;
    // "Add to Chat" inside the preview: called with the previewed document.
    std::function<void(const QString &docId)> onAddToChat;
};

enum class PreviewOutcome {
    Opened, // a preview opened; the list stays
    OpenedElsewhere, // a canvas opened in its own place; the list closes
    NothingOpened,
};

class KnowledgePreviewOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(KnowledgePreviewOpener)

public:
    explicit KnowledgePreviewOpener(core::Container &container);
    ~KnowledgePreviewOpener() override;

    // Opens the document of `request`; completes when it opened or did not.
    // Never throws.
    virtual QCoro::Task<PreviewOutcome> open(PreviewRequest request);

Q_SIGNALS:
    // A canvas document is to be shown where canvases open: its id and title.
    void canvasRequested(const QString &canvasId, const QString &title);

protected:
    core::Container &container() { return m_container; }

private:
    core::Container &m_container;
};

} // namespace kestrum::sources
