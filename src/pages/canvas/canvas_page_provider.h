#pragma once

// The one open canvas of the application, whatever canvas screen shows it:
// load, save (also silently, for auto-save), rename, delete, export, add to
// the knowledge base, start its AI-knowledge build, and the members its
// document is shared with. The canvas's text is kept as the service's
// mark-up. Workspace state: a switch or a sign-out empties it and drops
// every answer still on its way; each operation has its own lane, so only
// the newest request of a kind is applied.

#include "core/container.h"
#include "core/notifier.h"
#include "core/semaphore.h"
#include "models/remote/canvas_response/canvas_detail_response.h"
#include "models/remote/canvas_response/canvas_shared_member_response.h"
#include "services/apis/canvas/canvas_api.h"
#include "services/apis/knowledge/knowledge_api.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <qqmlintegration.h>

namespace kestrum {

struct CanvasPageState {
    Q_GADGET
    QML_VALUE_TYPE(canvasPageState)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(QString errorMessage READ errorText)
    Q_PROPERTY(bool hasCanvas READ hasCanvas)
    Q_PROPERTY(kestrum::models::CanvasDetailData canvasDetail READ canvasDetailValue)
public:
    bool isLoading = false; // a blocking operation on the open canvas runs
    std::optional<QString> errorMessage; // of the last failed operation
    std::optional<models::CanvasDetailData> canvasDetail; // the open canvas

    QString errorText() const { return errorMessage.value_or(QString()); }
    bool hasCanvas() const { return canvasDetail.has_value(); }
    models::CanvasDetailData canvasDetailValue() const { return canvasDetail.value_or(models::CanvasDetailData()); }
    static CanvasPageState getDefault() { return {}; }
    bool operator==(const CanvasPageState &) const = default;
};

class CanvasPageProvider : public core::Notifier<CanvasPageState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(CanvasPageProvider)
    Q_PROPERTY(kestrum::CanvasPageState state READ state NOTIFY stateChanged)
public:
    // The message the service refuses a canvas with that the user may not open.
    static inline const QString kNotAccessible = QStringLiteral("error.file_not_accessible");

    explicit CanvasPageProvider(core::Container &container);

    // Opens the canvas known by `canvasId` (its external id, or its
    // knowledge document id). While it loads and after a failure no other
    // canvas is held, so nothing shows or saves into the one open before.
    QCoro::Task<void> fetchCanvasDetail(QString canvasId);

    // Saves `content` as a new version; gives the version, or none. A
    // silent save (auto-save) shows no loading and keeps the held canvas as
    // it is; any other save updates the held canvas when it is this one.
    // Saves go out one after the other, in the order they were asked for,
    // so an older text never lands after a newer one.
    QCoro::Task<std::optional<qint64>> saveCanvasContent(QString content, QString externalId, QString title,
                                                         std::optional<QString> conversationId = std::nullopt,
                                                         std::optional<QString> description = std::nullopt,
                                                         bool silent = false);
    // Completes once every save asked for so far has ended.
    QCoro::Task<void> savesDone();
    // Renames on the service; the held canvas takes the title when it is
    // this one.
    QCoro::Task<bool> updateCanvasTitle(QString externalId, QString title);
    QCoro::Task<bool> deleteCanvas(QString externalId);
    // The download address of a PDF ("pdf") or Word ("docx") export, or
    // none with errorMessage set.
    QCoro::Task<std::optional<QString>> exportCanvas(QString canvasId, QString format);
    QCoro::Task<bool> addCanvasToKnowledge(QString canvasId, QString content, std::optional<QString> conversationId,
                                           std::optional<QString> folderId, QString title);
    // Starts the AI-knowledge build of the canvas's knowledge item.
    QCoro::Task<bool> syncAIKnowledge(QString knowledgeId);
    // The members the document is shared with; empty on any failure.
    QCoro::Task<QList<models::CanvasSharedMember>> fetchSharedMembers(QString documentId);

    // Back to no canvas; answers still on their way are dropped.
    Q_INVOKABLE void reset() { core::ScopedState::reset(); }

Q_SIGNALS:
    // The service stored a new version of the canvas `externalId` at
    // `savedAt` (its ISO time stamp), silent saves included.
    void contentSaved(const QString &externalId, const QString &savedAt);

private:
    struct ExportAnswer {
        std::optional<QString> url;
        std::optional<QString> error;
    };
    QCoro::Task<ExportAnswer> exportAnswer(QString canvasId, QString format);
    // Whether the held canvas is the one known by `id`.
    bool holds(const QString &id) const;
    void startBlocking();
    // The failure handler of a blocking operation: its text, not loading.
    core::FailureHandler failWith();
    void logEvent(const QString &name);

    core::Container &m_container;
    api::CanvasApi m_api;
    api::KnowledgeApi m_knowledgeApi;
    core::Lane m_detail;
    core::Lane m_save;
    // Shared with the saves on their way, which release it also when this
    // state is gone.
    std::shared_ptr<core::Semaphore> m_saveTurn = std::make_shared<core::Semaphore>(1);
    core::Lane m_rename;
    core::Lane m_delete;
    core::Lane m_export;
    core::Lane m_addToKnowledge;
    core::Lane m_sync;
    core::Lane m_members;
};

} // namespace kestrum
