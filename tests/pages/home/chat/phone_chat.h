#pragma once

// The phone's chat through the real shell at 390 x 844, as the screen tests
// of the agent conversation drive it: a prompt typed into the home content
// or the chat page's input, the answers' bubbles and their blocks, the
// prompt's files, and grabs once the screen holds still.

#include "generated/l10n.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "pages/home/chat/chat_content_state.h"
#include "standin/server.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <functional>

namespace kestrum {

inline const QString kChat = QStringLiteral("/v1/agent/:id/chat");

class PhoneChat {
public:
    explicit PhoneChat(const QString &locale)
        : m_app({.deviceType = DeviceType::Mobile, .locale = locale})
    {
    }

    testing::SignedInApp &app() { return m_app; }
    QQuickWindow &window() { return m_app.window(); }
    standin::Server &standin() { return m_app.standin(); }
    QQuickItem *messages() { return m_app.find(QStringLiteral("agentChatMessages")); }
    ChatContentState *content()
    {
        QQuickItem *page = m_app.find(QStringLiteral("chatPage"));
        return page ? page->findChild<ChatContentState *>(QStringLiteral("chatPageContentState")) : nullptr;
    }
    qsizetype sends() { return standin().requests("POST", kChat).size(); }

    // Runs the event loop and the app's clock (the reveal, delays) until
    // `done` holds.
    bool settle(const std::function<bool()> &done, int timeoutMs = 20000)
    {
        return m_app.clock().advanceUntil(done, 32, timeoutMs);
    }

    // Types a prompt into the home content's field and taps send.
    bool ask(const QString &prompt)
    {
        if (!m_app.waitFor(QStringLiteral("homeContentPrompt")))
            return false;
        if (!m_app.click(QStringLiteral("homeContentPrompt")))
            return false;
        m_app.find(QStringLiteral("homeContentPrompt"))->setProperty("text", prompt);
        // The prompt is taken once the workspace's AI use is known.
        if (!settle([&] {
                QQuickItem *send = m_app.find(QStringLiteral("homeContentSend"));
                return send && send->isEnabled();
            }))
            return false;
        (void)testing::waitUntilStill(window());
        return m_app.click(QStringLiteral("homeContentSend"));
    }

    // The bubbles' states of the answers, oldest first.
    QList<QQuickItem *> answerBubbles()
    {
        QList<QQuickItem *> found;
        for (QQuickItem *bubble : testing::itemsNamed(messages(), QStringLiteral("agentChatBubble"))) {
            auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
            if (state && !state->isUser())
                found.append(bubble);
        }
        // In the list's order.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) { return a->y() < b->y(); });
        return found;
    }
    agentview::AgentBubbleState *answer(int index)
    {
        const QList<QQuickItem *> bubbles = answerBubbles();
        return index < bubbles.size() ? bubbles.at(index)->property("bubble").value<agentview::AgentBubbleState *>() : nullptr;
    }
    QQuickItem *inAnswer(int index, const QString &name)
    {
        const QList<QQuickItem *> bubbles = answerBubbles();
        return index < bubbles.size() ? testing::firstVisible(bubbles.at(index), name) : nullptr;
    }

    // Brings `item` into the list's view, at its top.
    void scrollTo(QQuickItem *item)
    {
        QQuickItem *list = m_app.find(QStringLiteral("agentMessageList"));
        // As after a person's scroll: the list no longer keeps to its end,
        // else the rows it makes at the new place, whose heights it had
        // only estimated, take it back there.
        if (list)
            list->setProperty("followsEnd", false);
        for (int attempt = 0; attempt < 5 && list && item; ++attempt) {
            testing::drainEvents();
            (void)window().grabWindow();
            auto *content = list->property("contentItem").value<QQuickItem *>();
            // The list's content starts at its origin, which moves while it
            // makes rows whose heights it had only estimated.
            const qreal top = item->mapToItem(content, QPointF(0, 0)).y() - 8;
            const qreal origin = list->property("originY").toReal() - list->property("topMargin").toReal();
            const qreal end = qMax(origin, list->property("originY").toReal() + list->property("contentHeight").toReal()
                                               + list->property("bottomMargin").toReal() - list->height());
            const qreal want = qBound(origin, top, end);
            if (qAbs(list->property("contentY").toReal() - want) < 1)
                return;
            list->setProperty("contentY", want);
        }
    }

    // Brings the answer's text into view and clicks its first citation
    // badge.
    bool clickBadge(int index)
    {
        const QList<QQuickItem *> bubbles = answerBubbles();
        if (index >= bubbles.size())
            return false;
        if (QQuickItem *text = testing::firstVisible(bubbles.at(index), QStringLiteral("answerText")))
            scrollTo(text);
        (void)window().grabWindow();
        return testing::clickCitationBadge(window(), bubbles.at(index));
    }

    // An item of the prompt input under the conversation.
    QQuickItem *inInput(const QString &name)
    {
        QQuickItem *input = m_app.find(QStringLiteral("chatPageInput"));
        return input ? testing::firstVisible(input, name) : nullptr;
    }
    // The input's send button while it stops the running answer.
    QQuickItem *stopButton()
    {
        QQuickItem *button = inInput(QStringLiteral("homeContentSend"));
        return button && button->property("text").toString() == S::current().a11y_stop_answer() ? button : nullptr;
    }

    // Types a prompt into the chat page's prompt input and sends it.
    bool askInChat(const QString &prompt)
    {
        if (!m_app.waitFor(QStringLiteral("chatPageInput")) || !m_app.click(inInput(QStringLiteral("homeContentPrompt"))))
            return false;
        testing::typeText(window(), prompt);
        QTest::keyClick(&window(), Qt::Key_Return);
        return true;
    }

    // How many files the chat page's prompt holds.
    int promptFiles()
    {
        QQuickItem *page = m_app.find(QStringLiteral("chatPage"));
        QObject *composer = page ? page->findChild<QObject *>(QStringLiteral("chatPageComposer")) : nullptr;
        return composer ? composer->property("attachmentCount").toInt() : -1;
    }

    bool previewClosed()
    {
        return settle([&] {
            return !m_app.find(QStringLiteral("filePreviewSheetTitle")) && !m_app.find(QStringLiteral("bottomSheetBarrier"));
        });
    }

    bool grab(const QString &name)
    {
        (void)testing::waitUntilStill(window(), {}, 3000);
        return !testing::grabScreenshot(window(), name).isEmpty();
    }

private:
    testing::SignedInApp m_app;
};

} // namespace kestrum
