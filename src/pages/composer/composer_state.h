#pragma once

#include "core/notifier.h"
#include "pages/composer/attachment_list_model.h"
#include "pages/composer/attachment_uploader.h"
#include "pages/composer/composer_ui_model.h"

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum::api {
class ChatApi;
}

namespace kestrum::composer {

// The canvas template a prompt asks the agent for: its name ("auto", a
// preset's value, "custom_upload" for a file uploaded from disk,
// "custom_drive" for one picked from knowledge) and, for a file, its
// description (storage key, name, MIME type looked up from the name when
// the file has an address, "source_type" for an uploaded canvas). A file
// not stored yet asks for none.
struct CanvasTemplate {
    std::optional<QString> name;
    QVariantMap file;
};
CanvasTemplate canvasTemplateOf(const ComposerUIModel &composer);

// The prompt composer of the desktop layout: the text, the attachments of
// the next message (local files uploaded at once, files another program
// handed over uploaded at the send, knowledge and AI-ready references), the
// chosen sources and the chat/agent mode. Sending is a
// signal; the owner reads text, attachments and sources, sends, and calls
// clearAfterSend().
//
// The send rule is one rule for the button and for Enter: text not empty,
// no attachment uploading or failed, AI allowed, the conversation not
// outdated. A failed upload keeps its chip, marked, and holds the send back
// until it is removed.
#ifdef Q_MOC_RUN
class ComposerState : public kestrum::core::NotifierBase {
#else
class ComposerState : public core::Notifier<ComposerUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading WRITE setLoading NOTIFY stateChanged)
    Q_PROPERTY(bool isStreaming READ isStreaming WRITE setStreaming NOTIFY stateChanged)
    Q_PROPERTY(bool isOutdated READ isOutdated WRITE setOutdated NOTIFY stateChanged)
    Q_PROPERTY(bool isModeLocked READ isModeLocked WRITE setModeLocked NOTIFY stateChanged)
    Q_PROPERTY(bool canUseAi READ canUseAi WRITE setCanUseAi NOTIFY stateChanged)
    Q_PROPERTY(bool isAgentMode READ isAgentMode NOTIFY stateChanged)
    Q_PROPERTY(QString agentId READ agentId NOTIFY stateChanged)
    Q_PROPERTY(QString agentName READ agentName NOTIFY stateChanged)
    Q_PROPERTY(bool agentIsSystem READ agentIsSystem NOTIFY stateChanged)
    Q_PROPERTY(QString modelName READ modelName NOTIFY stateChanged)
    Q_PROPERTY(QString modelTitle READ modelTitle NOTIFY stateChanged)
    // The name in the prompt's hint: the agent's or the model's; empty when
    // there is none (the view shows its own word then).
    Q_PROPERTY(QString hintName READ hintName NOTIFY stateChanged)
    Q_PROPERTY(bool readyToSend READ readyToSend NOTIFY stateChanged)
    Q_PROPERTY(bool hasFailedUpload READ hasFailedUpload NOTIFY stateChanged)
    Q_PROPERTY(bool hasUploading READ hasUploading NOTIFY stateChanged)
    // "thinking", "send" or "enabled": the send button's picture.
    Q_PROPERTY(QString sendLook READ sendLook NOTIFY stateChanged)
    Q_PROPERTY(QString sendIcon READ sendIcon NOTIFY stateChanged)
    // The agent selector's icon: the monitor of a service agent in agent
    // mode (systemAgentIcon), else the bot.
    Q_PROPERTY(QString agentIcon READ agentIcon NOTIFY stateChanged)
    Q_PROPERTY(bool systemAgentIcon READ systemAgentIcon NOTIFY stateChanged)
    Q_PROPERTY(bool isEnhancing READ isEnhancing NOTIFY stateChanged)
    Q_PROPERTY(QStringList suggestionKeys READ suggestionKeys NOTIFY stateChanged)
    Q_PROPERTY(QStringList selectedSources READ selectedSources NOTIFY stateChanged)
    Q_PROPERTY(int attachmentCount READ attachmentCount NOTIFY stateChanged)
    Q_PROPERTY(int uploadedFileCount READ uploadedFileCount NOTIFY stateChanged)
    Q_PROPERTY(int knowledgeFileCount READ knowledgeFileCount NOTIFY stateChanged)
    Q_PROPERTY(QString targetConversationName READ targetConversationName NOTIFY stateChanged)
    Q_PROPERTY(bool showsQuickPrompt READ showsQuickPrompt NOTIFY stateChanged)
    Q_PROPERTY(QString templateLabel READ templateLabel NOTIFY stateChanged)
    Q_PROPERTY(bool isAutoTemplate READ isAutoTemplate NOTIFY stateChanged)
    Q_PROPERTY(bool showsBottomBar READ showsBottomBar NOTIFY stateChanged)
    Q_PROPERTY(bool isTemplateUploading READ isTemplateUploading NOTIFY stateChanged)
    Q_PROPERTY(QString templatePath READ templatePath NOTIFY stateChanged)
    // The template chip's icon: sparkles for the automatic template, a
    // folder for a template file, the template mark for a preset.
    Q_PROPERTY(QString templateIcon READ templateIcon NOTIFY stateChanged)
    // What the agent and model menus list: the active agents of the agent
    // state (maps with "id", "name", "description", "avatar", "scope") and
    // the chat state's offered models (maps with "name", "title",
    // "provider", "providerDisplay"); a key without a value is left out.
    Q_PROPERTY(QVariantList agents READ agents NOTIFY menuListsChanged)
    Q_PROPERTY(QVariantList models READ models NOTIFY menuListsChanged)
    Q_PROPERTY(kestrum::composer::AttachmentListModel *strip READ strip CONSTANT)
    Q_PROPERTY(kestrum::composer::AttachmentListModel *aiReadyFiles READ aiReadyFiles CONSTANT)
public:
    explicit ComposerState(QObject *parent = nullptr);
    ComposerState(core::Container &container, std::shared_ptr<AttachmentUploader> uploader = {},
                  QObject *parent = nullptr);
    ~ComposerState() override;

    QString text() const { return state().text; }
    void setText(const QString &text);
    bool isLoading() const { return state().isLoading; }
    void setLoading(bool on);
    bool isStreaming() const { return state().isStreaming; }
    void setStreaming(bool on);
    bool isOutdated() const { return state().isOutdated; }
    void setOutdated(bool on);
    bool isModeLocked() const { return state().isModeLocked; }
    void setModeLocked(bool on);
    bool canUseAi() const { return state().canUseAi; }
    void setCanUseAi(bool on);
    bool isAgentMode() const { return state().isAgentMode; }
    QString agentId() const { return state().agentId; }
    QString agentName() const { return state().agentName; }
    bool agentIsSystem() const { return state().agentIsSystem; }
    QString modelName() const { return state().modelName; }
    QString modelTitle() const { return state().modelTitle; }
    QString hintName() const;
    bool readyToSend() const;
    bool hasFailedUpload() const;
    bool hasUploading() const;
    QString sendLook() const;
    QString sendIcon() const;
    QString agentIcon() const;
    bool systemAgentIcon() const { return state().isAgentMode && state().agentIsSystem; }
    bool isEnhancing() const { return state().isEnhancing; }
    QStringList suggestionKeys() const { return state().suggestionKeys; }
    QStringList selectedSources() const { return state().selectedSources; }
    int attachmentCount() const { return int(state().attachments.size()); }
    int uploadedFileCount() const;
    int knowledgeFileCount() const;
    QString targetConversationName() const { return state().targetConversationName; }
    bool showsQuickPrompt() const;
    QString templateLabel() const { return state().templateLabel; }
    bool isAutoTemplate() const { return state().isAutoTemplate; }
    bool showsBottomBar() const;
    bool isTemplateUploading() const { return state().isTemplateUploading; }
    QString templatePath() const { return state().templatePath; }
    QString templateIcon() const;
    QVariantList agents() const { return m_agents; }
    QVariantList models() const { return m_models; }
    AttachmentListModel *strip() const { return m_strip; }
    AttachmentListModel *aiReadyFiles() const { return m_aiReady; }
    const QList<ComposerAttachment> &attachments() const { return state().attachments; }

    // Local files (picked, dropped or pasted): chips at once, all uploads
    // started together. Folders and addresses that are not local files are
    // left out.
    Q_INVOKABLE void addLocalFiles(const QList<QUrl> &files);
    // Local files another program handed over: chips at once, but nothing
    // leaves the machine until the person sends; the send uploads them and
    // goes out once they are stored (a failed one holds it back, marked).
    void addHandedOverFiles(const QList<QUrl> &files);
    // Opens the file dialog and adds what was picked.
    Q_INVOKABLE void pickFiles();
    // Pictures from the person's pictures, or one photo from the camera
    // (reduced as any photo upload), added like picked files.
    Q_INVOKABLE void pickImages();
    Q_INVOKABLE void takePhoto();
    // Knowledge items (maps with "originalFilename", "storagePath" and, for
    // AI-ready picks, "documentId"), in the picker's order.
    Q_INVOKABLE void addKnowledgeItems(const QVariantList &items, bool aiReady);
    // The AI-ready files as the knowledge picker takes them back (maps with
    // "id", "originalFilename", "storagePath", "documentId"), in order.
    Q_INVOKABLE QVariantList contextItems() const;
    // The AI-ready files become these items (the picker's maps), in their
    // order; the other attachments stay.
    Q_INVOKABLE void setContextItems(const QVariantList &items);
    // The attachments become this one reference (a recommended canvas or
    // file), in place of every earlier one.
    void attachOnly(ComposerAttachment attachment);
    // Adds one attachment after the others (a stored file handed over).
    void addAttachment(ComposerAttachment attachment);
    // Removes the attachment with this key; a late upload report of it is
    // dropped.
    Q_INVOKABLE void removeAttachment(const QString &key);
    Q_INVOKABLE void toggleSource(const QString &source);
    Q_INVOKABLE void removeSource(const QString &source);
    Q_INVOKABLE bool isSourceSelected(const QString &source) const;

    Q_INVOKABLE void switchToChat();
    Q_INVOKABLE void switchToAgent();
    Q_INVOKABLE void selectAgent(const QString &id, const QString &name, bool isSystem);
    // The agent an agent-mode send uses, the mode left as it is (a
    // remembered or replacement agent).
    void setAgent(const QString &id, const QString &name, bool isSystem);
    // An opened conversation's own way of answering, shown whatever the
    // lock (which holds against the person's changes only): its agent, or
    // the chat with a model when it has none of its own.
    void showConversationAgent(const QString &id, const QString &name, bool isSystem);
    void showConversationChat();
    Q_INVOKABLE void selectModel(const QString &name, const QString &title);
    Q_INVOKABLE void setTarget(const QString &conversationId, const QString &conversationName);
    Q_INVOKABLE void clearTarget();
    Q_INVOKABLE void setTemplate(const QString &label, bool isAuto);
    Q_INVOKABLE void clearTemplate();
    // "Upload your own": opens the file dialog for one template file.
    Q_INVOKABLE void pickTemplateFile();
    // A local file becomes the template file: shown at once, uploaded, and
    // dropped without a word when the upload fails. A template cleared or
    // replaced meanwhile is not brought back by the late upload.
    Q_INVOKABLE void setTemplateFile(const QUrl &file);
    // A knowledge item (a map with "originalFilename" and "storagePath")
    // becomes the template file.
    Q_INVOKABLE void setTemplateFromKnowledge(const QVariantMap &item);

    // The send button's tap: stop while waiting for an answer that has not
    // begun, else the send rule.
    Q_INVOKABLE void tapSend();
    // The send rule; true when `sendRequested` went out.
    Q_INVOKABLE bool send();
    // Enter in the prompt field. True when the key is consumed (the field
    // inserts no line): plain Enter is, and sends by the send rule; Shift
    // +Enter is not. While an input method composes, Enter belongs to the
    // composition: `composing` makes it consumed without a send (the view
    // commits the syllable).
    Q_INVOKABLE bool handleEnter(bool shift, bool composing);
    // After the owner has sent: the text, attachments and template go.
    Q_INVOKABLE void clearAfterSend();
    // The prompt starts over (its owner left the conversation it was
    // for): the text, attachments (knowledge included), sources (web search
    // included) and template go; a late upload report of what went is
    // dropped. Mode, agent, model and the owner's flags stay.
    void resetPrompt();
    // The enhance button: asks the service to improve the trimmed prompt
    // when the send rule holds and no enhancement runs; a non-empty answer
    // replaces the text (`promptEnhanced`), anything else leaves it.
    Q_INVOKABLE void enhancePrompt();
    QCoro::Task<void> enhance();

    // The workspace's connectors again (AIConnectorsProvider), which the
    // plus menu offers: a menu or sheet about to show, a home that opens.
    Q_INVOKABLE void reloadConnectors();
    // A connect flow opened from the plus menu ended: the connectors are
    // loaded again only when it connected.
    Q_INVOKABLE void connectFlowFinished(bool connected);
    // The connectors again for `owner`, a screen that offers them before
    // its composer is made (the handheld home).
    static void reloadConnectorsFor(core::ScopedState &owner, core::Container &container);

Q_SIGNALS:
    void sendRequested();
    void stopRequested();
    void attachmentsChanged();
    void sourcesChanged();
    void agentModeChanged(bool agentMode);
    void menuListsChanged();
    // The text became the enhanced prompt: the view puts the caret at its
    // end.
    void promptEnhanced();

protected:
    // Made in QML: the menus follow the agent and chat states, and the
    // active agents are asked for again.
    void started() override;

private:
    // Follows the agent state's active agents and the chat state's offered
    // models and chosen model.
    void followMenuLists();
    void refreshMenuLists();
    void setAttachments(QList<ComposerAttachment> attachments);
    void changeAttachment(quint64 key, const std::function<void(ComposerAttachment &)> &change);
    void startUpload(quint64 key, QString file, QString name);
    // The local attachments of `files` (others are left out), not yet
    // added.
    QList<ComposerAttachment> attachmentsOf(const QList<QUrl> &files, bool awaitSend);
    // A send waits for handed-over files being uploaded: it goes out once
    // the last is stored.
    void sendOnceStored();
    // The picked local files are added; a picker's failure is logged.
    void addPicked(QCoro::Task<QList<QUrl>> picking, const char *what);
    AttachmentUploader &uploader();

    std::shared_ptr<AttachmentUploader> m_uploader;
    std::unique_ptr<api::ChatApi> m_chatApi;
    core::Lane m_enhance;
    AttachmentListModel *m_strip;
    AttachmentListModel *m_aiReady;
    QVariantList m_agents;
    QVariantList m_models;
    quint64 m_nextKey = 0;
    bool m_sendWhenStored = false;
    // Every template change starts anew: a template upload's answer applies
    // only to the template it was started for.
    core::Lane m_template;
};

} // namespace kestrum::composer
