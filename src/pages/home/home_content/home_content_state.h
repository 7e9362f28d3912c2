#pragma once

#include "pages/home/home_page_state.h"
#include "pages/home/recommendations/home_file_item.h"
#include "pages/tutorial/tutorial_kind.h"
#include "pages/tutorial/tutorial_steps.h"
#include "pages/tutorial/tutorial_tasks.h"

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

// The getting-started section's view: skipped on this screen, and which
// tutorial's slide show is open.
struct HomeTutorialView {
    // The guide was skipped on this screen: no completion card follows.
    bool skippedHere = false;
    // The tutorial whose slide show is open (None: none).
    TutorialKind openModal = TutorialKinds::None;

    bool operator==(const HomeTutorialView &) const = default;
};

// The handheld home content (what the chat tab shows while no conversation
// is open) over the home page: the sticky copy of the content tabs, where
// chats, canvases and files lead (signals to the chat tab), the quick
// actions' catalogue texts, and the getting-started section: which of the
// guide, the completion card and the collapsed bar shows, a tapped task
// turned into its slide show, and what the slide shows' calls to action
// lead to.
//
// The sticky copy shows once the in-list tabs' top edge is more than 4
// points above the page's top, and goes once it is 4 points or more below
// it (between the two nothing changes), so a small bounce does not make
// it flicker.
// The base is named in full: the QML type tools look it up by that name.
class HomeContentState : public kestrum::HomePageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool stickyTabs READ stickyTabs NOTIFY stateChanged)
    Q_PROPERTY(bool aiAllowed READ aiAllowed NOTIFY stateChanged)
    // A View: the guide, the completion card or the collapsed bar.
    Q_PROPERTY(int tutorialView READ tutorialView NOTIFY tutorialChanged)
    Q_PROPERTY(int openModal READ openModal NOTIFY stateChanged)
    Q_PROPERTY(QString modalTitle READ modalTitle NOTIFY stateChanged)
    Q_PROPERTY(QString modalCta READ modalCta NOTIFY stateChanged)
    Q_PROPERTY(QList<kestrum::TutorialStepData> modalSteps READ modalSteps NOTIFY stateChanged)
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

    bool stickyTabs() const { return m_stickyTabs; }
    using HomePageState::aiAllowed;
    int tutorialView() const;
    int openModal() const { return int(m_tutorial.openModal); }
    QString modalTitle() const;
    QString modalCta() const;
    QList<TutorialStepData> modalSteps() const;

    // Text and files other programs shared into the application land in the
    // prompt, 300 ms after the screen shows or after they arrive: the text
    // replaces the field's, the files that exist on disk (their paths
    // percent-decoded) are attached and uploaded. Each is taken off its
    // notifier as it is read, so it lands once.
    static constexpr int kSharedContentDelayMs = 300;

    // Once the screen is shown: the progress and the recommendations load.
    Q_INVOKABLE void loadAfterFirstFrame();
    Q_INVOKABLE void tabsMoved(qreal top);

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
    void onReset() override;
    void quickPromptFilled() override;
    void recommendationsSet() override;
    void openChat(const HomeFileItem &item) override;
    void openCanvas(const HomeFileItem &item) override;
    void showFile(const HomeFileItem &item) override;
    void canvasToShare(const QString &canvasId, const QString &title) override;
    void nothingToShare() override;

private:
    TutorialNotifier *tutorials() const;
    // Attached to the container once there is one.
    TutorialTasks &tasks();
    bool isMember() const;

    bool m_stickyTabs = false;
    HomeTutorialView m_tutorial;
    TutorialTasks m_tasks{TutorialTasks::handheld()};
};

} // namespace kestrum
