#pragma once

#include "core/notifier.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class SpeechToTextService;
namespace composer {
class ComposerState;
}

struct PromptInputUIModel {
    bool isListening = false;
    // The field's text when dictation started; a cancel puts it back.
    QString textBeforeListening;
    bool listeningCancelled = false;
    // The tool last chosen in the template sheets: "", "formTemplate",
    // "uploadYourOwnTemplate" or "selectFromKnowledgeTemplate".
    QString selectedTool;

    static PromptInputUIModel getDefault() { return {}; }
    bool operator==(const PromptInputUIModel &) const = default;
};

// What the phone's prompt input keeps for itself over the composer it works
// on: the agent each workspace's prompt last used, dictation, the tool
// chosen in the template sheets, and the counts and highlights its controls
// show (attachments, context files, a target conversation and the last
// enhancement's suggestions for controls not yet in use).
//
// The remembered agent is stored under "selected_agent_" and the workspace's
// identifier. Once the active agents are loaded, a composer without an agent
// takes the remembered one, or the first active one when it is gone; an
// agent that leaves the active list later is replaced by the first active
// one in the same way, and that choice is stored too.
#ifdef Q_MOC_RUN
class PromptInputState : public kestrum::core::NotifierBase {
#else
class PromptInputState : public core::Notifier<PromptInputUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY composerChanged)
    Q_PROPERTY(bool isListening READ isListening NOTIFY stateChanged)
    Q_PROPERTY(QList<double> levels READ levels NOTIFY levelsChanged)
    Q_PROPERTY(QString selectedTool READ selectedTool NOTIFY stateChanged)
    Q_PROPERTY(int plusCount READ plusCount NOTIFY countsChanged)
    Q_PROPERTY(int uploadCount READ uploadCount NOTIFY countsChanged)
    Q_PROPERTY(int aiReadyCount READ aiReadyCount NOTIFY countsChanged)
    Q_PROPERTY(int driveCount READ driveCount NOTIFY countsChanged)
    Q_PROPERTY(bool templateHighlighted READ templateHighlighted NOTIFY countsChanged)
    // The microphone looks usable: AI allowed and the conversation current.
    Q_PROPERTY(bool microphoneUsable READ microphoneUsable NOTIFY countsChanged)
    // The send button's picture: thinking while an answer is prepared or
    // streams, the active send icon while a send would go, else the plain
    // one.
    Q_PROPERTY(QString sendIcon READ sendIcon NOTIFY countsChanged)
    // The picture of the composer's agent (an address; empty without one).
    Q_PROPERTY(QString agentAvatar READ agentAvatar NOTIFY countsChanged)
    // "svg" for a vector picture, else "image" (or "none" without one).
    Q_PROPERTY(QString agentAvatarKind READ agentAvatarKind NOTIFY countsChanged)
public:
    explicit PromptInputState(QObject *parent = nullptr);
    explicit PromptInputState(core::Container &container, QObject *parent = nullptr);
    ~PromptInputState() override;

    // The key a workspace's remembered agent is stored under.
    static QString agentKey(const QString &workspaceId);

    composer::ComposerState *composer() const;
    void setComposer(composer::ComposerState *composer);
    bool isListening() const { return state().isListening; }
    QList<double> levels() const;
    QString selectedTool() const { return state().selectedTool; }
    int plusCount() const;
    int uploadCount() const;
    int aiReadyCount() const;
    int driveCount() const;
    bool templateHighlighted() const;
    bool microphoneUsable() const;
    QString sendIcon() const;
    QString agentAvatar() const;
    QString agentAvatarKind() const;

    // Whether the last enhancement suggests `action` ("attachFiles",
    // "template", "contextFiles" or "sources") while it is not in use.
    Q_INVOKABLE bool suggests(const QString &action) const;
    // What a source's row of the attach sheet offers: "toggle" (web or a
    // connected connector), "connecting", "loginRequired" or "connect".
    Q_INVOKABLE QString sourceControl(const QString &source) const;

    // An agent picked in the agent sheet: the composer's, and remembered
    // for the workspace.
    Q_INVOKABLE void chooseAgent(const QString &id, const QString &name, bool isSystem);
    Q_INVOKABLE void setSelectedTool(const QString &tool);

    // The send button: stops a streaming answer, does nothing while one is
    // prepared, tells an outdated conversation so, and otherwise sends by
    // the composer's rule (text, AI allowed, no attachment uploading or
    // failed).
    Q_INVOKABLE void tapSend();
    // Enter in the field (see ComposerState::handleEnter); dictation holds
    // it back.
    Q_INVOKABLE bool handleEnter(bool shift, bool composing);

    // The microphone: an outdated conversation is told so; with AI allowed
    // dictation starts, and a machine without a speech engine is told so
    // (the text stays as it was).
    Q_INVOKABLE void tapMicrophone();
    // The listening bar's confirm: the dictated text stays.
    Q_INVOKABLE void stopListening();
    // The listening bar's close: the text from before dictation comes back.
    Q_INVOKABLE void cancelListening();

Q_SIGNALS:
    void composerChanged();
    void countsChanged();
    void levelsChanged();
    // The prompt field takes the focus (dictation ended).
    void focusRequested();
    void stopRequested();

protected:
    void started() override;
    void onReset() override;

private:
    void follow();
    void agentsChanged();
    QCoro::Task<void> loadAgents();
    QCoro::Task<void> adoptAgent();
    void rememberAgent(const QString &id);
    QCoro::Task<void> listen();
    void speechChanged();
    SpeechToTextService &speech();

    QPointer<composer::ComposerState> m_composer;
    std::unique_ptr<SpeechToTextService> m_speech;
    core::Lane m_agentLane;
    bool m_following = false;
    bool m_agentsLoaded = false;
};

} // namespace kestrum
