#pragma once

#include "pages/home/home_page_state.h"

namespace kestrum {

// The desktop home screen over the home page: the fixed-English AI notice,
// the tabs pinned to the top once the in-flow ones leave the page, chats
// and canvases opened in their destinations, a file previewed in the
// desktop's dialog (or the drive without a usable address), and the
// preview's "add to chat". A send waits for the view's leave transition
// before the message goes to the chat.
// The base is named in full: the QML type tools look it up by that name.
class DesktopHomeState : public kestrum::HomePageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsAiNotice READ showsAiNotice NOTIFY stateChanged)
    Q_PROPERTY(bool showStickyTabs READ showStickyTabs NOTIFY stateChanged)
    // The composer may send and enhance (welcome_rules::composerMayUseAi).
    Q_PROPERTY(bool composerMayUseAi READ composerMayUseAi NOTIFY stateChanged)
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

    bool showsAiNotice() const { return container() && !aiAllowed(); }
    bool showStickyTabs() const { return m_stickyTabs; }
    bool composerMayUseAi() const;

    // The in-flow tabs' top edge in window coordinates.
    Q_INVOKABLE void tabsMoved(qreal topInWindow);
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
    void openChat(const HomeFileItem &item) override;
    void openCanvas(const HomeFileItem &item) override;
    void showFile(const HomeFileItem &item) override;
    void onReset() override;

private:
    bool m_stickyTabs = false;
};

} // namespace kestrum
