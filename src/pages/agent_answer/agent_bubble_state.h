#pragma once

// The state of one bubble of a desktop agent conversation: the message it
// shows, decoded on every change of that message into what each block
// draws (the timeline of reasoning, tool calls and code runs, the filename
// question, the answer text, the canvas card, the exported files, the
// resolved source, the actions and the follow-ups), and what the person
// opened or closed in it. The view makes one per message; its open and
// closed blocks, follow-up flags and the filename selection live as long as
// the view's list entry.

#include "core/scoped_state.h"
#include "pages/agent_answer/agent_answer_parts.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/agent_answer/filename_card_state.h"
#include "widgets/answer/answer_view_state.h"
#include "widgets/sources/agent_citations.h"

#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <qqmlintegration.h>

namespace kestrum::agentview {

// Its file actions apply their answers while the bubble exists; a failure
// they do not catch themselves is told through `exportFailed`.
class AgentBubbleState : public QObject, public core::ScopedState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::agentview::AgentConversationModel *conversation READ conversation WRITE setConversation NOTIFY
                   conversationChanged)
    Q_PROPERTY(QString messageId READ messageId WRITE setMessageId NOTIFY messageIdChanged)

    Q_PROPERTY(bool isUser READ isUser NOTIFY changed)
    Q_PROPERTY(QString statusWord READ statusWord NOTIFY changed)
    // A streamed piece changes only the text: it has a signal of its own.
    Q_PROPERTY(QString displayText READ displayText NOTIFY displayTextChanged)
    // Whether there is text to show (it turns empty or not only with a
    // change of the other blocks).
    Q_PROPERTY(bool hasDisplayText READ hasDisplayText NOTIFY changed)
    // The view the text is shown in: it gets each new text straight from
    // here, so a long answer growing at every reveal step never passes
    // through a binding (each pass would make a script string of the whole
    // answer, and their weight soon starts the script heap's collection).
    Q_PROPERTY(kestrum::AnswerViewState *answerView READ answerView WRITE setAnswerView NOTIFY answerViewChanged)
    Q_PROPERTY(QVariantList attachments READ attachments NOTIFY changed)

    Q_PROPERTY(bool showTimeline READ showTimeline NOTIFY changed)
    Q_PROPERTY(bool timelineActive READ timelineActive NOTIFY changed)
    Q_PROPERTY(bool timelineExpanded READ timelineExpanded NOTIFY changed)
    Q_PROPERTY(QString timelineLabel READ timelineLabelText NOTIFY changed)
    Q_PROPERTY(QVariantList toolRows READ toolRows NOTIFY changed)
    Q_PROPERTY(QString reasoningText READ reasoningText NOTIFY changed)
    Q_PROPERTY(QVariantList codeRows READ codeRows NOTIFY changed)
    Q_PROPERTY(bool showDone READ showDone NOTIFY changed)

    Q_PROPERTY(bool showThinking READ showThinking NOTIFY changed)
    Q_PROPERTY(bool answerStreaming READ answerStreaming NOTIFY changed)
    Q_PROPERTY(bool showCopy READ showCopy NOTIFY changed)
    Q_PROPERTY(int citationCount READ citationCount NOTIFY changed)
    Q_PROPERTY(QString sourcesText READ sourcesText NOTIFY changed)
    // The sources the citations name (maps with the source record's keys),
    // for the source drawer.
    Q_PROPERTY(QVariantList sources READ sources NOTIFY changed)
    // The answer's "Sources" line: the icons of its first cited sources.
    Q_PROPERTY(kestrum::sources::AgentCitationLine *citationLine READ citationLine CONSTANT)
    // The labels of the answer's sources section by citation number.
    Q_PROPERTY(QVariantMap sourceLabels READ sourceLabels NOTIFY changed)

    Q_PROPERTY(kestrum::agentview::FilenameCardState *filenameCard READ filenameCard CONSTANT)
    Q_PROPERTY(bool showFilenameCard READ showFilenameCard NOTIFY changed)

    Q_PROPERTY(bool hasCanvas READ hasCanvas NOTIFY changed)
    Q_PROPERTY(QVariantMap canvas READ canvas NOTIFY changed)
    Q_PROPERTY(QVariantList exportCards READ exportCards NOTIFY changed)
    Q_PROPERTY(QString resolvedSourceText READ resolvedSourceText NOTIFY changed)

    Q_PROPERTY(bool showFollowUps READ showFollowUps NOTIFY changed)
    Q_PROPERTY(bool followUpsVisible READ followUpsVisible NOTIFY changed)
    Q_PROPERTY(QStringList followUps READ followUps NOTIFY changed)

public:
    explicit AgentBubbleState(QObject *parent = nullptr);
    ~AgentBubbleState() override;

    AgentConversationModel *conversation() const { return m_conversation; }
    void setConversation(AgentConversationModel *conversation);
    QString messageId() const { return m_messageId; }
    void setMessageId(const QString &id);

    bool isUser() const { return m_isUser; }
    QString statusWord() const;
    QString displayText() const { return m_displayText; }
    bool hasDisplayText() const { return !m_displayText.isEmpty(); }
    AnswerViewState *answerView() const { return m_answerView; }
    void setAnswerView(AnswerViewState *view);
    QVariantList attachments() const { return m_attachments; }

    bool showTimeline() const { return m_visible.timeline; }
    bool timelineActive() const { return m_visible.timelineActive; }
    bool timelineExpanded() const { return m_timelineExpanded.value_or(false); }
    QString timelineLabelText() const { return timelineLabel(m_parts, m_visible.timelineActive); }
    QVariantList toolRows() const;
    QString reasoningText() const { return m_parts.reasoning.join(QStringLiteral("\n\n")); }
    QVariantList codeRows() const;
    // The "Done" row closes a timeline that has rows.
    bool showDone() const { return m_parts.hasTimelineContent() && timelineShowsDone(m_parts, m_visible.timelineActive); }

    bool showThinking() const { return m_visible.thinkingRow; }
    bool answerStreaming() const { return m_visible.answerStreaming; }
    bool showCopy() const { return m_visible.copyButton; }
    int citationCount() const { return int(m_citations.size()); }
    QString sourcesText() const;
    QVariantList sources() const;
    QVariantMap sourceLabels() const;
    sources::AgentCitationLine *citationLine() const { return m_citationLine; }

    FilenameCardState *filenameCard() { return &m_filenameCard; }
    bool showFilenameCard() const { return m_visible.finalBlocks && m_filenameCard.shown(); }

    bool hasCanvas() const { return m_parts.canvas.has_value(); }
    QVariantMap canvas() const;
    QVariantList exportCards() const;
    QString resolvedSourceText() const;

    bool showFollowUps() const;
    bool followUpsVisible() const { return m_followUpsVisible; }
    QStringList followUps() const { return m_parts.followUps; }

    const AgentAnswerParts &parts() const { return m_parts; }

    Q_INVOKABLE void toggleTimeline();
    // `key` is a code row's key (the run's id, or the tool call's key for
    // the run shown inside a tool call).
    Q_INVOKABLE void toggleCodeRun(const QString &key);
    Q_INVOKABLE void toggleCode(const QString &key);
    // The follow-up block has faded in once (the view calls it after it
    // first appeared).
    Q_INVOKABLE void markFollowUpsShown();
    Q_INVOKABLE void tapFollowUp(const QString &question);
    // Copies the answer text (without its sources section) as plain text.
    Q_INVOKABLE void copyAnswer();
    Q_INVOKABLE bool openLink(const QString &link);
    Q_INVOKABLE void openCanvas();
    // A citation chip: its number and the label of its source.
    Q_INVOKABLE void activateCitation(const QString &number, const QString &label);
    Q_INVOKABLE void openSources();
    // The slide card's pager.
    Q_INVOKABLE void showSlide(const QString &exportId, int page);
    // The export cards' actions: a preview of the file (its address is
    // looked up when the card has none), saving it into a folder the
    // person picks, and adding its document to the knowledge base (into
    // `folderId`, the top level when empty).
    Q_INVOKABLE void previewExport(const QString &exportId);
    Q_INVOKABLE void downloadExport(const QString &exportId);
    Q_INVOKABLE void addExportToDrive(const QString &exportId, const QString &folderId = QString());
    // A tile of the prompt's attachments: a canvas opens as a canvas, a
    // file with an address in the file preview (whose "Add to Chat" asks
    // for it through sourceAddRequested); anything else does nothing.
    Q_INVOKABLE void openAttachment(int index);

Q_SIGNALS:
    void conversationChanged();
    void messageIdChanged();
    void changed();
    void displayTextChanged();
    void answerViewChanged();
    void copied(const QString &text);
    // The canvas card asks for the canvas panel: the canvas's id (empty when
    // it has none), title, content and the conversation.
    void canvasOpened(const QString &canvasId, const QString &title, const QString &content,
                      const QString &conversationId);
    // The source drawer: the document id or 1-based number to highlight.
    void sourcesRequested(const QString &highlightDocId, int highlightNumber);
    // An exported file to preview: its name, address and slide pictures.
    void exportPreviewReady(const QString &fileName, const QString &address, const QStringList &slides);
    // A file action failed; the text is for people.
    void exportFailed(const QString &message);
    // A candidate's file to preview, with its address.
    void filePreviewRequested(const QString &fileName, const QString &address);
    // A file of the bubble to add to the next prompt (a map with the source
    // record's keys).
    void sourceAddRequested(const QVariantMap &source);
    // A candidate's folder to open in the drive; empty: the drive as it is.
    void fileLocationRequested(const QString &folderId);

protected:
    // Nothing resets a bubble: it lives and dies with its view.
    void resetState() override {}
    void reportFailure(const QString &message) override { Q_EMIT exportFailed(message); }

private:
    void refresh();
    // Whether the blocks other than the text would decode as they did.
    bool sameBlocks(const chat::AgentMessageModel &message) const;
    void setDisplayText(const QString &text);
    void enrichCandidates();
    void showCandidateFolder(const QString &docId);
    QCoro::Task<void> previewCandidate(QString docId);
    QCoro::Task<void> runPreview(QString exportId);
    QCoro::Task<void> runDownload(QString exportId);
    QCoro::Task<void> runAdd(QString exportId, QString folderId);
    std::optional<models::FileExportInfo> exportById(const QString &exportId) const;
    QVariantMap codeRow(const models::CodeExecutionBlock &run, const QString &key, bool showHeader, bool showLine) const;
    void followRun(const QString &key, const models::CodeExecutionBlock &run);

    QPointer<AgentConversationModel> m_conversation;
    QPointer<AnswerViewState> m_answerView;
    QString m_messageId;
    QMetaObject::Connection m_sessionChanged;
    QMetaObject::Connection m_textRevealed;
    QMetaObject::Connection m_holdReleased;
    QMetaObject::Connection m_promptAppended;
    // Revealed text waits while the list is scrolled.
    bool m_revealHeld = false;

    bool m_isUser = false;
    chat::MessageStatus m_status = chat::MessageStatus::complete;
    QString m_displayText;
    // The last answer text searched without finding its sources section,
    // and where the search goes on when the text grows.
    QString m_searchedText;
    qsizetype m_searchFrom = 0;
    QVariantList m_attachments;
    QList<json::Json> m_citations;
    sources::AgentCitationLine *m_citationLine = nullptr;
    QMap<QString, QString> m_sourceLabels;
    // What the blocks were decoded from (besides the status and citations).
    bool m_decoded = false;
    std::optional<json::Json> m_decodedMetadata;
    std::optional<QList<json::Json>> m_decodedAttachments;
    AgentAnswerParts m_parts;
    BubbleVisibility m_visible;

    std::optional<bool> m_timelineExpanded; // set from the first status seen
    struct RunView {
        models::CodeExecutionStatus status;
        bool expanded = false;
        bool codeShown = false;
    };
    QHash<QString, RunView> m_runs;
    QHash<QString, int> m_slidePages;
    struct ExportFlags {
        bool adding = false;
        bool added = false;
        bool opening = false;
        bool downloading = false;
    };
    QHash<QString, ExportFlags> m_exportFlags;
    bool m_followUpsTapped = false;
    bool m_followUpsVisible = false;
    FilenameCardState m_filenameCard;
    // The filename question whose candidates were looked up.
    std::optional<models::FilenameResolution> m_enrichedFor;
};

} // namespace kestrum::agentview
