#pragma once

#include "core/notifier.h"
#include "pages/home/recommendations/home_file_item.h"
#include "pages/tutorial/tutorial_kind.h"
#include "pages/tutorial/tutorial_steps.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <qqmlintegration.h>

namespace kestrum {

namespace composer {
class ComposerState;
}
class RecommendationsNotifier;
class TutorialNotifier;

struct HomeContentUIModel {
    QString selectedTab = QStringLiteral("All");
    // The copy of the content tabs shows over the top of the page.
    bool stickyTabs = false;
    // The guide was skipped on this screen: no completion card follows.
    bool skippedHere = false;
    // The tutorial whose slide show is open (None: none).
    TutorialKind openModal = TutorialKinds::None;

    static HomeContentUIModel getDefault() { return {}; }
    bool operator==(const HomeContentUIModel &) const = default;
};

// The handheld home content's behaviour (what the chat tab shows while no
// conversation is open): the chosen content tab, the sticky copy of the
// tabs, quick prompts and opening recommended items, the send that starts
// a chat, and the getting-started section: which of the guide, the
// completion card and the collapsed bar shows, a tapped task turned into
// its slide show, and what the slide shows' calls to action lead to.
//
// The sticky copy shows once the in-list tabs' top edge is more than 4
// points above the page's top, and goes once it is 4 points or more below
// it (between the two nothing changes), so a small bounce does not make
// it flicker.
#ifdef Q_MOC_RUN
class HomeContentState : public kestrum::core::NotifierBase {
#else
class HomeContentState : public core::Notifier<HomeContentUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString selectedTab READ selectedTab NOTIFY stateChanged)
    Q_PROPERTY(bool stickyTabs READ stickyTabs NOTIFY stateChanged)
    Q_PROPERTY(QString greetingName READ greetingName NOTIFY stateChanged)
    Q_PROPERTY(bool aiAllowed READ aiAllowed NOTIFY stateChanged)
    // A View: the guide, the completion card or the collapsed bar.
    Q_PROPERTY(int tutorialView READ tutorialView NOTIFY tutorialChanged)
    Q_PROPERTY(int openModal READ openModal NOTIFY stateChanged)
    Q_PROPERTY(QString modalTitle READ modalTitle NOTIFY stateChanged)
    Q_PROPERTY(QString modalCta READ modalCta NOTIFY stateChanged)
    Q_PROPERTY(QList<kestrum::TutorialStepData> modalSteps READ modalSteps NOTIFY stateChanged)
    Q_PROPERTY(kestrum::composer::ComposerState *composer READ composer WRITE setComposer NOTIFY stateChanged)
    Q_PROPERTY(kestrum::RecommendationsNotifier *recommendations READ recommendations WRITE setRecommendations
                   NOTIFY stateChanged)
public:
    enum View { Guide, Complete, Collapsed };
    Q_ENUM(View)
    static constexpr qreal kStickyMargin = 4;

    explicit HomeContentState(QObject *parent = nullptr);
    explicit HomeContentState(core::Container &container, QObject *parent = nullptr);
    ~HomeContentState() override;

    // The sticky copy after the in-list tabs' top moved to `top` (relative
    // to the page's top), from `pinned`.
    static bool pinnedAfter(bool pinned, qreal top);
    // The quick action's chip text and prompt: the localized ones of a
    // known key, nothing for an unknown key, the service's own without key.
    Q_INVOKABLE static QString quickActionLabel(const QVariantMap &action);
    Q_INVOKABLE static QString quickActionPrompt(const QVariantMap &action);

    QString selectedTab() const { return state().selectedTab; }
    bool stickyTabs() const { return state().stickyTabs; }
    QString greetingName() const;
    bool aiAllowed() const;
    int tutorialView() const;
    int openModal() const { return int(state().openModal); }
    QString modalTitle() const;
    QString modalCta() const;
    QList<TutorialStepData> modalSteps() const;
    composer::ComposerState *composer() const;
    void setComposer(composer::ComposerState *composer);
    RecommendationsNotifier *recommendations() const;
    void setRecommendations(RecommendationsNotifier *recommendations);

    // Text and files other programs shared into the application land in the
    // prompt, 300 ms after the screen shows or after they arrive: the text
    // replaces the field's, the files that exist on disk (their paths
    // percent-decoded) are attached and uploaded. Each is taken off its
    // notifier as it is read, so it lands once.
    static constexpr int kSharedContentDelayMs = 300;
    Q_INVOKABLE void takeSharedContent();

    // Once the screen is shown: the progress and the recommendations load.
    Q_INVOKABLE void loadAfterFirstFrame();
    // A content tab: chosen, and its recommendations load (also when it was
    // the chosen one).
    Q_INVOKABLE void selectTab(const QString &tab);
    Q_INVOKABLE void tabsMoved(qreal top);
    // A quick-prompt chip: the prompt replaces the field's text; a chat item
    // becomes the conversation to continue (no attachment), a canvas or a
    // file the only attachment. Nothing is sent.
    Q_INVOKABLE void quickPrompt(const kestrum::HomeFileItem &item, const QString &prompt);
    // A card: a chat opens its conversation (nothing without one); a canvas
    // or a file asks its screen.
    Q_INVOKABLE void openItem(const kestrum::HomeFileItem &item);
    // The composer's send: the message goes to the chat state and the chat
    // starts. False when there was nothing to send, or while an attachment
    // uploads or failed to upload.
    Q_INVOKABLE bool send();

    // A task of the guide at `position` (as displayed): it counts as
    // completed at once and its slide show opens; "use-cases" opens the use
    // cases page; an unknown key is taken as the key of its position (0 to
    // 6), or does nothing more.
    Q_INVOKABLE void taskTapped(int position, const QString &key);
    Q_INVOKABLE void closeModal();
    // The slide show's call to action: it closes, then leads to the feature.
    Q_INVOKABLE void modalAction();
    Q_INVOKABLE void skipTutorials();
    Q_INVOKABLE void replayTutorials();
    Q_INVOKABLE void closeTutorialComplete();

Q_SIGNALS:
    void tutorialChanged();
    // The chat tab opens this conversation.
    void conversationRequested(const QString &conversationId, const QString &title);
    // A message waits in the chat state: the chat tab starts it.
    void chatStarted();
    // The page goes to its top and the composer takes the focus.
    void promptFocusRequested();
    // Where a call to action leads: a new conversation, the knowledge tab
    // (with its upload offered), the settings' tags or connectors.
    void newConversationRequested();
    void knowledgeRequested(bool upload);
    void settingsRequested(const QString &page);
    void canvasRequested(const QString &canvasId, const QString &title);
    // Sharing asked for: the workspace's latest canvas opens with its share
    // sheet, or, without one (or when the service could not tell), the
    // popup that offers to make one or upload files.
    void canvasShareRequested(const QString &canvasId, const QString &title);
    void noCanvasToShare();
    // A recommended file's card: its preview is asked for.
    void previewRequested(const kestrum::HomeFileItem &item);

protected:
    void started() override;

private:
    void follow();
    void takeSharedNow();
    TutorialNotifier *tutorials() const;
    bool isMember() const;
    QCoro::Task<void> shareLatestCanvas();

    QPointer<composer::ComposerState> m_composer;
    QPointer<RecommendationsNotifier> m_recommendations;
    bool m_following = false;
    core::Lane m_shareLane;
};

} // namespace kestrum
