#pragma once

#include "core/notifier.h"
#include "models/local/pending_message_model.h"
#include "models/remote/canvas_response/canvas_latest_response.h"
#include "models/remote/user_response.h"
#include "pages/composer/composer_ui_model.h"
#include "pages/home/recommendations/home_file_item.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <qqmlintegration.h>

#include <functional>
#include <optional>

namespace kestrum {

namespace composer {
class ComposerState;
}
class RecommendationsNotifier;

struct HomePageModel {
    QString selectedTab = QStringLiteral("All");

    static HomePageModel getDefault() { return {}; }
    bool operator==(const HomePageModel &) const = default;
};

// The home page of both layouts, around the prompt composer and the
// recommendations the view gives it: the greeting and whether the user
// may use AI (both following the signed-in user and the chat state), what
// other programs share landing in the prompt, the loads after the first
// frame, the chosen content tab, quick prompts, opening a recommended item
// and the send that hands a message to the chat. Each layout's page
// derives from it and adds where its items lead, its sticky tabs and (the
// handheld) its getting-started section.
//
// A file is previewed only from a web address the service signed; a
// storage path is never loaded as an address, and a file added to the
// prompt carries its storage path as its path only.
#ifdef Q_MOC_RUN
class HomePageState : public kestrum::core::NotifierBase {
#else
class HomePageState : public core::Notifier<HomePageModel> {
#endif
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY stateChanged)
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY stateChanged)
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY stateChanged)
    Q_PROPERTY(kestrum::RecommendationsNotifier *recommendations READ recommendations WRITE setRecommendations
                   NOTIFY stateChanged)
public:
    // How a layout's home behaves where the two differ.
    struct Look {
        // What others share waits this long after it arrives or after the
        // screen asks for it; 0: it is taken at once, also when the
        // composer comes.
        int sharedContentDelayMs = 0;
        // The chat settings load with the user after the first frame.
        bool loadsChatSettings = false;
        // The page loads its tab's recommendations itself, after the first
        // frame and on every choice of a tab (the chosen one too); otherwise
        // they load by themselves and a tab changes their content type.
        bool loadsTabs = false;
        // A send needs the user to be allowed AI and waits while an
        // attachment uploads or failed to upload.
        bool sendWaitsForUploads = false;
        // The message goes to the chat at once; otherwise it waits for
        // handOver() (after the view's leave transition).
        bool handsOverAtOnce = false;
        // A recommended file opens once the recommendations reloaded
        // (`showFile` with them); otherwise it goes to the preview sheet
        // after the access check, `showFile` first.
        bool reloadsBeforeFile = false;
    };

    QString selectedTab() const { return state().selectedTab; }
    QString greetingName() const;
    // The user may use AI here (true while no user record is known).
    bool aiAllowed() const;
    composer::ComposerState *composer() const;
    void setComposer(composer::ComposerState *composer);
    RecommendationsNotifier *recommendations() const;
    void setRecommendations(RecommendationsNotifier *recommendations);

    // The message a send would hand to the chat is waiting for handOver().
    const std::optional<PendingMessageModel> &pendingMessage() const { return m_pending; }

    // What others shared goes into the prompt (see Look).
    Q_INVOKABLE void takeSharedContent();
    // Once the screen is shown: the user (and the chat settings) load.
    Q_INVOKABLE void loadAfterFirstFrame();
    // A content tab: chosen, and its recommendations load.
    Q_INVOKABLE void selectTab(const QString &tab);
    // A quick-prompt chip: the prompt replaces the field's text; a chat item
    // becomes the conversation to continue (no attachment), a canvas or a
    // file the only attachment. Nothing is sent.
    Q_INVOKABLE void quickPrompt(const kestrum::HomeFileItem &item, const QString &prompt);
    // A card: a chat or a canvas opens where the layout opens them; a file
    // is previewed (see Look).
    Q_INVOKABLE void openItem(const kestrum::HomeFileItem &item);
    // The composer's send: builds the message and empties the prompt (the
    // agent and sources stay). False when there was nothing to send, or
    // when the layout waits (see Look).
    Q_INVOKABLE bool send();
    // The waiting message goes to the chat state, without earlier classic
    // messages.
    Q_INVOKABLE void handOver();

    // The getting-started guide's share step: the workspace's latest
    // canvas, asked for by `owner` on `lane` (a newer ask drops an older
    // answer); `answer` gets it, or nothing when the service could not tell,
    // which each layout takes as a workspace without one.
    static void findLatestCanvas(core::ScopedState &owner, core::Lane &lane, core::Container &container,
                                 std::function<void(std::optional<models::CanvasLatestResponse>)> answer);

Q_SIGNALS:
    // The view brings the prompt into view and focuses it.
    void promptFocusRequested();
    // A message was sent: it waits for handOver(), or is in the chat state.
    void messageSent();

protected:
    HomePageState(Look look, QObject *parent);
    HomePageState(Look look, core::Container &container, QObject *parent);

    void started() override;
    // A prompt was filled from a quick prompt.
    virtual void quickPromptFilled() {}
    // The view gave its recommendations.
    virtual void recommendationsSet() {}
    // Where a chat's and a canvas's card lead.
    virtual void openChat(const HomeFileItem &item) = 0;
    virtual void openCanvas(const HomeFileItem &item) = 0;
    // A recommended file's preview.
    virtual void showFile(const HomeFileItem &item) = 0;
    // The file becomes the prompt's only attachment, with `url` as its
    // address.
    void attachOnly(const HomeFileItem &item, const QString &url);
    // The share step of the page's own guide: the latest canvas, told to
    // `canvasToShare` when the workspace has one with an id, else (also
    // when the service could not tell) to `nothingToShare`.
    void shareLatestCanvas();
    virtual void canvasToShare(const QString &canvasId, const QString &title)
    {
        Q_UNUSED(canvasId)
        Q_UNUSED(title)
    }
    virtual void nothingToShare() {}

private:
    void follow();
    void takeSharedNow();
    QCoro::Task<void> openFile(HomeFileItem item);

    Look m_look;
    QPointer<composer::ComposerState> m_composer;
    QPointer<RecommendationsNotifier> m_recommendations;
    std::optional<PendingMessageModel> m_pending;
    bool m_following = false;
    core::Lane m_shareLane;
};

} // namespace kestrum
