/*
 * Turns one message of a conversation's session into the state a chat bubble shows, and passes the
 * person's taps on to the conversation or out as signals. A new conversation, a new message id or
 * a signal of the session leads to refresh(), which finds the message, splits a sources section
 * off an answer's text, and then either updates the text alone or decodes the whole message again.
 * The row and card builders read the decoded parts on demand. What the person opened or paged to
 * is kept apart from those parts, by key, so it outlives a new decoding.
 */
#include "pages/agent_answer/agent_bubble_state.h"

#include "app/assets/file_type_knowledge.h"
#include "generated/l10n.h"
#include "generated/message_catalogues.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "pages/agent_answer/code_run_rules.h"
#include "pages/agent_answer/mobile_canvas_notifier.h"
#include "pages/agent_answer/tool_call_rules.h"
#include "services/chat_engine/agent_chat_session.h"
#include "services/chat_engine/file_export_kind.h"
#include "services/markup/citation_parser.h"
#include "widgets/commons/toast_helper.h"
#include "widgets/commons/url_launcher_utils.h"
#include "widgets/images/tinted_icon_provider.h"
#include "widgets/sources/source_list_rules.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QJsonDocument>

#include <utility>

namespace kestrum::agentview {

using chat::AgentMessageModel;
using chat::MessageStatus;
using models::CodeExecutionBlock;

namespace {

// A missing key and a value that is not a string both give an empty string, so callers need only
// test isEmpty().
QString text(const json::Json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return json::toQString(found->get_ref<const std::string &>());
}

QVariantMap attachmentTile(const json::Json &attachment)
{
    const QString name = text(attachment, "name");
    // The addresses are tried in the order presignedUrl, downloadUrl, url. An empty string counts
    // as missing and moves on to the next.
    QString preview = text(attachment, "presignedUrl");
    if (preview.isEmpty())
        preview = text(attachment, "downloadUrl");
    if (preview.isEmpty())
        preview = text(attachment, "url");
    const qsizetype dot = name.lastIndexOf(u'.');
    // Only the part after the last dot counts: "a.b.PNG" gives "png". A name without a dot is
    // taken whole, so a file called just "png" also passes as an image.
    const QString extension = (dot < 0 ? name : name.mid(dot + 1)).toLower();
    static const QStringList images = {u"svg"_qs, u"webp"_qs, u"gif"_qs, u"jpeg"_qs, u"png"_qs, u"jpg"_qs};
    QVariantMap tile;
    tile[u"name"_qs] = name;
    tile[u"previewUrl"_qs] = preview;
    // A known image extension is not enough: without an address to load the picture from, the tile
    // is marked as no image.
    tile[u"isImage"_qs] = images.contains(extension) && !preview.isEmpty();
    tile[u"icon"_qs] = FileTypeKnowledgeX::icon(FileTypeKnowledgeX::fromFileName(name, text(attachment, "sourceType"))).path;
    // What a tap opens.
    tile[u"documentId"_qs] = text(attachment, "documentId");
    tile[u"path"_qs] = text(attachment, "path");
    tile[u"sourceType"_qs] = text(attachment, "sourceType");
    // Kept beside previewUrl, which may hold the presigned or the download address instead of this
    // one.
    tile[u"url"_qs] = text(attachment, "url");
    return tile;
}

// The run shown inside a tool call is opened and closed apart from the
// same run's row in the timeline.
QString toolRunKey(const models::MessageToolCall &call, int index)
{
    // Timeline runs sit in the same m_runs map under their bare id. The prefix stops a call whose
    // key equals a run's id from sharing that run's entry.
    return u"call:"_qs + toolCallKey(call, index);
}

// Where a text without a sources section that may grow at its end is
// searched next: its last line's start, or past a character of that line
// that no heading of the section has (the line's heading, none, no longer
// rests on what comes after). The text before `searched` was looked at in
// the search from `from`.
qsizetype nextSectionSearch(const QString &text, qsizetype from, qsizetype searched)
{
    // For "Hi\nSour" searched from 0 the result is 3, the start of a line that may still become a
    // heading. For "Hi\nSome" the "m" at 5 rules the line out, so the result is 6. `searched` must
    // not exceed the text's size, which refresh() ensures by passing 0 unless the text begins with
    // the one searched before.
    const QStringView view(text);
    qsizetype start = from;
    // Only the new part is looked through for a line feed; those before `searched` are already
    // accounted for in `from`.
    const qsizetype feed = view.sliced(searched).lastIndexOf(u'\n');
    if (feed >= 0)
        start = searched + feed + 1;
    static const QString heading = QStringLiteral(" \t\r#*_:sourceSOURCE");
    // Characters of this line before `searched` were checked last time: had one of them ruled the
    // heading out, `from` would already lie past it.
    for (qsizetype at = std::max(start, searched); at < view.size(); ++at) {
        if (!heading.contains(view.at(at)))
            return at + 1;
    }
    // Nothing from the checked part rules a heading out yet, so the next search has to begin at
    // `start` again.
    return start;
}

QString colorText(QRgb color)
{
    // fromRgba() keeps the alpha, which the plain QColor(QRgb) constructor ignores, and HexArgb
    // writes it first: opaque red becomes "#ffff0000".
    return QColor::fromRgba(color).name(QColor::HexArgb);
}

} // namespace

AgentBubbleState::AgentBubbleState(QObject *parent)
    : QObject(parent)
    , core::ScopedState(this, core::Scope::App)
    , m_citationLine(new sources::AgentCitationLine(this))
{
    // The card hands over only an id. One that it no longer knows, or a bubble without a
    // conversation, confirms nothing.
    connect(&m_filenameCard, &FilenameCardState::confirmed, this, [this](const QString &docId) {
        const models::FilenameCandidate *picked = m_filenameCard.candidate(docId);
        if (!picked || !m_conversation)
            return;
        // A copy: the confirmation changes the message, which gives the card
        // a new resolution and frees the one `picked` points into.
        const models::FilenameCandidate chosen = *picked;
        m_conversation->confirmFile(m_messageId, chosen);
    });
    connect(&m_filenameCard, &FilenameCardState::previewRequested, this, [this](const QString &docId) {
        run(previewCandidate(docId), [] {});
    });
    connect(&m_filenameCard, &FilenameCardState::locationRequested, this, &AgentBubbleState::showCandidateFolder);
    // The row and card builders take their words from S::current() when they are called, so a new
    // language needs no new decoding, only a signal to read them again. The filename card has its
    // own state and is refreshed separately.
    connect(&MessageCatalogues::instance(), &MessageCatalogues::localeChanged, this, [this] {
        Q_EMIT changed();
        m_filenameCard.refresh();
    });
}

AgentBubbleState::~AgentBubbleState() = default;

// Moves the bubble's subscriptions to another conversation. Clearing m_decoded forces a full
// decoding even if the new message has the same blocks as the old one, and a reveal held back for
// the old conversation is forgotten.
void AgentBubbleState::setConversation(AgentConversationModel *conversation)
{
    if (m_conversation == conversation)
        return;
    disconnect(m_sessionChanged);
    disconnect(m_textRevealed);
    disconnect(m_holdReleased);
    disconnect(m_promptAppended);
    m_revealHeld = false;
    m_conversation = conversation;
    m_decoded = false;
    if (conversation && conversation->session()) {
        m_sessionChanged = connect(conversation->session(), &chat::AgentChatSession::messageChanged, this,
                                   [this](const QString &id) {
            // An empty id is taken as a change that may concern this message too.
            if (id.isEmpty() || id == m_messageId)
                refresh();
        });
        m_textRevealed = connect(conversation->session(), &chat::AgentChatSession::textRevealed, this,
                                 [this](const QString &id) {
            if (id != m_messageId)
                return;
            // While the conversation holds the reveal, new text is only noted. However many pieces
            // arrive in that time, they cost a single refresh() when the hold ends.
            if (m_conversation && m_conversation->holdsReveal())
                m_revealHeld = true;
            else
                refresh();
        });
        m_holdReleased = connect(conversation, &AgentConversationModel::holdsRevealChanged, this, [this] {
            // The exchange reads the note and clears it in one go. It stands last so that a signal
            // arriving while the hold still lasts stops earlier and leaves the note in place.
            if (m_conversation && !m_conversation->holdsReveal() && std::exchange(m_revealHeld, false))
                refresh();
        });
        // showFollowUps() depends on sending(), so the view has to read it again. No handle is
        // kept for this connection; if the same conversation is set again later, the unique flag
        // prevents a second one. That flag needs a member function and would not work with a
        // lambda.
        connect(conversation, &AgentConversationModel::sendingChanged, this, &AgentBubbleState::changed,
                Qt::UniqueConnection);
        // Only a bubble whose own suggestions were cleared by the prompt has something new to
        // show; the others stay quiet.
        m_promptAppended = connect(conversation, &AgentConversationModel::promptAppended, this, [this] {
            if (!m_parts.followUps.isEmpty() && m_conversation && m_conversation->followUpsCleared(m_messageId))
                Q_EMIT changed();
        });
    }
    Q_EMIT conversationChanged();
    refresh();
}

void AgentBubbleState::setAnswerView(AnswerViewState *view)
{
    if (m_answerView == view)
        return;
    // Naming the old view as receiver also cuts the lambda connected below, because that view is
    // its context object.
    if (m_answerView)
        disconnect(this, &AgentBubbleState::displayTextChanged, m_answerView, nullptr);
    m_answerView = view;
    if (view) {
        // With the view as context object the connection ends when the view is destroyed, and the
        // captured pointer goes with it.
        connect(this, &AgentBubbleState::displayTextChanged, view, [this, view] { view->setText(m_displayText); });
        // The signal only reports later changes, so the text already present is handed over once
        // here.
        view->setText(m_displayText);
    }
    Q_EMIT answerViewChanged();
}

void AgentBubbleState::setMessageId(const QString &id)
{
    if (m_messageId == id)
        return;
    m_messageId = id;
    // Another message can carry equal blocks. Without this reset sameBlocks() would accept them
    // and refresh() might update the text alone, never decoding the new message's parts.
    m_decoded = false;
    Q_EMIT messageIdChanged();
    refresh();
}

QString AgentBubbleState::statusWord() const
{
    return chat::messageStatusWord(m_status);
}

bool AgentBubbleState::sameBlocks(const AgentMessageModel &message) const
{
    // Compares with the copies taken at the last full decoding. m_decoded comes first because
    // before that decoding, or after a change of message, those copies say nothing about this
    // message. The text is left out on purpose: refresh() compares it itself.
    return m_decoded && message.isUser() == m_isUser && message.status == m_status && message.citations == m_citations
        && message.metadata == m_decodedMetadata && message.fileAttachments == m_decodedAttachments;
}

void AgentBubbleState::setDisplayText(const QString &text)
{
    if (text == m_displayText)
        return;
    m_displayText = text;
    Q_EMIT displayTextChanged();
}

void AgentBubbleState::refresh()
{
    chat::AgentChatSession *session = m_conversation ? m_conversation->session() : nullptr;
    const AgentMessageModel *message = session ? session->controller().message(m_messageId) : nullptr;
    // Without a conversation, a session or a matching message the last decoded state stays as it
    // was: nothing is cleared and no signal goes out.
    if (!message)
        return;
    const QString shown = session->displayText(m_messageId);
    std::optional<markup::CitationParseResult> split;
    if (!message->isUser()) {
        // A text that goes on from the one before is searched for its
        // sources section only where the one before could still start it.
        if (!shown.startsWith(m_searchedText))
            m_searchedText.clear();
        // Zero when the new text does not continue the old one. The search then starts at the
        // beginning and the stored m_searchFrom is ignored.
        const qsizetype searched = m_searchedText.size();
        const qsizetype from = searched > 0 ? m_searchFrom : 0;
        split = markup::CitationParser::parse(shown, from);
        // Equal sizes mean that no sources section was split off, so the next piece can resume
        // from a later point. Once there is a section, the remembered text is dropped and the
        // following text is searched from its start, which finds the section again as it grows.
        if (split->displayText.size() == shown.size()) {
            m_searchFrom = nextSectionSearch(shown, from, searched);
            m_searchedText = shown;
        } else {
            m_searchedText.clear();
        }
    }
    const QString &text = split ? split->displayText : shown;
    // A streamed piece changes only the text: the other blocks stay as they
    // are while the text stays empty or not empty.
    if (sameBlocks(*message) && text.isEmpty() == m_displayText.isEmpty()) {
        // The sources section at the answer's end names the chips' labels.
        const bool labelsChanged = split && split->sources != m_sourceLabels;
        // Stored before the text goes out, so that a listener of displayTextChanged() already
        // finds the new labels.
        if (labelsChanged)
            m_sourceLabels = split->sources;
        setDisplayText(text);
        if (labelsChanged)
            Q_EMIT changed();
        return;
    }
    const bool textChanged = text != m_displayText;
    // Set directly and not through setDisplayText(), whose signal would reach listeners while the
    // members below still describe the previous state.
    m_displayText = text;
    m_decoded = true;
    m_decodedMetadata = message->metadata;
    m_decodedAttachments = message->fileAttachments;
    m_isUser = message->isUser();
    m_status = message->status;
    // The conversion writes each citation out as JSON text and parses it again to get a QVariant,
    // so it is done only when the citations really differ.
    if (message->citations != m_citations) {
        m_citations = message->citations;
        QVariantList citations;
        citations.reserve(m_citations.size());
        for (const json::Json &citation : std::as_const(m_citations))
            citations.append(QJsonDocument::fromJson(json::dump(citation)).toVariant());
        m_citationLine->setCitations(citations);
    }
    m_attachments.clear();
    if (m_isUser) {
        for (const json::Json &attachment : message->fileAttachments.value_or(QList<json::Json>())) {
            // Entries that are not objects are skipped, so the index given to openAttachment()
            // counts tiles and not the message's raw attachments.
            if (attachment.is_object())
                m_attachments << attachmentTile(attachment);
        }
        // A person's message has no answer parts. This clears the runs, cards and blocks an answer
        // shown here before may have left.
        m_parts = {};
        m_visible = {};
        Q_EMIT changed();
        if (textChanged)
            Q_EMIT displayTextChanged();
        return;
    }
    // `split` is set at this point: only a person's message goes without it, and that case has
    // returned above.
    m_sourceLabels = split->sources;
    m_parts = AgentAnswerParts::decode(*message);
    m_visible = visibilityFor(m_status, m_displayText.isEmpty(), m_parts.hasTimelineContent());
    // A live answer opens its timeline; one loaded from history starts closed.
    if (!m_timelineExpanded)
        m_timelineExpanded = m_visible.timelineActive;
    // Runs are entered in m_runs before changed() goes out, because toggleCodeRun() and
    // toggleCode() ignore a key that has no entry.
    for (const CodeExecutionBlock &run : m_parts.codeRuns)
        followRun(run.id, run);
    for (int i = 0; i < m_parts.toolCalls.size(); ++i) {
        const models::MessageToolCall &call = m_parts.toolCalls[i];
        if (toolKindOf(toolDisplayName(call)) != ToolKind::codeExecution)
            continue;
        if (const auto run = codeRunForToolCall(call, m_parts))
            followRun(toolRunKey(call, i), *run);
    }
    // The card gets its resolution before the details are asked for, since the store's answers
    // reach the view by refreshing that card.
    m_filenameCard.setResolution(m_parts.filenameResolution);
    if (showFilenameCard())
        enrichCandidates();
    Q_EMIT changed();
    if (textChanged)
        Q_EMIT displayTextChanged();
}

// Carries a run's open state across decodings. A run seen for the first time opens or stays closed
// by its status; after that codeRunExpandedAfter() decides from the old status, the new one and
// what is open now. Whether its code is shown is left alone.
void AgentBubbleState::followRun(const QString &key, const CodeExecutionBlock &run)
{
    auto found = m_runs.find(key);
    if (found == m_runs.end()) {
        m_runs.insert(key, RunView{run.status, codeRunOpensAtStart(run.status), false});
        return;
    }
    // Needs the previous status, so it must come before the line that overwrites it.
    found->expanded = codeRunExpandedAfter(found->status, run.status, found->expanded);
    found->status = run.status;
}

QVariantMap AgentBubbleState::codeRow(const CodeExecutionBlock &run, const QString &key, bool showHeader,
                                      bool showLine) const
{
    const S &s = S::current();
    // A key without an entry gets the view followRun() would give it at first sight, but nothing
    // is stored.
    const RunView view = m_runs.value(key, RunView{run.status, codeRunOpensAtStart(run.status), false});
    const CodeRunBadge badge = codeRunBadge(run);
    QVariantMap row;
    row[u"key"_qs] = key;
    row[u"showHeader"_qs] = showHeader;
    row[u"showLine"_qs] = showLine;
    row[u"title"_qs] = codeRunTitle(run);
    row[u"titlePulses"_qs] = codeRunTitlePulses(run);
    row[u"failed"_qs] = run.status == models::CodeExecutionStatus::error;
    row[u"badgeText"_qs] = badge.text;
    row[u"badgeColor"_qs] = colorText(badge.textColor);
    row[u"badgeFill"_qs] = colorText(badge.fill);
    row[u"badgePulses"_qs] = badge.pulses;
    row[u"expanded"_qs] = view.expanded;
    row[u"codeShown"_qs] = view.codeShown;
    row[u"toggleText"_qs] = view.codeShown ? s.code_exec_hide_code() : s.code_exec_show_code();
    row[u"language"_qs] = run.language;
    // Empty code is replaced by a single space, so the row's code is never an empty string.
    row[u"code"_qs] = run.code.isEmpty() ? u" "_qs : run.code;
    row[u"stdout"_qs] = run.standardOutput.value_or(QString());
    row[u"stderr"_qs] = run.standardError.value_or(QString());
    // Presence counts, not content: a run whose output is there but empty still shows its
    // terminal.
    row[u"showTerminal"_qs] = run.standardOutput.has_value() || run.standardError.has_value();
    return row;
}

QVariantList AgentBubbleState::toolRows() const
{
    const S &s = S::current();
    QVariantList rows;
    const bool done = showDone();
    // True when a code run or the closing entry follows the tool rows, in which case the last tool
    // row also needs a connecting line. With three calls and nothing after them, rows 0 and 1 have
    // a line and row 2 has none.
    const bool trailing = done || !m_parts.codeRuns.isEmpty();
    for (int i = 0; i < m_parts.toolCalls.size(); ++i) {
        const models::MessageToolCall &call = m_parts.toolCalls[i];
        const QString name = toolDisplayName(call);
        const ToolKind kind = toolKindOf(name);
        const QString key = toolCallKey(call, i);
        const std::optional<CodeExecutionBlock> matched =
            kind == ToolKind::codeExecution ? codeRunForToolCall(call, m_parts) : std::nullopt;
        const bool hasResult = hasToolResult(call);
        QVariantMap row;
        row[u"key"_qs] = key;
        row[u"title"_qs] = toolTitle(call, matched);
        row[u"icon"_qs] = toolIconOf(name);
        row[u"showLine"_qs] = i + 1 < m_parts.toolCalls.size() || trailing;
        // Stays "none" unless a branch below fits, so a search without a result yet shows only its
        // title and icon.
        row[u"content"_qs] = u"none"_qs;
        if (kind == ToolKind::search && hasResult) {
            const SearchContent search = searchContentOf(call);
            QVariantList chips;
            for (const ResultChip &chip : search.chips)
                chips << QVariantMap{{u"label"_qs, chip.label}, {u"link"_qs, chip.link}};
            row[u"content"_qs] = u"search"_qs;
            row[u"searchText"_qs] = search.text;
            row[u"narrative"_qs] = search.kind == SearchContent::Kind::narrative;
            row[u"chips"_qs] = chips;
        } else if (kind == ToolKind::codeExecution) {
            row[u"content"_qs] = u"code"_qs;
            row[u"showLoader"_qs] = matched && matched->sandboxStatus == models::SandboxStatus::running;
            // The call's own code decides whether a run is nested here. Without it the row carries
            // just the loader flag, even if a run matched.
            if (call.code) {
                CodeExecutionBlock run;
                if (matched) {
                    run = *matched;
                } else {
                    // With no run to match, a block is put together from the call itself: its
                    // code, its language or else python, and the status done.
                    run.id = toolRunKey(call, i);
                    run.code = *call.code;
                    run.language = call.language.value_or(u"python"_qs);
                    run.status = models::CodeExecutionStatus::done;
                }
                // The key has to be the one refresh() passes to followRun(), or the row would not
                // find its open state. Header and line are off because the tool row around it
                // brings its own.
                row[u"run"_qs] = codeRow(run, toolRunKey(call, i), false, false);
            }
        } else if (kind == ToolKind::skillReader && hasResult) {
            row[u"content"_qs] = u"text"_qs;
            row[u"resultText"_qs] = shownResultText(toolResultText(call));
        } else if (kind == ToolKind::dataAnalysis && hasResult) {
            row[u"content"_qs] = u"labelledBox"_qs;
            row[u"resultLabel"_qs] = s.label_data_analysis_result();
            row[u"resultText"_qs] = shownResultText(toolResultText(call));
        } else if (kind == ToolKind::other && hasResult) {
            // An export's result may be nothing but the note its card reads.
            const QString shown = shownResultText(toolResultText(call));
            // An empty `shown` with a raw result that is not empty means everything was filtered
            // out, and the row stays at "none". A raw result that is itself empty still gets its
            // box.
            if (!shown.isEmpty() || toolResultText(call).isEmpty()) {
                row[u"content"_qs] = u"box"_qs;
                row[u"resultText"_qs] = shown;
            }
        }
        rows << row;
    }
    return rows;
}

QVariantList AgentBubbleState::codeRows() const
{
    QVariantList rows;
    const bool done = showDone();
    for (int i = 0; i < m_parts.codeRuns.size(); ++i) {
        const CodeExecutionBlock &run = m_parts.codeRuns[i];
        // The run's id is the key followRun() stored it under. The last run has a connecting line
        // only if the closing entry follows.
        rows << codeRow(run, run.id, true, i + 1 < m_parts.codeRuns.size() || done);
    }
    return rows;
}

QString AgentBubbleState::sourcesText() const
{
    return S::current().label_sources() + u' ' + QString::number(m_citations.size());
}

QVariantMap AgentBubbleState::canvas() const
{
    if (!m_parts.canvas)
        return {};
    const json::Json &canvas = *m_parts.canvas;
    // Anything but a boolean true counts as still streaming. The order of the tests matters: the
    // const operator[] requires the key to exist, and get<bool>() throws on another type.
    const bool finished = canvas.contains("finished") && canvas["finished"].is_boolean() && canvas["finished"].get<bool>();
    QString title = text(canvas, "title");
    if (title.isEmpty())
        title = S::current().label_untitled();
    return {{u"title"_qs, title},
            {u"streaming"_qs, !finished},
            {u"subtitle"_qs, finished ? u"Today"_qs : u"Generating..."_qs},
            {u"openText"_qs, u"Open"_qs}};
}

QVariantList AgentBubbleState::exportCards() const
{
    QVariantList cards;
    if (!m_visible.finalBlocks)
        return cards;
    const S &s = S::current();
    for (const models::FileExportInfo &file : m_parts.exports) {
        QVariantMap card;
        card[u"id"_qs] = file.id;
        // The cards show once the answer is complete: an export not ready by
        // then will not be, and says so instead of loading for ever.
        if (!file.isReady) {
            card[u"view"_qs] = u"failed"_qs;
        } else if (!file.slides.isEmpty()) {
            card[u"view"_qs] = u"slides"_qs;
            // showSlide() limits the page only from below, so the upper end is applied here, where
            // the slides are known: a stored page 7 of 5 slides becomes 4, shown as page 5. The
            // list is not empty in this branch, so the upper bound is at least 0.
            const int page = qBound(0, m_slidePages.value(file.id), int(file.slides.size()) - 1);
            QStringList slides;
            for (const models::SlideFrame &slide : file.slides)
                slides << slide.url;
            card[u"slides"_qs] = slides;
            card[u"page"_qs] = page;
            card[u"slideCount"_qs] = s.label_slides_count(file.slides.size());
            card[u"pagination"_qs] = s.label_slide_pagination(page + 1, file.slides.size());
            card[u"canGoBack"_qs] = page > 0;
            card[u"canGoOn"_qs] = page + 1 < file.slides.size();
        } else if (!file.documentId.isEmpty()) {
            card[u"view"_qs] = u"simple"_qs;
        } else {
            // Ready, but with neither slides nor a document: such an export gets no card.
            continue;
        }
        const bool simple = card[u"view"_qs] == u"simple"_qs;
        // Only a simple card uses the export's title, and only if it has one; slide and failed
        // cards go by the file name.
        card[u"title"_qs] = simple && file.title && !file.title->isEmpty() ? *file.title : file.fileName;
        card[u"typeLabel"_qs] = file.isReady ? chat::FileExportTypeResolver::mimeLabel(file.fileName, file.mimeType)
                                             : s.error_export_failed();
        card[u"icon"_qs] = chat::FileExportTypeResolver::typeBlockIcon(file.mimeType, file.fileName);
        card[u"color"_qs] = colorText(chat::FileExportTypeResolver::typeBlockColor(file.mimeType, file.fileName));
        card[u"iconSource"_qs] =
            TintedIconProvider::source(card[u"icon"_qs].toString(),
                                       chat::FileExportTypeResolver::typeBlockIconTint(file.mimeType, file.fileName));
        card[u"downloadTip"_qs] = s.btn_download();
        card[u"addTip"_qs] = s.tooltip_add_to_drive();
        // An export nobody has acted on has no entry and gets default flags. The download and add
        // actions set them and emit changed() so that the card is built again.
        const ExportFlags flags = m_exportFlags.value(file.id);
        card[u"adding"_qs] = flags.adding;
        card[u"added"_qs] = flags.added;
        card[u"addedTip"_qs] = s.tooltip_added_to_drive();
        card[u"downloading"_qs] = flags.downloading;
        cards << card;
    }
    return cards;
}

QString AgentBubbleState::resolvedSourceText() const
{
    if (!m_visible.finalBlocks || m_parts.resolvedFileName.isEmpty())
        return {};
    return S::current().filenameResolution_sourceChip(m_parts.resolvedFileName);
}

bool AgentBubbleState::showFollowUps() const
{
    // Without a conversation only the message's own state counts. The tapped flag hides the
    // suggestions at once, without waiting for sending() to turn true.
    return !m_parts.followUps.isEmpty() && m_status == MessageStatus::complete && !m_followUpsTapped
        && !(m_conversation && (m_conversation->sending() || m_conversation->followUpsCleared(m_messageId)));
}

void AgentBubbleState::toggleTimeline()
{
    m_timelineExpanded = !timelineExpanded();
    Q_EMIT changed();
}

// The key is the one codeRow() put into the row: a timeline run's id, or the prefixed key of a run
// inside a tool call. An unknown key changes nothing.
void AgentBubbleState::toggleCodeRun(const QString &key)
{
    auto found = m_runs.find(key);
    if (found == m_runs.end())
        return;
    found->expanded = !found->expanded;
    Q_EMIT changed();
}

void AgentBubbleState::toggleCode(const QString &key)
{
    auto found = m_runs.find(key);
    if (found == m_runs.end())
        return;
    found->codeShown = !found->codeShown;
    Q_EMIT changed();
}

void AgentBubbleState::markFollowUpsShown()
{
    if (m_followUpsVisible || !showFollowUps())
        return;
    // Called while the view lays the suggestions out: the fade starts on
    // the next turn of the event loop, not inside that layout.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked again because the state can change before the queued call runs: a suggestion
            // may have been tapped, or an earlier queued call may have set the flag already.
            if (m_followUpsVisible || !showFollowUps())
                return;
            m_followUpsVisible = true;
            Q_EMIT changed();
        },
        Qt::QueuedConnection);
}

void AgentBubbleState::tapFollowUp(const QString &question)
{
    if (!showFollowUps())
        return;
    // Set before the question is sent, so that changed() already hides the suggestions and a
    // second tap stops at the check above.
    m_followUpsTapped = true;
    m_followUpsVisible = false;
    Q_EMIT changed();
    if (m_conversation)
        m_conversation->sendFollowUp(question);
}

void AgentBubbleState::copyAnswer()
{
    if (m_displayText.isEmpty())
        return;
    // What is copied is the displayed text, without the sources section that refresh() split off.
    // The toast needs a conversation, while copied() goes out either way.
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(m_displayText);
    if (m_conversation)
        m_conversation->container().get<ToastHelper>().showSuccess(S::current().toast_copied_to_clipboard());
    Q_EMIT copied(m_displayText);
}

bool AgentBubbleState::openLink(const QString &link)
{
    if (link.isEmpty() || !m_conversation)
        return false;
    return m_conversation->container().get<UrlLauncherUtils>().launchURL(link);
}

void AgentBubbleState::openCanvas()
{
    if (!m_parts.canvas)
        return;
    const QVariantMap card = canvas();
    // Asking canvas() keeps the tap and the card in agreement: whatever the card shows as
    // streaming cannot be opened.
    if (card.value(u"streaming"_qs).toBool())
        return;
    // The canvas as the phone's registry holds it (it follows every answer
    // that wrote it), else as this answer wrote it.
    const QString id = text(*m_parts.canvas, "id");
    QString content = text(*m_parts.canvas, "delta");
    // has() comes first because not every container need hold the registry; where it is absent, or
    // holds no text for this id, the answer's own delta is used.
    if (m_conversation && m_conversation->container().has<MobileCanvasNotifier>()) {
        if (const auto held = m_conversation->container().get<MobileCanvasNotifier>().markdownOf(id))
            content = *held;
    }
    Q_EMIT canvasOpened(id, card.value(u"title"_qs).toString(), content,
                        m_conversation ? m_conversation->conversationId() : QString());
}

void AgentBubbleState::activateCitation(const QString &number, const QString &label)
{
    if (sourcesOfCitations(m_citations).isEmpty())
        return;
    // A label that comes with the tap wins. Otherwise the number is looked up among the labels
    // from the answer's sources section, which gives an empty label for an unknown number.
    const QString known = label.isEmpty() ? m_sourceLabels.value(number) : label;
    const CitationHighlight highlight = highlightForChip(m_citations, number, known);
    Q_EMIT sourcesRequested(highlight.documentId, highlight.number);
}

QVariantList AgentBubbleState::sources() const
{
    QVariantList maps;
    for (const models::EnrichedSource &source : sourcesOfCitations(m_citations))
        maps.append(kestrum::sources::sourceToVariant(source));
    return maps;
}

QVariantMap AgentBubbleState::sourceLabels() const
{
    QVariantMap labels;
    for (auto it = m_sourceLabels.cbegin(); it != m_sourceLabels.cend(); ++it)
        labels.insert(it.key(), it.value());
    return labels;
}

void AgentBubbleState::openSources()
{
    // Asks for the list as a whole: an empty document id and number 0 stand where
    // activateCitation() passes the source to highlight.
    if (!sourcesOfCitations(m_citations).isEmpty())
        Q_EMIT sourcesRequested({}, 0);
}

void AgentBubbleState::showSlide(const QString &exportId, int page)
{
    // Only the lower end is limited here; exportCards() applies the upper one when it reads the
    // page, against the slides the export has by then.
    m_slidePages[exportId] = qMax(0, page);
    Q_EMIT changed();
}

} // namespace kestrum::agentview
