// The desktop chat's message list, drawn by the software renderer offscreen
// at 1366 x 768:
//   - BM_OpenLongConversation: a conversation of 500 messages (markdown
//     answers with lists, tables and code) from making its list to the
//     first frame drawn at its end; the iteration time is that span.
//   - BM_FrameWhileStreaming/above:N: the cost of one frame while an answer
//     streams (from the stand-in, revealed every 32 ms) below N messages;
//     the iteration time is one frame's own work, from the window's update
//     request to the swap (the wait for the request, in which the stream's
//     pieces arrive and the models change, is not part of it). Besides the
//     wall time of that work (p50_ms, p95_ms) it reports the main thread's
//     processor time in it (cpu_p50_ms, cpu_p95_ms), which other programs
//     on a busy machine disturb less.
//
//   ./build/dev/bin/bench_chat_screen

#include "frame_times.h"
#include "offscreen_app.h"
#include "app/app_entry.h"
#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "os/platform_services.h"
#include "pages/agent_answer/agent_conversation_model.h"
#include "services/chat_engine/agent_chat_session.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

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

struct Scene {
    testing::StandinFixture standin;
    platform::PlatformServices platform;
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;

    Scene()
    {
        AppFonts::registerAll();
        platform.add(std::make_unique<testing::MemorySecretStore>());
        container.setPlatform(&platform);
        container.setDeviceType(DeviceType::Desktop);
        container.setEnv(standin.env(container.env()));
        AuthSession::bindTo(container);
        container.get<CacheAuth>().saveAuth(testing::signInRecord(QStringLiteral("standin-access-minji")));
        container.get<CacheAuth>().saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org_01HX40A1KL")), false);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        window.resize(1366, 768);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
    }

    // A list over `model`, in the window; null when the view did not load.
    QQuickItem *makeList(agentview::AgentConversationModel &model)
    {
        QQmlComponent component(&engine);
        component.setData(kList, QUrl(QStringLiteral("qrc:/bench/ChatList.qml")));
        QObject *object = component.createWithInitialProperties(
            {{QStringLiteral("conversation"), QVariant::fromValue(&model)}});
        auto *list = qobject_cast<QQuickItem *>(object);
        if (!list) {
            qWarning() << component.errorString();
            delete object;
            return nullptr;
        }
        list->setParentItem(window.contentItem());
        return list;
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
    chat::AgentChatSession session(scene->container);
    session.seed(QStringLiteral("aconv-long"), conversationOf(500, QDateTime::currentDateTimeUtc()));
    std::vector<double> spans;
    int made = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        agentview::AgentConversationModel model(scene->container, session, QStringLiteral("kestrumdefaultassistant01"));
        std::unique_ptr<QQuickItem> list(scene->makeList(model));
        if (!list) {
            state.SkipWithError("the list did not load");
            return;
        }
        QMetaObject::invokeMethod(list.get(), "positionViewAtEnd");
        scene->renderFrame();
        const double ms = timer.nsecsElapsed() / 1e6;
        made = bubblesMade(list.get());
        spans.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, spans);
    state.counters["bubbles_made"] = made;
}
BENCHMARK(BM_OpenLongConversation)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FrameWhileStreaming(benchmark::State &state)
{
    scene->standin.server().data()[QStringLiteral("agent")]["streamOptions"] = {{"delayMs", 25}};
    chat::AgentChatSession session(scene->container);
    session.seed(QStringLiteral("aconv-1"), conversationOf(int(state.range(0)), QDateTime::currentDateTimeUtc()));
    agentview::AgentConversationModel model(scene->container, session, QStringLiteral("kestrumdefaultassistant01"));
    std::unique_ptr<QQuickItem> list(scene->makeList(model));
    if (!list) {
        state.SkipWithError("the list did not load");
        return;
    }
    std::vector<double> frames;
    std::vector<double> cpu;
    int turns = 0;
    int unclocked = 0;
    for (auto _ : state) {
        if (!session.isAnswering()) {
            api::AgentChatRequest request;
            request.message = QStringLiteral("Summarize the leave policy");
            session.send(scene->container.env().defaultAgentId, request);
            QMetaObject::invokeMethod(list.get(), "positionViewAtEnd");
            ++turns;
        }
        const std::optional<Scene::Frame> frame = scene->renderFrame();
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
    state.counters["answers"] = turns;
    state.counters["unclocked_frames"] = unclocked;
}
BENCHMARK(BM_FrameWhileStreaming)
    ->Arg(100)
    ->Arg(200)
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
