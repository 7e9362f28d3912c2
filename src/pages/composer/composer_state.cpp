/*
 * Holds the draft of the next message and carries out what the composer does with it. Changes to
 * the draft go through update() on one record, and the stateChanged signal brings both chip models
 * in line. Attachments carry a key, by which an upload writes its result back. send() raises
 * sendRequested at once, or uploads held files first and leaves the signal to sendOnceStored(). A
 * template upload and a prompt enhancement are tracked apart, by m_template and m_enhance. The
 * agent and model menus are copies of what AgentProvider and ChatProvider hold.
 */
#include "pages/composer/composer_state.h"

#include "app/utils/file_picker_manager.h"
#include "core/container.h"
#include "core/logging.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/blurhash_encoder.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/chat/form_template.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "services/apis/chat/chat_api.h"
#include "services/image/workspace_image_service.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <algorithm>

namespace kestrum::composer {
namespace {

// The kinds the file dialog offers.
const QStringList &pickableExtensions()
{
    static const QStringList kinds = QStringLiteral(
        "jpg jpeg svg png gif webp bmp tiff tif heic heif ico pdf doc docx ppt pptx xls xlsx txt csv md mp4 mov mp3 wav m4a")
                                         .split(QLatin1Char(' '));
    return kinds;
}

// No pick gives an empty list, on which addLocalFiles() does nothing.
QList<QUrl> urlsOf(const std::optional<QList<QFileInfo>> &picked)
{
    QList<QUrl> files;
    if (picked)
        for (const QFileInfo &info : *picked)
            files.append(QUrl::fromLocalFile(info.absoluteFilePath()));
    return files;
}

} // namespace

// Translates the draft's template fields into the name and file map of a request. No tool gives an
// empty result, a preset its value or "auto", and a file "custom_upload" or "custom_drive" with
// the storage path as "key".
CanvasTemplate canvasTemplateOf(const ComposerUIModel &composer)
{
    CanvasTemplate chosen;
    if (!composer.templateTool)
        return chosen;
    if (*composer.templateTool == ToolSelected::formTemplate) {
        chosen.name = composer.templateValue.isEmpty() ? QStringLiteral("auto") : composer.templateValue;
        return chosen;
    }
    // A file template counts only once it has a storage path: setTemplateFile() sets the tool
    // first and the path when the upload ends.
    if (composer.templatePath.isEmpty())
        return chosen;
    const bool uploaded = *composer.templateTool == ToolSelected::uploadYourOwnTemplate;
    chosen.name = uploaded ? QStringLiteral("custom_upload") : QStringLiteral("custom_drive");
    chosen.file = {{QStringLiteral("key"), composer.templatePath}, {QStringLiteral("name"), composer.templateLabel}};
    if (!composer.templateUrl.isEmpty()) {
        // MatchExtension goes by the name alone. The label is a file name and not a local path, so
        // there is no content to look at. An unknown ending gives an empty type.
        const QMimeType type = QMimeDatabase().mimeTypeForFile(composer.templateLabel, QMimeDatabase::MatchExtension);
        chosen.file.insert(QStringLiteral("mime_type"), type.isValid() && !type.isDefault() ? type.name() : QStringLiteral(""));
    }
    if (uploaded && composer.templateSourceType == u"canvas")
        chosen.file.insert(QStringLiteral("source_type"), QStringLiteral("canvas"));
    return chosen;
}

// The two chip models split one list between them: isAiReady() puts each attachment in exactly
// one. Both are children of this object and are deleted with it.
ComposerState::ComposerState(QObject *parent)
    : core::Notifier<ComposerUIModel>(core::Scope::Workspace, ComposerUIModel::getDefault(), parent)
    , m_strip(new AttachmentListModel([](const ComposerAttachment &a) { return !a.isAiReady(); }, this))
    , m_aiReady(new AttachmentListModel([](const ComposerAttachment &a) { return a.isAiReady(); }, this))
{
    // This also runs when other fields change, such as the text; sync() then finds equal rows and
    // emits nothing.
    connect(this, &NotifierBase::stateChanged, this, [this] {
        m_strip->sync(state().attachments);
        m_aiReady->sync(state().attachments);
    });
}

ComposerState::ComposerState(core::Container &container, std::shared_ptr<AttachmentUploader> uploader, QObject *parent)
    : core::Notifier<ComposerUIModel>(container, core::Scope::Workspace, ComposerUIModel::getDefault(), parent)
    , m_uploader(std::move(uploader))
    , m_strip(new AttachmentListModel([](const ComposerAttachment &a) { return !a.isAiReady(); }, this))
    , m_aiReady(new AttachmentListModel([](const ComposerAttachment &a) { return a.isAiReady(); }, this))
{
    connect(this, &NotifierBase::stateChanged, this, [this] {
        m_strip->sync(state().attachments);
        m_aiReady->sync(state().attachments);
    });
    followMenuLists();
}

ComposerState::~ComposerState() = default;

void ComposerState::started()
{
    if (!container())
        return; // made outside an app: nothing to follow
    followMenuLists();
    container()->get<AgentProvider>().reloadActiveAgents();
}

// Needs a container. Subscribes to both providers and then reads them once, because the signals
// report only later changes and the menus would stay empty until then.
void ComposerState::followMenuLists()
{
    auto &agents = container()->get<AgentProvider>();
    auto &chat = container()->get<ChatProvider>();
    connect(&agents, &NotifierBase::stateChanged, this, &ComposerState::refreshMenuLists);
    const auto followChat = [this, &chat] {
        refreshMenuLists();
        // The chat state's choice is the one a send uses.
        if (const auto &model = chat.state().model; model && model->nameText() != state().modelName) {
            // The chat state wins over the name shown here. Comparing names first also ends the
            // echo of selectModel(), which has already stored the same name when the chat state
            // reports it.
            update([&model](ComposerUIModel &m) {
                m.modelName = model->nameText();
                m.modelTitle = model->titleText();
            });
        }
    };
    connect(&chat, &NotifierBase::stateChanged, this, followChat);
    followChat();
}

void ComposerState::refreshMenuLists()
{
    // An absent value leaves its key out of the map, and readers then get an empty string for it.
    const auto put = [](QVariantMap &map, const char *key, const std::optional<QString> &value) {
        if (value)
            map.insert(QLatin1String(key), *value);
    };
    QVariantList agents;
    for (const models::AgentResponse &agent : container()->get<AgentProvider>().state().activeAgents) {
        QVariantMap row{{QStringLiteral("id"), agent.id},
                        {QStringLiteral("name"), agent.name},
                        {QStringLiteral("scope"), agent.scope}};
        put(row, "description", agent.description);
        put(row, "avatar", agent.avatar);
        agents.append(row);
    }
    QVariantList offered;
    for (const models::ChatModel &model : container()->get<ChatProvider>().state().availableModels) {
        QVariantMap row;
        put(row, "name", model.name);
        put(row, "title", model.title);
        put(row, "provider", model.provider);
        put(row, "providerDisplay", model.providerDisplay);
        offered.append(row);
    }
    // The providers signal other changes too, such as another chosen model. Without this
    // comparison each of them would have the menus rebuilt.
    if (agents == m_agents && offered == m_models)
        return;
    m_agents = agents;
    m_models = offered;
    Q_EMIT menuListsChanged();
}

// Makes the default uploader on first use when the constructor was given none; that needs a
// container. The same one then serves attachments and templates.
AttachmentUploader &ComposerState::uploader()
{
    if (!m_uploader)
        m_uploader = std::make_shared<ChatAttachmentUploader>(*container());
    return *m_uploader;
}

void ComposerState::setText(const QString &text)
{
    update([&](ComposerUIModel &m) {
        m.text = text;
        // Suggestions belong to a prompt, so they go when the text is emptied.
        if (text.isEmpty())
            m.suggestionKeys.clear();
    });
}
void ComposerState::setLoading(bool on)
{
    update([&](ComposerUIModel &m) { m.isLoading = on; });
}
void ComposerState::setStreaming(bool on)
{
    update([&](ComposerUIModel &m) { m.isStreaming = on; });
}
void ComposerState::setOutdated(bool on)
{
    update([&](ComposerUIModel &m) { m.isOutdated = on; });
}
void ComposerState::setModeLocked(bool on)
{
    update([&](ComposerUIModel &m) { m.isModeLocked = on; });
}
void ComposerState::setCanUseAi(bool on)
{
    update([&](ComposerUIModel &m) { m.canUseAi = on; });
}

QString ComposerState::hintName() const
{
    return state().isAgentMode ? state().agentName : state().modelTitle;
}

bool ComposerState::hasUploading() const
{
    const auto &all = state().attachments;
    return std::any_of(all.cbegin(), all.cend(), [](const auto &a) { return a.isUploading; });
}

bool ComposerState::hasFailedUpload() const
{
    const auto &all = state().attachments;
    return std::any_of(all.cbegin(), all.cend(), [](const auto &a) { return a.uploadFailed; });
}

// The gate for send(), sendOnceStored() and enhance(). A file that still awaits the send is
// neither uploading nor failed, so it does not hold the message back here; send() takes care of
// it.
bool ComposerState::readyToSend() const
{
    const auto &m = state();
    return !m.text.isEmpty() && !hasUploading() && !hasFailedUpload() && m.canUseAi && !m.isOutdated;
}

QString ComposerState::sendLook() const
{
    const auto &m = state();
    // The same test as in tapSend(): "thinking" shows exactly while a tap stops the run instead of
    // sending.
    if (m.isLoading)
        return m.isStreaming ? QStringLiteral("send") : QStringLiteral("thinking");
    return readyToSend() ? QStringLiteral("enabled") : QStringLiteral("send");
}

int ComposerState::uploadedFileCount() const
{
    const auto &all = state().attachments;
    // Goes by the local path, so files still uploading, waiting or failed are counted as well.
    return int(std::count_if(all.cbegin(), all.cend(), [](const auto &a) { return a.isLocal(); }));
}

int ComposerState::knowledgeFileCount() const
{
    const auto &all = state().attachments;
    return int(std::count_if(all.cbegin(), all.cend(),
                             [](const auto &a) { return a.sourceType == QLatin1String("drive"); }));
}

bool ComposerState::showsQuickPrompt() const
{
    return !state().targetConversationId.isEmpty() && !state().targetConversationName.isEmpty();
}

bool ComposerState::showsBottomBar() const
{
    return !state().templateLabel.isEmpty() || state().isAutoTemplate || !state().selectedSources.isEmpty();
}

QString ComposerState::sendIcon() const
{
    const QString look = sendLook();
    if (look == QLatin1String("thinking"))
        return QStringLiteral("assets/app/svg/thinking_icon.svg");
    if (look == QLatin1String("enabled"))
        return QStringLiteral("assets/app/svg/enable_send_icon.svg");
    return QStringLiteral("assets/app/svg/send_icon.svg");
}

QString ComposerState::agentIcon() const
{
    return systemAgentIcon() ? QStringLiteral("assets/app/svg/monitor_icon.svg") : QStringLiteral("assets/app/svg/bot.svg");
}

QString ComposerState::templateIcon() const
{
    // The order decides: a file template also has a label, and the upload flag gives it the folder
    // before its path is known.
    if (state().isAutoTemplate)
        return QStringLiteral("assets/app/svg/sparkles.svg");
    if (!state().templatePath.isEmpty() || state().isTemplateUploading)
        return QStringLiteral("assets/app/svg/ic_folder.svg");
    return QStringLiteral("assets/app/svg/template_icon.svg");
}

// Replaces the whole list. The attachment gets a new key, so an upload still running for a
// replaced one finds nothing to write to.
void ComposerState::attachOnly(ComposerAttachment attachment)
{
    attachment.key = ++m_nextKey;
    setAttachments({std::move(attachment)});
}

void ComposerState::addAttachment(ComposerAttachment attachment)
{
    attachment.key = ++m_nextKey;
    QList<ComposerAttachment> next = state().attachments;
    next.append(std::move(attachment));
    setAttachments(std::move(next));
}

// The common way for edits of the attachment list. An equal list ends here without a signal;
// otherwise attachmentsChanged follows the update, so its handlers read the new list.
void ComposerState::setAttachments(QList<ComposerAttachment> attachments)
{
    if (attachments == state().attachments)
        return;
    update([&](ComposerUIModel &m) { m.attachments = std::move(attachments); });
    Q_EMIT attachmentsChanged();
}

// Looks the key up at the moment of the call and edits a copy, which setAttachments() then
// compares and announces like any other edit.
void ComposerState::changeAttachment(quint64 key, const std::function<void(ComposerAttachment &)> &change)
{
    QList<ComposerAttachment> next = state().attachments;
    for (auto &attachment : next) {
        if (attachment.key == key) {
            change(attachment);
            setAttachments(std::move(next));
            return;
        }
    }
    // Removed meanwhile: it stays removed.
}

// Builds attachments without adding them to the draft. Addresses that are not local, folders and
// missing files are skipped. With `awaitSend` false they are already marked as uploading, so the
// caller must start their uploads: until one ends, hasUploading() keeps the message from being
// sent.
QList<ComposerAttachment> ComposerState::attachmentsOf(const QList<QUrl> &files, bool awaitSend)
{
    QList<ComposerAttachment> added;
    for (const QUrl &url : files) {
        const QFileInfo info(url.toLocalFile());
        if (!url.isLocalFile() || !info.isFile())
            continue;
        ComposerAttachment attachment;
        attachment.key = ++m_nextKey;
        attachment.file = info.absoluteFilePath();
        attachment.name = info.fileName();
        attachment.isImage = isImageName(attachment.name);
        attachment.isUploading = !awaitSend;
        attachment.awaitsSend = awaitSend;
        if (attachment.isImage) {
            QFile file(attachment.file);
            // A picture that cannot be read is still attached, with no bytes and an empty preview
            // hash.
            if (file.open(QIODevice::ReadOnly))
                attachment.bytes = file.readAll();
            // The preview comes before the upload begins.
            attachment.blurhash = blurhashOfImageBytes(attachment.bytes);
        }
        added.append(attachment);
    }
    return added;
}

void ComposerState::addLocalFiles(const QList<QUrl> &files)
{
    const QList<ComposerAttachment> added = attachmentsOf(files, false);
    if (added.isEmpty())
        return;
    // The chips must be in the list before any upload starts. A result arriving earlier would find
    // no such key, and the chip would go on showing an upload.
    setAttachments(state().attachments + added);
    for (const auto &attachment : added)
        startUpload(attachment.key, attachment.file, attachment.name);
}

void ComposerState::addHandedOverFiles(const QList<QUrl> &files)
{
    const QList<ComposerAttachment> added = attachmentsOf(files, true);
    if (!added.isEmpty())
        setAttachments(state().attachments + added);
}

// Called after every attachment upload, whether it succeeded or not. With two held files the first
// to end returns here because the other is still uploading; the second goes on and sends.
void ComposerState::sendOnceStored()
{
    if (!m_sendWhenStored || hasUploading())
        return;
    // Cleared before the signal, so one press of send raises sendRequested at most once. If the
    // draft is not ready by now, the wait is over and the person has to send again.
    m_sendWhenStored = false;
    // A file that could not be stored keeps the message back, its chip
    // marked, as any failed upload does.
    if (readyToSend())
        Q_EMIT sendRequested();
}

void ComposerState::startUpload(quint64 key, QString file, QString name)
{
    // The uploader outlives this state while its request runs.
    uploader();
    std::shared_ptr<AttachmentUploader> keep = m_uploader;
    // The lambda captures nothing on purpose of lifetime: captures would die with the lambda at
    // the end of this statement, while parameters are moved into the coroutine's frame. `owner`
    // there keeps the uploader alive until the request ends.
    auto task = [](std::shared_ptr<AttachmentUploader> owner, QString file, QString name) -> QCoro::Task<StoredAttachment> {
        co_return co_await owner->upload(std::move(file), std::move(name));
    }(keep, std::move(file), std::move(name));
    run(std::move(task),
        [this, key](StoredAttachment stored) {
            // If the chip was removed during the upload, the key is not found and the result is
            // dropped.
            changeAttachment(key, [&](ComposerAttachment &a) {
                a.isUploading = false;
                a.uploadFailed = false;
                a.path = stored.path;
                a.url = stored.url;
            });
            sendOnceStored();
        },
        [this, key](const QString &message) {
            qCWarning(lcState) << "Attachment upload failed:" << message;
            // The chip stays with its mark, and hasFailedUpload() blocks sending until it is
            // removed.
            changeAttachment(key, [](ComposerAttachment &a) {
                a.isUploading = false;
                a.uploadFailed = true;
            });
            sendOnceStored();
        });
}

// `what` is held as a bare pointer until the picker ends, so pass a string literal.
void ComposerState::addPicked(QCoro::Task<QList<QUrl>> picking, const char *what)
{
    run(std::move(picking), [this](QList<QUrl> files) { addLocalFiles(files); },
        [what](const QString &message) { qCWarning(lcState) << what << message; });
}

void ComposerState::pickFiles()
{
    auto *owner = container();
    if (!owner)
        return;
    // The container is a parameter and not a capture, for the same reason as in startUpload(). The
    // picker is a local of the coroutine and so lives through the wait.
    addPicked([](core::Container *container) -> QCoro::Task<QList<QUrl>> {
        FilePickerManager picker(*container);
        const auto picked = co_await picker.pickMultipleFiles(pickableExtensions());
        co_return urlsOf(picked);
    }(owner), "Error picking files on desktop:");
}

void ComposerState::pickImages()
{
    auto *owner = container();
    if (!owner)
        return;
    addPicked([](core::Container *container) -> QCoro::Task<QList<QUrl>> {
        FilePickerManager picker(*container);
        const auto picked = co_await picker.pickFromGallery();
        co_return urlsOf(picked);
    }(owner), "Error picking pictures:");
}

void ComposerState::takePhoto()
{
    auto *owner = container();
    if (!owner)
        return;
    addPicked([](core::Container *container) -> QCoro::Task<QList<QUrl>> {
        WorkspaceImageService camera(*container);
        const auto photo = co_await camera.captureWithCamera();
        co_return photo ? QList<QUrl>{QUrl::fromLocalFile(photo->absoluteFilePath())} : QList<QUrl>{};
    }(owner), "Error taking a photo:");
}

namespace {

// Makes a reference to a stored file: `file` stays empty, so isLocal() is false and nothing is
// uploaded. The key is left for the caller to set.
ComposerAttachment knowledgeAttachment(const QVariantMap &map, bool aiReady)
{
    ComposerAttachment attachment;
    attachment.name = map.value(QStringLiteral("originalFilename")).toString();
    attachment.path = map.value(QStringLiteral("storagePath")).toString();
    attachment.url = attachment.path;
    attachment.sourceType = aiReady ? QStringLiteral("ai_ready") : QStringLiteral("drive");
    // Only AI-ready files carry the two ids; setContextItems() recognises a file chosen before by
    // its knowledgeId.
    if (aiReady) {
        attachment.documentId = map.value(QStringLiteral("documentId")).toString();
        attachment.knowledgeId = map.value(QStringLiteral("id")).toString();
    }
    return attachment;
}

} // namespace

void ComposerState::addKnowledgeItems(const QVariantList &items, bool aiReady)
{
    QList<ComposerAttachment> next = state().attachments;
    for (const QVariant &item : items) {
        ComposerAttachment attachment = knowledgeAttachment(item.toMap(), aiReady);
        attachment.key = ++m_nextKey;
        next.append(attachment);
    }
    setAttachments(std::move(next));
}

// Gives the AI-ready files as maps with the names that knowledgeAttachment() reads, so the list
// can go back in through setContextItems().
QVariantList ComposerState::contextItems() const
{
    QVariantList items;
    for (const ComposerAttachment &attachment : state().attachments) {
        if (!attachment.isAiReady())
            continue;
        items.append(QVariantMap{{QStringLiteral("id"), attachment.knowledgeId},
                                 {QStringLiteral("originalFilename"), attachment.name},
                                 {QStringLiteral("storagePath"), attachment.path},
                                 {QStringLiteral("documentId"), attachment.documentId}});
    }
    return items;
}

// Replaces the AI-ready files as a whole. Other attachments keep their order and now come before
// them; an empty list just removes the AI-ready ones.
void ComposerState::setContextItems(const QVariantList &items)
{
    QList<ComposerAttachment> next = state().attachments;
    next.removeIf([](const ComposerAttachment &a) { return a.isAiReady(); });
    for (const QVariant &item : items) {
        ComposerAttachment attachment = knowledgeAttachment(item.toMap(), true);
        // A file chosen before keeps its chip.
        const auto kept = std::find_if(state().attachments.cbegin(), state().attachments.cend(),
                                       [&](const ComposerAttachment &a) {
                                           return a.isAiReady() && a.knowledgeId == attachment.knowledgeId;
                                       });
        // The search runs over state(), since `next` has lost these files already. With k1 under
        // key 5 and k2 under key 6, choosing k2 and k3 leaves k2 at 6 and gives k3 a new key.
        attachment.key = kept != state().attachments.cend() ? kept->key : ++m_nextKey;
        next.append(attachment);
    }
    setAttachments(std::move(next));
}

void ComposerState::removeAttachment(const QString &key)
{
    // The text is the one KeyRole handed out. An upload under way is not stopped; its result finds
    // no such key later.
    const quint64 wanted = key.toULongLong();
    QList<ComposerAttachment> next = state().attachments;
    next.removeIf([wanted](const ComposerAttachment &a) { return a.key == wanted; });
    // A send waiting for its files is called off: the person changes what
    // goes with it.
    m_sendWhenStored = false;
    setAttachments(std::move(next));
}

void ComposerState::toggleSource(const QString &source)
{
    update([&](ComposerUIModel &m) {
        // removeOne() reports whether the source was there; if not, this is a switch-on and it is
        // added.
        if (!m.selectedSources.removeOne(source))
            m.selectedSources.append(source);
    });
    Q_EMIT sourcesChanged();
}

void ComposerState::removeSource(const QString &source)
{
    if (!state().selectedSources.contains(source))
        return;
    update([&](ComposerUIModel &m) { m.selectedSources.removeAll(source); });
    Q_EMIT sourcesChanged();
}

bool ComposerState::isSourceSelected(const QString &source) const
{
    return state().selectedSources.contains(source);
}

void ComposerState::switchToChat()
{
    if (!state().isAgentMode || state().isModeLocked)
        return;
    // The agent's id and name stay in the record, so switchToAgent() returns to the same agent.
    update([](ComposerUIModel &m) { m.isAgentMode = false; });
    Q_EMIT agentModeChanged(false);
}

void ComposerState::switchToAgent()
{
    if (state().isAgentMode || state().isModeLocked)
        return;
    update([](ComposerUIModel &m) { m.isAgentMode = true; });
    Q_EMIT agentModeChanged(true);
}

void ComposerState::selectAgent(const QString &id, const QString &name, bool isSystem)
{
    // A locked composer keeps its agent.
    if (state().isModeLocked && id != state().agentId)
        return;
    showConversationAgent(id, name, isSystem);
}

// Changes the agent without touching the mode and without regard to the lock;
// showConversationAgent() switches the mode as well.
void ComposerState::setAgent(const QString &id, const QString &name, bool isSystem)
{
    update([&](ComposerUIModel &m) {
        m.agentId = id;
        m.agentName = name;
        m.agentIsSystem = isSystem;
    });
}

// Follows the conversation on show, so unlike switchToAgent() it does not ask whether the mode is
// locked. agentModeChanged reports a change of mode only, not a change from one agent to another.
void ComposerState::showConversationAgent(const QString &id, const QString &name, bool isSystem)
{
    const bool wasAgent = state().isAgentMode;
    update([&](ComposerUIModel &m) {
        m.isAgentMode = true;
        m.agentId = id;
        m.agentName = name;
        m.agentIsSystem = isSystem;
    });
    if (!wasAgent)
        Q_EMIT agentModeChanged(true);
}

// The counterpart of switchToChat() without the check of the lock.
void ComposerState::showConversationChat()
{
    if (!state().isAgentMode)
        return;
    update([](ComposerUIModel &m) { m.isAgentMode = false; });
    Q_EMIT agentModeChanged(false);
}

void ComposerState::selectModel(const QString &name, const QString &title)
{
    // Stored here before the chat state is told, so its report back finds the same name and
    // changes nothing.
    update([&](ComposerUIModel &m) {
        m.modelName = name;
        m.modelTitle = title;
    });
    // The chat state holds the model a send uses, and remembers it.
    if (container())
        container()->get<ChatProvider>().setModelByName(name);
}

void ComposerState::setTarget(const QString &conversationId, const QString &conversationName)
{
    update([&](ComposerUIModel &m) {
        m.targetConversationId = conversationId;
        m.targetConversationName = conversationName;
    });
}

void ComposerState::clearTarget()
{
    setTarget(QString(), QString());
}

// Starts the template fields afresh for a preset, for "auto" or, with an empty label, for no
// template. A label that is a preset's title also sets that preset's value. The file variants call
// this first and then overwrite the tool.
void ComposerState::setTemplate(const QString &label, bool isAuto)
{
    // Drops a template upload still under way; its late result would otherwise put a path into the
    // template chosen now.
    m_template.take();
    std::optional<FormTemplate> preset;
    for (FormTemplate kind : form_template::all()) {
        if (!isAuto && form_template::title(kind) == label)
            preset = kind;
    }
    update([&](ComposerUIModel &m) {
        m.templateLabel = isAuto ? QString() : label;
        m.isAutoTemplate = isAuto;
        m.templateTool = isAuto || !label.isEmpty() ? std::optional(ToolSelected::formTemplate) : std::nullopt;
        m.templateValue = preset ? form_template::value(*preset) : QString();
        m.templateSourceType.clear();
        m.templatePath.clear();
        m.templateUrl.clear();
        m.isTemplateUploading = false;
    });
}

void ComposerState::setTemplateFromKnowledge(const QVariantMap &item)
{
    setTemplate(item.value(QStringLiteral("originalFilename")).toString(), false);
    // setTemplate() has set the tool to formTemplate because the label is not empty, and a file
    // named like a preset would have brought that preset's value. Both are replaced here.
    update([&](ComposerUIModel &m) {
        m.templateTool = ToolSelected::selectFromKnowledgeTemplate;
        m.templateValue.clear();
        m.templatePath = item.value(QStringLiteral("storagePath")).toString();
        m.templateUrl = m.templatePath;
    });
}

void ComposerState::pickTemplateFile()
{
    auto *owner = container();
    if (!owner)
        return;
    auto picking = [](core::Container *container) -> QCoro::Task<QUrl> {
        FilePickerManager picker(*container);
        const auto picked = co_await picker.pickSingleFile();
        // An empty address stands for no pick, and the handler then leaves the present template
        // alone.
        co_return picked ? QUrl::fromLocalFile(picked->absoluteFilePath()) : QUrl();
    }(owner);
    run(std::move(picking), [this](QUrl file) {
        if (!file.isEmpty())
            setTemplateFile(file);
    }, [](const QString &message) { qCWarning(lcState) << "Error picking a template file:" << message; });
}

void ComposerState::setTemplateFile(const QUrl &file)
{
    if (!file.isLocalFile())
        return;
    const QFileInfo info(file.toLocalFile());
    if (!info.isFile())
        return;
    // Must come before the upload is started under m_template: setTemplate() takes whatever runs
    // there and would drop the new upload.
    setTemplate(info.fileName(), false);
    update([](ComposerUIModel &m) {
        m.templateTool = ToolSelected::uploadYourOwnTemplate;
        m.templateValue.clear();
        m.isTemplateUploading = true;
    });
    uploader();
    std::shared_ptr<AttachmentUploader> keep = m_uploader;
    auto task = [](std::shared_ptr<AttachmentUploader> owner, QString path, QString name) -> QCoro::Task<StoredAttachment> {
        co_return co_await owner->upload(std::move(path), std::move(name));
    }(keep, info.absoluteFilePath(), info.fileName());
    run(m_template, std::move(task),
        [this](StoredAttachment stored) {
            update([&](ComposerUIModel &m) {
                m.isTemplateUploading = false;
                m.templatePath = stored.path;
                m.templateUrl = stored.url;
            });
        },
        [this](const QString &message) {
            qCWarning(lcState) << "Template upload failed:" << message;
            // Unlike an attachment, a template that could not be stored does not stay marked: the
            // draft goes back to having none.
            clearTemplate();
        });
}

void ComposerState::clearTemplate()
{
    setTemplate(QString(), false);
}

void ComposerState::tapSend()
{
    if (state().isLoading && !state().isStreaming) {
        Q_EMIT stopRequested();
        return;
    }
    send();
}

// Returns true when the message is on its way, even if it still waits for files, and false when
// the draft is not ready. A second call during that wait returns false, since the held files now
// count as uploading.
bool ComposerState::send()
{
    if (!readyToSend())
        return false;
    // Files handed over by another program leave the machine now, and the
    // message once they are stored.
    QList<ComposerAttachment> next = state().attachments;
    QList<ComposerAttachment> held;
    for (ComposerAttachment &attachment : next) {
        if (!attachment.awaitsSend)
            continue;
        attachment.awaitsSend = false;
        attachment.isUploading = true;
        held.append(attachment);
    }
    if (!held.isEmpty()) {
        // All held files are marked as uploading, and the flag is set, before the first upload
        // starts. Otherwise one that ended early could send the message without the rest, or find
        // no send waiting.
        setAttachments(std::move(next));
        m_sendWhenStored = true;
        for (const ComposerAttachment &attachment : std::as_const(held))
            startUpload(attachment.key, attachment.file, attachment.name);
        return true;
    }
    Q_EMIT sendRequested();
    return true;
}

// Returns whether the key is dealt with here. Enter during a composition belongs to the input
// method and sends nothing; with shift it is left to the field. True is also returned when send()
// declines.
bool ComposerState::handleEnter(bool shift, bool composing)
{
    if (composing)
        return true;
    if (shift)
        return false;
    send();
    return true;
}

// Empties text, attachments and template once the message has gone. The selected sources stay for
// the next message; resetPrompt() clears those too.
void ComposerState::clearAfterSend()
{
    m_sendWhenStored = false;
    update([](ComposerUIModel &m) {
        m.text.clear();
        m.attachments.clear();
    });
    // The template went with the prompt: the next one asks for none.
    clearTemplate();
    // The list was emptied without setAttachments(), so its signal is raised by hand, also when
    // there were no attachments.
    Q_EMIT attachmentsChanged();
}

void ComposerState::resetPrompt()
{
    m_sendWhenStored = false;
    // A template upload under way no longer brings its file back.
    m_template.take();
    // One update for all fields, so no half-cleared draft is put into the record on the way.
    update([](ComposerUIModel &m) {
        m.text.clear();
        m.suggestionKeys.clear();
        m.attachments.clear();
        m.selectedSources.clear();
        m.templateLabel.clear();
        m.isAutoTemplate = false;
        m.templateTool.reset();
        m.templateValue.clear();
        m.templateSourceType.clear();
        m.templatePath.clear();
        m.templateUrl.clear();
        m.isTemplateUploading = false;
    });
    Q_EMIT attachmentsChanged();
    Q_EMIT sourcesChanged();
}

void ComposerState::reloadConnectors()
{
    if (container())
        reloadConnectorsFor(*this, *container());
}

void ComposerState::connectFlowFinished(bool connected)
{
    if (connected)
        reloadConnectors();
}

// The loading runs under `owner`, so a state other than this one can ask for the same reload.
void ComposerState::reloadConnectorsFor(core::ScopedState &owner, core::Container &container)
{
    owner.run(container.get<connectors::AIConnectorsProvider>().loadConnectors(), [] {});
}

void ComposerState::enhancePrompt()
{
    run(enhance(), [] {});
}

QCoro::Task<void> ComposerState::enhance()
{
    const QString prompt = state().text.trimmed();
    // readyToSend() applies here too, so a prompt cannot be enhanced while a file is uploading.
    // isEnhancing keeps a second request from starting beside the first.
    if (prompt.isEmpty() || state().isEnhancing || !readyToSend() || !container())
        co_return;
    // Made on first use and kept as a member, so it is still there when the awaited answer
    // arrives.
    if (!m_chatApi)
        m_chatApi = std::make_unique<api::ChatApi>(*container());
    update([](ComposerUIModel &m) {
        m.isEnhancing = true;
        m.suggestionKeys.clear();
    });
    const QString workspaceId = m_chatApi->orgId();
    const auto answer = co_await guarded(m_enhance, m_chatApi->enhancePrompt(workspaceId, prompt),
                                         [this](const QString &message) {
        qCDebug(lcState) << "Error enhancing prompt:" << message;
        update([](ComposerUIModel &m) { m.isEnhancing = false; });
    });
    // After a failure the handler has already taken isEnhancing back, and the text stays as typed.
    if (!answer)
        co_return;
    const QString enhanced = answer->data ? answer->data->enhancedPrompt.value_or(QString()) : QString();
    QStringList keys;
    // A suggestion without a key becomes an empty string, so the keys line up with the suggestions
    // by position.
    if (answer->data)
        for (const auto &suggestion : answer->data->suggestions)
            keys << suggestion.key.value_or(QString());
    // An empty enhanced prompt leaves the text alone and raises no promptEnhanced, though
    // suggestions that came with it are still taken over.
    update([&](ComposerUIModel &m) {
        m.isEnhancing = false;
        if (!enhanced.isEmpty())
            m.text = enhanced;
        if (answer->data)
            m.suggestionKeys = keys;
    });
    if (!enhanced.isEmpty())
        Q_EMIT promptEnhanced();
}

} // namespace kestrum::composer
