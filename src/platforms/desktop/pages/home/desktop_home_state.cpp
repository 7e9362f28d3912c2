#include "platforms/desktop/pages/home/desktop_home_state.h"

#include "app/state/shared_files_notifier.h"
#include "app/state/shared_text_notifier.h"
#include "app/storage/cache_auth.h"
#include "core/container.h"
#include "pages/composer/composer_state.h"
#include "pages/home/chat/chat_provider.h"
#include "pages/home/home_content/home_message_rules.h"
#include "pages/home/recommendations/recommendations_notifier.h"
#include "pages/home/shared_content_handover.h"
#include "pages/home/welcome_rules.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"

#include <QCoro/QCoroTask>

namespace kestrum {


DesktopHomeState::DesktopHomeState(QObject *parent)
    : core::Notifier<DesktopHomeUIModel>(core::Scope::Workspace, DesktopHomeUIModel::getDefault(), parent)
{
}

DesktopHomeState::DesktopHomeState(core::Container &container, QObject *parent)
    : core::Notifier<DesktopHomeUIModel>(container, core::Scope::Workspace, DesktopHomeUIModel::getDefault(), parent)
{
    follow();
}

void DesktopHomeState::started()
{
    follow();
    // The greeting and the notice read the container from now on.
    Q_EMIT stateChanged();
    takeSharedContent();
}

// The greeting and the notice follow the signed-in user and the chat
// state's user record.
void DesktopHomeState::follow()
{
    if (m_following || !container())
        return;
    m_following = true;
    auto &auth = container()->get<CacheAuth>();
    connect(&auth, &CacheAuth::authChanged, this, &NotifierBase::stateChanged);
    connect(&auth, &CacheAuth::originalWorkspaceChanged, this, &NotifierBase::stateChanged);
    connect(&container()->get<ChatProvider>(), &NotifierBase::stateChanged, this, &NotifierBase::stateChanged);
    // Files and an address another program shares while the home is shown.
    connect(&container()->get<SharedFilesNotifier>(), &SharedFilesNotifier::stateChanged, this,
            &DesktopHomeState::takeSharedContent);
    connect(&container()->get<SharedTextNotifier>(), &SharedTextNotifier::stateChanged, this,
            &DesktopHomeState::takeSharedContent);
}

QString DesktopHomeState::firstNameOf(const std::optional<models::UserResponse> &user)
{
    return welcome_rules::firstNameOf(user);
}

bool DesktopHomeState::mayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId)
{
    return welcome_rules::mayUseAi(user, workspaceId);
}

std::optional<PendingMessageModel> DesktopHomeState::messageOf(const composer::ComposerUIModel &composer)
{
    return home_message_rules::messageOf(composer);
}

QString DesktopHomeState::greetingName() const
{
    return container() ? firstNameOf(container()->get<CacheAuth>().user()) : firstNameOf(std::nullopt);
}

bool DesktopHomeState::showsAiNotice() const
{
    if (!container())
        return false;
    const auto &user = container()->get<ChatProvider>().state().userInfo;
    return !mayUseAi(user, container()->get<CacheAuth>().xOrgId());
}

void DesktopHomeState::setComposer(composer::ComposerState *composer)
{
    if (m_composer == composer)
        return;
    m_composer = composer;
    Q_EMIT stateChanged();
    takeSharedContent();
}

void DesktopHomeState::takeSharedContent()
{
    if (container() && m_composer && handOverSharedContent(*container(), *m_composer))
        Q_EMIT scrollToPromptRequested();
}

void DesktopHomeState::setRecommendations(RecommendationsNotifier *recommendations)
{
    if (m_recommendations == recommendations)
        return;
    m_recommendations = recommendations;
    Q_EMIT stateChanged();
}

bool DesktopHomeState::send()
{
    if (!m_composer)
        return false;
    std::optional<PendingMessageModel> message = messageOf(m_composer->state());
    if (!message)
        return false;
    m_pending = std::move(message);
    // The agent and the sources stay chosen for the next prompt.
    m_composer->clearAfterSend();
    m_composer->clearTarget();
    Q_EMIT sendMessage();
    return true;
}

void DesktopHomeState::handOver()
{
    if (!m_pending || !container())
        return;
    auto &chat = container()->get<ChatProvider>();
    chat.setPendingMessageToSend(std::move(*m_pending));
    m_pending.reset();
    chat.clearMessages();
}

void DesktopHomeState::loadAfterFirstFrame()
{
    if (!container())
        return;
    auto &chat = container()->get<ChatProvider>();
    run(chat.getChatSettings(), [](bool) {});
    run(chat.getUserInfo(), [](bool) {});
}

void DesktopHomeState::selectTab(const QString &tab)
{
    update([&](DesktopHomeUIModel &next) { next.selectedTab = tab; });
    if (m_recommendations)
        m_recommendations->selectTab(tab);
}

void DesktopHomeState::tabsMoved(qreal topInWindow)
{
    const bool pinned = topInWindow < 0;
    update([&](DesktopHomeUIModel &next) { next.showStickyTabs = pinned; });
}

void DesktopHomeState::quickPrompt(const HomeFileItem &item, const QString &prompt)
{
    if (!m_composer)
        return;
    m_composer->setText(prompt);
    if (item.type == models::RecommendationType::chat) {
        m_composer->setTarget(item.conversationId.value_or(QString()), item.title);
        const QList<composer::ComposerAttachment> attached = m_composer->attachments();
        for (const auto &file : attached)
            m_composer->removeAttachment(QString::number(file.key));
    } else {
        attachOnly(item, item.previewUrl().value_or(QString()));
    }
    Q_EMIT scrollToPromptRequested();
}

void DesktopHomeState::attachOnly(const HomeFileItem &item, const QString &url)
{
    composer::ComposerAttachment file;
    file.name = item.title;
    file.path = item.storagePath.value_or(QString());
    file.url = url;
    file.sourceType = item.sourceType.value_or(QString());
    file.documentId = item.id;
    m_composer->attachOnly(std::move(file));
    m_composer->clearTarget();
}

void DesktopHomeState::openItem(const HomeFileItem &item)
{
    if (!container())
        return;
    auto &navigation = container()->get<DesktopNavigationProvider>();
    if (item.isChat()) {
        navigation.navigateToChat(item.conversationId.value_or(item.id));
        return;
    }
    if (item.isCanvas()) {
        navigation.navigateToCanvas(item.id);
        return;
    }
    run(openFile(item), [] {});
}

QCoro::Task<void> DesktopHomeState::openFile(HomeFileItem item)
{
    // The preview opens on the reloaded recommendations.
    if (m_recommendations) {
        const bool wanted = co_await guarded(m_recommendations->loadRecommendations());
        if (!wanted)
            co_return;
    }
    previewOrDrive(item);
}

void DesktopHomeState::previewOrDrive(const HomeFileItem &item)
{
    if (const std::optional<QString> url = item.previewUrl()) {
        Q_EMIT previewRequested(item, *url);
        return;
    }
    container()->get<DesktopNavigationProvider>().navigateToDrive();
}

void DesktopHomeState::addFileToChat(const HomeFileItem &item)
{
    if (!m_composer)
        return;
    attachOnly(item, item.previewUrl().value_or(QString()));
    Q_EMIT scrollToPromptRequested();
}

} // namespace kestrum
