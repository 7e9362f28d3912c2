#pragma once

#include "core/notifier.h"
#include "models/local/pending_message_model.h"
#include "models/remote/user_response.h"
#include "pages/composer/composer_ui_model.h"
#include "pages/home/recommendations/home_file_item.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

namespace composer {
class ComposerState;
}
class RecommendationsNotifier;

// What the desktop home shows besides its lists: the chosen content tab
// and whether the tabs are pinned to the top.
struct DesktopHomeUIModel {
    QString selectedTab = QStringLiteral("All");
    bool showStickyTabs = false;

    static DesktopHomeUIModel getDefault() { return {}; }
    bool operator==(const DesktopHomeUIModel &) const = default;
};

// The desktop home screen's behaviour: the greeting, whether the user may
// use AI, the message a send hands to the chat, quick prompts, and opening
// or previewing a recommended item. Made by the screen, with its composer
// and recommendations given by the view.
//
// A file is previewed only from a web address the service signed; a
// storage path is never loaded as an address (the drive destination opens
// instead), and a file added to the prompt carries its storage path as its
// path only.
#ifdef Q_MOC_RUN
class DesktopHomeState : public kestrum::core::NotifierBase {
#else
class DesktopHomeState : public core::Notifier<DesktopHomeUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY stateChanged)
    Q_PROPERTY(bool showsAiNotice READ showsAiNotice NOTIFY stateChanged)
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY stateChanged)
    Q_PROPERTY(bool showStickyTabs READ showStickyTabs NOTIFY stateChanged)
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY stateChanged)
    Q_PROPERTY(kestrum::RecommendationsNotifier *recommendations READ recommendations WRITE setRecommendations
                   NOTIFY stateChanged)
public:
    explicit DesktopHomeState(QObject *parent = nullptr);
    explicit DesktopHomeState(core::Container &container, QObject *parent = nullptr);

    // The welcome's rules (welcome_rules), as the home reads them.
    static QString firstNameOf(const std::optional<models::UserResponse> &user);
    static bool mayUseAi(const std::optional<models::UserResponse> &user, const QString &workspaceId);
    // The message a send hands to the chat; none when there is nothing to
    // send (no text, no stored or knowledge file and no conversation to
    // continue).
    static std::optional<PendingMessageModel> messageOf(const composer::ComposerUIModel &composer);

    QString greetingName() const;
    bool showsAiNotice() const;
    QString selectedTab() const { return state().selectedTab; }
    bool showStickyTabs() const { return state().showStickyTabs; }
    composer::ComposerState *composer() const { return m_composer; }
    void setComposer(composer::ComposerState *composer);
    RecommendationsNotifier *recommendations() const { return m_recommendations; }
    void setRecommendations(RecommendationsNotifier *recommendations);

    // The composer asked to send: builds the message, keeps it for the
    // hand-over and empties the prompt (the agent and sources stay). False
    // when there was nothing to send.
    Q_INVOKABLE bool send();
    // The message waiting for the hand-over.
    const std::optional<PendingMessageModel> &pendingMessage() const { return m_pending; }
    // After the leave transition: the chat state gets the message and no
    // earlier classic messages.
    Q_INVOKABLE void handOver();

    // Once the screen is shown: the chat settings and the user (for the
    // notice) load in the background, and the recommendations.
    Q_INVOKABLE void loadAfterFirstFrame();
    Q_INVOKABLE void selectTab(const QString &tab);
    // The in-flow tabs' top edge in window coordinates.
    Q_INVOKABLE void tabsMoved(qreal topInWindow);

    // A quick-prompt chip: the prompt goes into the field; a chat item
    // becomes the conversation to continue, a canvas or file the only
    // attachment. Nothing is sent.
    Q_INVOKABLE void quickPrompt(const kestrum::HomeFileItem &item, const QString &prompt);
    // The open button: a chat or canvas opens in its destination; a file is
    // reported as viewed, the recommendations reload, and then it is
    // previewed.
    Q_INVOKABLE void openItem(const kestrum::HomeFileItem &item);
    // The preview's "add to chat": the file becomes the only attachment.
    Q_INVOKABLE void addFileToChat(const kestrum::HomeFileItem &item);

Q_SIGNALS:
    // A message waits: the view runs its leave transition, then handOver().
    void sendMessage();
    // The view brings the prompt into view and focuses it.
    void scrollToPromptRequested();
    // The preview dialog for a file with a usable address.
    void previewRequested(const kestrum::HomeFileItem &item, const QString &url);

protected:
    void started() override;

private:
    QCoro::Task<void> openFile(HomeFileItem item);
    void previewOrDrive(const HomeFileItem &item);
    void attachOnly(const HomeFileItem &item, const QString &url);
    void follow();
    // What another program shared goes into the prompt, unsent.
    void takeSharedContent();

    QPointer<composer::ComposerState> m_composer;
    QPointer<RecommendationsNotifier> m_recommendations;
    std::optional<PendingMessageModel> m_pending;
    bool m_following = false;
};

} // namespace kestrum
