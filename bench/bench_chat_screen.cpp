// The agent chat's message list, drawn by the software renderer offscreen:
//   - BM_OpenLongConversation: the desktop list over a conversation of 500
//     messages (markdown answers with lists, tables and code), from making
//     the list to the first frame drawn at its end; the iteration time is
//     that span.
//   - BM_FrameWhileStreaming/above:N: the desktop list at 1366 x 768, one
//     frame while an answer streams (from the stand-in, revealed every
//     32 ms) below N messages; the iteration time is one frame's own work,
//     from the window's update request to the swap (the wait for the
//     request, in which the stream's pieces arrive and the models change,
//     is not part of it). Besides the wall time of that work (p50_ms,
//     p95_ms) it reports the main thread's processor time in it
//     (cpu_p50_ms, cpu_p95_ms), which other programs on a busy machine
//     disturb less, and the main thread's processor time of the whole step
//     (step_cpu_p50_ms, step_cpu_p95_ms): the stream's pieces read, the
//     reveal's step, the models' changes and the frame.
//   - BM_PhoneFrameWhileStreaming/above:N: the same on the phone, its list
//     of the handheld bubbles at 390 x 844.
// Beside each streaming figure, in the same run and measured the same way,
// an alternative (BM_AlternativeFrameWhileStreaming,
// BM_PhoneAlternativeFrameWhileStreaming): a plain ListView at the same size
// over the same session's messages, one plain Text per message (the text the
// bubble shows as it is revealed), kept at its end as the chat keeps its
// newest message in view. It is not a floor (it has measured slower than the
// desktop view): each step lays the whole answer's text out again, where a
// view touches only the blocks that changed. Each frame measured, in a view and in the alternative
// alike, is the one drawn after a step of the reveal (the view's idle frames
// between two steps, drawn for its animations, are not counted), so both draw
// the same steps of the same answers. Against 16.7 ms, a frame at 60 Hz.
//
//   ./build/release/bin/bench_chat_screen

#include "frame_times.h"
#include "offscreen_app.h"
#include "signed_in_face.h"
#include "app/app_entry.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "services/chat_engine/agent_chat_session.h"
#include "services/markup/citation_parser.h"

#include <benchmark/benchmark.h>

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

using namespace kestrum;

namespace {

const QByteArray kList = R"(
import QtQuick
import Kestrum
DesktopAgentMessageList {
    width: 1058; height: 640
    cacheBuffer: 500
}
)";

// The phone's list as its chat page lays it out between the header and the
// composer: the handheld bubbles, following the newest message.
const QByteArray kPhoneList = R"(
import QtQuick
import Kestrum
ListView {
    id: list
    required property AgentConversationModel conversation
    width: 390; height: 690
    leftMargin: 16 * Theme.wUnit
    rightMargin: 16 * Theme.wUnit
    topMargin: 8 * Theme.hUnit
    bottomMargin: 8 * Theme.hUnit
    clip: true
    model: list.conversation
    boundsBehavior: Flickable.StopAtBounds
    cacheBuffer: 2000
    onContentHeightChanged: list.positionViewAtEnd()
    delegate: AgentChatBubble {
        width: list.width - list.leftMargin - list.rightMargin
        conversation: list.conversation
    }
}
)";

// The alternative: one plain Text per message, at the size of `width` x `height`.
QByteArray plainListOf(int width, int height)
{
    return QByteArray(R"(
import QtQuick
ListView {
    id: list
    required property var messages
    width: )") + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(
    clip: true
    model: list.messages
    onContentHeightChanged: list.positionViewAtEnd()
    delegate: Text {
        required property string display
        x: 16
        width: list.width - 32
        topPadding: 8
        bottomPadding: 8
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: display
    }
}
)";
}

// The text of answer `i`: a heading, a paragraph with bold and a citation,
// a list, and every fifth answer a table or a code block.
QString answerText(int i)
{
    QString text = QStringLiteral("## 답변 %1\n\n입사 1년 차에는 **15일**의 연차가 주어집니다 "
                                  "[1](citation://doc-12?title=Policy). The rest follows the start date.\n\n"
                                  "- first point %1\n- 두 번째 항목\n- third point with `inline code`\n")
                       .arg(i);
    if (i % 10 == 4)
        text += QStringLiteral("\n| 구분 | 일수 |\n|---|---|\n| 1년 차 | 15 |\n| 3년 차 | 16 |\n");
    if (i % 10 == 9)
        text += QStringLiteral("\n```python\ndef remaining(granted, used):\n    return max(granted - used, 0)\n```\n");
    return text;
}

QList<chat::AgentMessageModel> conversationOf(int count, const QDateTime &at)
{
    QList<chat::AgentMessageModel> messages;
    for (int i = 0; i < count; ++i) {
        if (i % 2 == 0) {
            messages.append(chat::AgentMessageModel::user(QStringLiteral("Question %1 about the leave policy").arg(i),
                                                          std::nullopt, at));
        } else {
            chat::AgentMessageModel answer = chat::AgentMessageModel::assistantStub(at, chat::MessageStatus::complete);
            answer.text = answerText(i);
            messages.append(answer);
        }
    }
    return messages;
}

// The session's messages as plain texts, each changed in place as the
// answer's text is revealed and new ones added at the end: an answer's text
// as its bubble shows it (without its sources section).
class PlainMessages : public QAbstractListModel {
public:
    explicit PlainMessages(chat::AgentChatSession &session) : m_session(session)
    {
        connect(&session, &chat::AgentChatSession::changed, this, &PlainMessages::sync);
        connect(&session, &chat::AgentChatSession::textRevealed, this, &PlainMessages::sync);
        sync();
    }
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_texts.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        return role == Qt::DisplayRole ? QVariant(m_texts.value(index.row())) : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{Qt::DisplayRole, "display"}}; }

private:
    void sync()
    {
        const QList<chat::AgentMessageModel> &messages = m_session.controller().messages();
        for (qsizetype i = 0; i < messages.size(); ++i) {
            const QString shown = m_session.displayText(messages[i].id);
            const QString text = messages[i].isUser() ? shown : markup::CitationParser::parse(shown).displayText;
            if (i < m_texts.size()) {
                if (m_texts[i] != text) {
                    m_texts[i] = text;
                    Q_EMIT dataChanged(index(int(i)), index(int(i)));
                }
                continue;
            }
            beginInsertRows({}, int(i), int(i));
            m_texts.append(text);
            endInsertRows();
        }
    }

    chat::AgentChatSession &m_session;
    QStringList m_texts;
};

// One layout signed in to the stand-in and the size its message list
// takes there.
struct Face : bench::SignedInFace {
    QSize listSize;

    Face(testing::StandinFixture &standin, platform::PlatformServices &platform, DeviceType type, QSize size,
         QSize list)
        : SignedInFace(standin, platform, type, size)
        , listSize(list)
    {
    }

    struct Frame {
        double ms = 0; // wall time
        double cpuMs = 0; // processor time of the main thread
    };

    // Renders one frame; the time of the frame's own work: from the window's
    // update request (polish, synchronisation, drawing) to its swap. The wait
    // for the request, in which the stream's pieces arrive, is not counted.
    // Null when no frame was seen to start (counted as unclocked).
    std::optional<Frame> renderFrame()
    {
        FrameClock clock(window);
        QSignalSpy swapped(&window, &QQuickWindow::frameSwapped);
        window.requestUpdate();
        swapped.wait(5000);
        if (!clock.done)
            return std::nullopt;
        return clock.frame;
    }

    // Starts its clocks when the window takes its update request (or an
    // expose, which draws at once too) and stops them when the frame is
    // swapped.
    class FrameClock : public QObject {
    public:
        explicit FrameClock(QQuickWindow &window) : m_window(window)
        {
            m_wall.start();
            window.installEventFilter(this);
            connect(&window, &QQuickWindow::frameSwapped, this, [this] {
                if (m_started && !done) {
                    frame = {double(m_wall.nsecsElapsed() - m_wallStart) / 1e6, threadCpuMs() - m_cpuStart};
                    done = true;
                }
            });
        }
        ~FrameClock() override { m_window.removeEventFilter(this); }

        Frame frame;
        bool done = false;

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            const bool draws = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
            if (watched == &m_window && draws && !done) {
                m_started = true;
                m_wallStart = m_wall.nsecsElapsed();
                m_cpuStart = threadCpuMs();
            }
            return false;
        }

    private:
        QQuickWindow &m_window;
        QElapsedTimer m_wall;
        qint64 m_wallStart = 0;
        double m_cpuStart = 0;
        bool m_started = false;
    };

    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
};

struct Scene {
    testing::StandinFixture standin;
    bench::BenchPlatform platform;
    Face desktop{standin, platform.services, DeviceType::Desktop, QSize(1366, 768), QSize(1058, 640)};
    Face phone{standin, platform.services, DeviceType::Mobile, QSize(390, 844), QSize(390, 690)};
};

Scene *scene = nullptr;

int bubblesMade(QQuickItem *root)
{
    int made = 0;
    const QList<QQuickItem *> children = root->childItems();
    for (QQuickItem *child : children)
        made += (child->objectName() == QLatin1String("agentChatBubble") ? 1 : 0) + bubblesMade(child);
    return made;
}

void BM_OpenLongConversation(benchmark::State &state)
{
    Face &face = scene->desktop;
    chat::AgentChatSession session(face.container);
    session.seed(QStringLiteral("aconv-long"), conversationOf(500, QDateTime::currentDateTimeUtc()));
    std::vector<double> spans;
    int made = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        agentview::AgentConversationModel model(face.container, session, QStringLiteral("kestrumdefaultassistant01"));
        std::unique_ptr<QQuickItem> list(face.make(kList, {{QStringLiteral("conversation"), QVariant::fromValue(&model)}}));
        if (!list) {
            state.SkipWithError("the list did not load");
            return;
        }
        QMetaObject::invokeMethod(list.get(), "positionViewAtEnd");
        face.renderFrame();
        const double ms = timer.nsecsElapsed() / 1e6;
        made = bubblesMade(list.get());
        spans.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, spans);
    state.counters["bubbles_made"] = made;
}
BENCHMARK(BM_OpenLongConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

enum class View { bubbles, alternative };

// Returns once the reveal has taken its next step, the answer has ended or
// 5 s have gone by.
void waitForStep(chat::AgentChatSession &session)
{
    if (!session.isAnswering())
        return;
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QObject::connect(&session, &chat::AgentChatSession::textRevealed, &loop, &QEventLoop::quit);
    QObject::connect(&session, &chat::AgentChatSession::changed, &loop, [&] {
        if (!session.isAnswering())
            loop.quit();
    });
    loop.exec();
}

// One frame an iteration of `face` while answers stream below state.range(0)
// messages, the one after the reveal's next step: a new question each time
// the last answer has been revealed.
void streamFrames(benchmark::State &state, Face &face, const QByteArray &bubbles, View view)
{
    scene->standin.server().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 25}};
    chat::AgentChatSession session(face.container);
    session.seed(QStringLiteral("aconv-1"), conversationOf(int(state.range(0)), QDateTime::currentDateTimeUtc()));
    agentview::AgentConversationModel model(face.container, session, QStringLiteral("kestrumdefaultassistant01"));
    PlainMessages plain(session);
    std::unique_ptr<QQuickItem> list(view == View::bubbles
                                         ? face.make(bubbles, {{QStringLiteral("conversation"), QVariant::fromValue(&model)}})
                                         : face.make(plainListOf(face.listSize.width(), face.listSize.height()),
                                                     {{QStringLiteral("messages"), QVariant::fromValue(&plain)}}));
    if (!list) {
        state.SkipWithError("the list did not load");
        return;
    }
    std::vector<double> frames;
    std::vector<double> cpu;
    std::vector<double> steps;
    int turns = 0;
    int unclocked = 0;
    for (auto _ : state) {
        if (!session.isAnswering()) {
            api::AgentChatRequest request;
            request.message = QStringLiteral("Summarize the leave policy");
            session.send(face.container.env().defaultAgentId, request);
            QMetaObject::invokeMethod(list.get(), "positionViewAtEnd");
            ++turns;
        }
        const double stepStart = Face::threadCpuMs();
        waitForStep(session);
        const std::optional<Face::Frame> frame = face.renderFrame();
        steps.push_back(Face::threadCpuMs() - stepStart);
        if (!frame) {
            ++unclocked;
            state.SetIterationTime(0);
            continue;
        }
        frames.push_back(frame->ms);
        cpu.push_back(frame->cpuMs);
        state.SetIterationTime(frame->ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
    kestrum::bench::reportFrameTimes(state, cpu, "cpu_");
    kestrum::bench::reportFrameTimes(state, steps, "step_cpu_");
    state.counters["answers"] = turns;
    state.counters["unclocked_frames"] = unclocked;
}

void BM_FrameWhileStreaming(benchmark::State &state)
{
    streamFrames(state, scene->desktop, kList, View::bubbles);
}
BENCHMARK(BM_FrameWhileStreaming)
    ->Arg(100)
    ->Arg(200)
    ->ArgName("above")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

void BM_AlternativeFrameWhileStreaming(benchmark::State &state)
{
    streamFrames(state, scene->desktop, kList, View::alternative);
}
BENCHMARK(BM_AlternativeFrameWhileStreaming)->Arg(100)->ArgName("above")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PhoneFrameWhileStreaming(benchmark::State &state)
{
    streamFrames(state, scene->phone, kPhoneList, View::bubbles);
}
BENCHMARK(BM_PhoneFrameWhileStreaming)->Arg(100)->ArgName("above")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PhoneAlternativeFrameWhileStreaming(benchmark::State &state)
{
    streamFrames(state, scene->phone, kPhoneList, View::alternative);
}
BENCHMARK(BM_PhoneAlternativeFrameWhileStreaming)
    ->Arg(100)
    ->ArgName("above")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv, {.loggingRules = "kestrum*.debug=false;kestrum*.info=false"});
    Scene built;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
