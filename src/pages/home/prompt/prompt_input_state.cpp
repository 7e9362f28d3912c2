/*
 * Sits between a composer and the prompt's controls: counts, highlights and the send icon are
 * worked out from the composer on each read, so countsChanged is all that refreshes them.
 * Following starts once both a container and a composer are there, whichever comes last; it then
 * listens to the agent and connector providers and loads the active agents. Agent choices pass
 * through the composer and are stored per workspace. Dictation runs the other way: the speech
 * service writes its words into the composer, while its status changes drive isListening and the
 * return of focus.
 */
#include "pages/home/prompt/prompt_input_state.h"

#include "app/state/voice_language_provider.h"
#include "app/storage/cache_auth.h"
#include "app/storage/cache_preferences.h"
#include "core/container.h"
#include "core/logging.h"
#include "generated/l10n.h"
#include "pages/agent/providers/agent_provider.h"
#include "pages/composer/composer_menus.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/setting/ai_connectors/providers/ai_connectors_provider.h"
#include "services/speech/speech_to_text_service.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

namespace {

// True at the first exact match; one wanted key is enough.
bool hasAny(const QStringList &keys, std::initializer_list<const char *> wanted)
{
    for (const char *key : wanted)
        if (keys.contains(QLatin1String(key)))
            return true;
    return false;
}

} // namespace

PromptInputState::PromptInputState(QObject *parent)
    : core::Notifier<PromptInputUIModel>(core::Scope::Workspace, PromptInputUIModel::getDefault(), parent)
{
}

PromptInputState::PromptInputState(core::Container &container, QObject *parent)
    : core::Notifier<PromptInputUIModel>(container, core::Scope::Workspace, PromptInputUIModel::getDefault(), parent)
{
}

PromptInputState::~PromptInputState()
{
    if (m_speech)
        m_speech->dispose();
}

// The prefix and the identifier are simply joined, so workspace "w1" gets "selected_agent_w1" and
// no two workspaces share an entry.
QString PromptInputState::agentKey(const QString &workspaceId)
{
    return CacheAuth::kSelectedAgentKeyPrefix + workspaceId;
}

void PromptInputState::started()
{
    follow();
}

// m_following and m_agentsLoaded keep their values here, so agentsChanged adopts from the next
// list without follow running again.
void PromptInputState::onReset()
{
    // Dictation does not outlive a workspace switch or a sign-out (the
    // state's own flags went back to their defaults); the agents of the
    // next workspace are adopted as they load.
    if (m_speech && m_speech->status() != SpeechStatus::idle)
        run(m_speech->cancel(), [] {});
}

composer::ComposerState *PromptInputState::composer() const
{
    return m_composer;
}

void PromptInputState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    // Cuts each connection from the former composer to this object; otherwise its changes would go
    // on raising countsChanged here.
    if (m_composer)
        disconnect(m_composer, nullptr, this, nullptr);
    m_composer = composer;
    if (m_composer)
        connect(m_composer, &core::NotifierBase::stateChanged, this, &PromptInputState::countsChanged);
    Q_EMIT composerChanged();
    Q_EMIT countsChanged();
    follow();
}

void PromptInputState::follow()
{
    // Called from both started and setComposer, so it returns until container and composer are
    // present. m_following then keeps it to one run: a second would connect the providers twice
    // and double each signal.
    if (m_following || !container() || !m_composer)
        return;
    m_following = true;
    auto &agents = container()->get<AgentProvider>();
    connect(&agents, &core::NotifierBase::stateChanged, this, &PromptInputState::agentsChanged);
    connect(&container()->get<connectors::AIConnectorsProvider>(), &core::NotifierBase::stateChanged, this,
            &PromptInputState::countsChanged);
    run(loadAgents(), [] {});
}

QCoro::Task<void> PromptInputState::loadAgents()
{
    // When the load does not come through, m_agentsLoaded stays false and agentsChanged only
    // refreshes the counts, without choosing an agent.
    const bool loaded = co_await guarded(container()->get<AgentProvider>().loadActiveAgents(),
                                         [](const QString &message) {
        qCDebug(lcState) << "Error loading agents:" << message;
    });
    if (!loaded)
        co_return;
    m_agentsLoaded = true;
    co_await adoptAgent();
}

// Looks the composer's agent up by id among the active agents; one that is not in that list, or
// has no avatar, gives an empty string.
QString PromptInputState::agentAvatar() const
{
    if (!m_composer || !container() || m_composer->agentId().isEmpty())
        return {};
    for (const models::AgentResponse &agent : container()->get<AgentProvider>().state().activeAgents) {
        if (agent.id == m_composer->agentId())
            return agent.avatar.value_or(QString());
    }
    return {};
}

QString PromptInputState::agentAvatarKind() const
{
    return composer::ComposerMenus::avatarKind(agentAvatar());
}

void PromptInputState::agentsChanged()
{
    Q_EMIT countsChanged();
    if (m_agentsLoaded)
        run(adoptAgent(), [] {});
}

// Chooses an agent only when the composer has none or its agent is no longer active, and never
// while the mode is locked. With active agents a and b: no current agent and b stored gives b; no
// current agent and nothing stored gives a; a current agent c, now gone, gives a without reading
// the store. The result is stored in each of these cases.
QCoro::Task<void> PromptInputState::adoptAgent()
{
    if (!m_composer || !container() || m_composer->isModeLocked())
        co_return;
    const auto isActive = [this](const QString &id) {
        const auto &active = container()->get<AgentProvider>().state().activeAgents;
        return std::any_of(active.cbegin(), active.cend(), [&id](const auto &agent) { return agent.id == id; });
    };
    // An empty list leaves the composer as it is, since there is no first agent to fall back on.
    if (container()->get<AgentProvider>().state().activeAgents.isEmpty())
        co_return;
    const QString current = m_composer->agentId();
    if (!current.isEmpty() && isActive(current))
        co_return;
    const QString key = agentKey(container()->get<CacheAuth>().xOrgId());
    QString stored;
    if (current.isEmpty()) {
        const auto text = co_await guarded(m_agentLane, container()->get<CachePreferences>().getText(key));
        // The composer is held by a QPointer and may have been destroyed during the wait, so it is
        // tested again before use.
        if (!text || !m_composer)
            co_return;
        stored = text->value_or(QString());
        // Another step chose meanwhile.
        if (!m_composer->agentId().isEmpty())
            co_return;
    }
    // Read anew, because the list may have changed or emptied while the stored id was being
    // fetched; constFirst below needs at least one entry.
    const auto &active = container()->get<AgentProvider>().state().activeAgents;
    if (active.isEmpty())
        co_return;
    const auto found = std::find_if(active.cbegin(), active.cend(), [&stored](const auto &a) { return a.id == stored; });
    const models::AgentResponse &chosen = found != active.cend() ? *found : active.constFirst();
    qCDebug(lcState) << "Selected agent:" << chosen.id;
    m_composer->setAgent(chosen.id, chosen.name, chosen.scope == QLatin1String("system"));
    rememberAgent(chosen.id);
}

void PromptInputState::rememberAgent(const QString &id)
{
    if (!container())
        return;
    const QString key = agentKey(container()->get<CacheAuth>().xOrgId());
    run(container()->get<CachePreferences>().saveText(key, id), [](bool) {});
}

void PromptInputState::chooseAgent(const QString &id, const QString &name, bool isSystem)
{
    if (!m_composer)
        return;
    // The composer has the last word: the id is remembered only if it is the composer's agent
    // afterwards, so a choice not taken up is not stored.
    m_composer->selectAgent(id, name, isSystem);
    if (m_composer->agentId() == id)
        rememberAgent(id);
}

void PromptInputState::setSelectedTool(const QString &tool)
{
    // A template chosen (automatic, uploaded, from the drive, a preset)
    // puts the chat in assistant mode.
    if (tool.endsWith(QLatin1String("Template")) && container())
        container()->get<ChatProvider>().setAssistantMode(true);
    update([&](PromptInputUIModel &m) { m.selectedTool = tool; });
}

QList<double> PromptInputState::levels() const
{
    return m_speech ? m_speech->levels() : QList<double>{};
}

// Needs both a matching suggestion key and a control still unused, so a highlight goes away as
// soon as the control is used. An unknown action gives false.
bool PromptInputState::suggests(const QString &action) const
{
    if (!m_composer)
        return false;
    const auto &m = m_composer->state();
    const QStringList &keys = m.suggestionKeys;
    if (action == QLatin1String("attachFiles"))
        return m.attachments.isEmpty() && hasAny(keys, {"file_attachment"});
    if (action == QLatin1String("template"))
        return m.templateLabel.isEmpty() && m.templatePath.isEmpty() && hasAny(keys, {"canvas"});
    if (action == QLatin1String("contextFiles"))
        return m_composer->aiReadyFiles()->count() == 0 && hasAny(keys, {"knowledge_context"});
    if (action == QLatin1String("sources"))
        return m.selectedSources.isEmpty() && hasAny(keys, {"web_search", "google_drive", "gmail", "slack"});
    return false;
}

// Example: an attachment count of 2, a quick prompt shown and the keys "canvas" and "gmail" with
// no source selected give 2 + 1 + 1 = 4. "canvas" adds nothing here; it shows through
// templateHighlighted.
int PromptInputState::plusCount() const
{
    if (!m_composer)
        return 0;
    int count = m_composer->attachmentCount();
    if (m_composer->showsQuickPrompt())
        ++count;
    for (const char *action : {"attachFiles", "contextFiles", "sources"})
        if (suggests(QLatin1String(action)))
            ++count;
    return count;
}

// Uploaded files count as one however many there are: five files and a quick prompt give 2, the
// highest value possible.
int PromptInputState::uploadCount() const
{
    if (!m_composer)
        return 0;
    return (m_composer->uploadedFileCount() > 0 ? 1 : 0) + (m_composer->showsQuickPrompt() ? 1 : 0);
}

int PromptInputState::aiReadyCount() const
{
    if (!m_composer)
        return 0;
    // The two parts never add up together, as the suggestion holds only at a count of 0: three
    // files give 3, a bare suggestion gives 1.
    return m_composer->aiReadyFiles()->count() + (suggests(QStringLiteral("contextFiles")) ? 1 : 0);
}

int PromptInputState::driveCount() const
{
    return m_composer ? m_composer->knowledgeFileCount() : 0;
}

bool PromptInputState::templateHighlighted() const
{
    if (!m_composer)
        return false;
    return !m_composer->templateLabel().isEmpty() || !m_composer->templatePath().isEmpty()
        || suggests(QStringLiteral("template"));
}

bool PromptInputState::microphoneUsable() const
{
    return m_composer && m_composer->canUseAi() && !m_composer->isOutdated();
}

QString PromptInputState::sendIcon() const
{
    // Tested first, so text typed while an answer is under way does not bring back the send icon.
    if (m_composer && (m_composer->isLoading() || m_composer->isStreaming()))
        return QStringLiteral("assets/app/svg/thinking_icon.svg");
    if (m_composer && !m_composer->text().isEmpty() && m_composer->canUseAi() && !m_composer->hasUploading()
        && !m_composer->hasFailedUpload())
        return QStringLiteral("assets/app/svg/enable_send_icon.svg");
    return QStringLiteral("assets/app/svg/send_icon.svg");
}

// The order matters: streaming comes before loading, so a stream can be stopped even if the
// composer also reports loading. The stop itself is left to whoever listens to stopRequested. On
// an outdated conversation the notice appears only when there is text and AI is allowed; otherwise
// the tap passes silently.
void PromptInputState::tapSend()
{
    if (!m_composer || !container())
        return;
    if (m_composer->isStreaming()) {
        Q_EMIT stopRequested();
        return;
    }
    if (m_composer->isLoading())
        return;
    if (m_composer->isOutdated()) {
        if (!m_composer->text().isEmpty() && m_composer->canUseAi())
            container()->get<ToastHelper>().showSuccess(S::current().toast_assistant_old_conversation_outdated());
        return;
    }
    m_composer->send();
}

bool PromptInputState::handleEnter(bool shift, bool composing)
{
    if (!m_composer)
        return false;
    // Plain Enter is reported as handled without reaching the composer, so half-dictated text is
    // not sent. With shift, or while composing, it still goes on to the composer.
    if (state().isListening && !composing && !shift)
        return true;
    return m_composer->handleEnter(shift, composing);
}

// The first state that holds wins: a connected source offers the toggle whatever the later checks
// would say.
QString PromptInputState::sourceControl(const QString &source) const
{
    if (source == QLatin1String("web") || !container())
        return QStringLiteral("toggle");
    const auto &connectors = container()->get<connectors::AIConnectorsProvider>();
    if (connectors.isSourceConnected(source))
        return QStringLiteral("toggle");
    if (connectors.isSourceConnecting(source))
        return QStringLiteral("connecting");
    if (connectors.isSourceLoginRequired(source))
        return QStringLiteral("loginRequired");
    return QStringLiteral("connect");
}

// Made at first use, so a null m_speech means dictation was never tried; levels, stopListening and
// cancelListening test for that. The container is dereferenced unchecked, so callers must have
// made sure of it, as tapMicrophone does.
SpeechToTextService &PromptInputState::speech()
{
    if (!m_speech) {
        m_speech = std::make_unique<SpeechToTextService>(*container());
        connect(m_speech.get(), &SpeechToTextService::changed, this, &PromptInputState::speechChanged);
    }
    return *m_speech;
}

void PromptInputState::tapMicrophone()
{
    if (!m_composer || !container())
        return;
    // Comes before the AI check, so the notice also shows where AI is not allowed.
    if (m_composer->isOutdated()) {
        container()->get<ToastHelper>().showSuccess(S::current().toast_assistant_old_conversation_outdated());
        return;
    }
    if (!m_composer->canUseAi() || state().isListening)
        return;
    run(listen(), [] {});
}

QCoro::Task<void> PromptInputState::listen()
{
    SpeechToTextService &service = speech();
    // isListening is still false while the service initializes, so a second tap gets this far;
    // going on would overwrite the text kept for a cancel.
    if (service.status() == SpeechStatus::initializing || service.status() == SpeechStatus::listening)
        co_return;
    // Kept before the start, since the first recognised words already replace the field's text.
    // With "Hello" in the field and "good morning" dictated, a cancel brings back "Hello".
    update([this](PromptInputUIModel &m) {
        m.textBeforeListening = m_composer->text();
        m.listeningCancelled = false;
    });
    const QString locale = container()->get<VoiceLanguageProvider>().resolvedSpeechLocaleId();
    // The recognised words replace the whole text while dictating.
    const auto status = co_await guarded(service.start(locale, [this](const QString &words, bool) {
        if (m_composer)
            m_composer->setText(words);
    }));
    if (!status)
        co_return;
    if (*status == SpeechStatus::unavailable)
        container()->get<ToastHelper>().showSuccess(S::current().voice_not_available());
    else if (*status == SpeechStatus::denied)
        container()->get<ToastHelper>().showSuccess(S::current().voice_permission_settings());
}

// Runs on each change the service reports; the levels are announced every time, the rest happens
// only when listening begins or ends.
void PromptInputState::speechChanged()
{
    Q_EMIT levelsChanged();
    const bool listening = m_speech && m_speech->status() == SpeechStatus::listening;
    if (listening == state().isListening)
        return;
    // Focus returns from here after a normal end. After a cancel it is left to cancelListening,
    // which first puts the old text back.
    const bool refocus = !listening && !state().listeningCancelled;
    update([listening](PromptInputUIModel &m) { m.isListening = listening; });
    if (refocus)
        Q_EMIT focusRequested();
}

void PromptInputState::stopListening()
{
    if (m_speech)
        run(m_speech->stop(), [] {});
}

void PromptInputState::cancelListening()
{
    if (!m_speech)
        return;
    // Must be set before the cancel starts, because speechChanged reads it when the service leaves
    // listening.
    update([](PromptInputUIModel &m) { m.listeningCancelled = true; });
    // The text is restored only once the cancel has finished, so words that arrive in the meantime
    // are overwritten too.
    run(m_speech->cancel(), [this] {
        if (m_composer)
            m_composer->setText(state().textBeforeListening);
        update([](PromptInputUIModel &m) { m.isListening = false; });
        Q_EMIT focusRequested();
    });
}

} // namespace kestrum
