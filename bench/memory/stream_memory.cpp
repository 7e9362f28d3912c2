// An agent answer that never ends, through the whole shell in either
// layout: the prompt is typed and sent as a person does, the stand-in in
// this process writes text events for as long as the client reads, and the
// answer is shown until it has ended (stopped at its caps, then revealed).
// The answer comes from a proxy in front of the stand-in, on a thread of its
// own, which writes as fast as the connection takes bytes (the stand-in in
// this process would wait while this thread is busy). Prints how much it
// wrote before the client stopped reading (what the client took off the
// socket, give or take what waits in the connection), the resident memory
// at the send and its peak over it, how long the reading and the whole
// answer took, and the reveal's ticks (each the clock's step, what it
// brought and a frame drawn): their p50, p95, the slowest and how many
// took longer than a 60 Hz frame.
//
//   ./build/<build>/bin/stream_memory desktop|mobile [lines]
//
// The answer is one paragraph of 64-character words without a line break
// (what costs a view the most); "lines" sends a line break after each event,
// so the answer is 4,000 short paragraphs instead. With
// KESTRUM_BENCH_LOG_SLOW=1, each tick over 10 ms is logged as it comes, its
// clock's step, events and frame apart.

#include "resident_memory.h"

#include "app/app_entry.h"
#include "harness/flood_proxy.h"
#include "harness/quick_items.h"
#include "harness/signed_in_app.h"
#include "pages/agent_answer/agent_bubble_state.h"
#include "services/chat_engine/stream_reveal_buffer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QQuickItem>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace kestrum;

namespace {

// Lets the peak start again from what is resident now.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

QQuickItem *shown(testing::SignedInApp &app, const QString &name)
{
    for (QQuickItem *item : testing::itemsNamed(app.window().contentItem(), name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

agentview::AgentBubbleState *answerOf(testing::SignedInApp &app)
{
    for (QQuickItem *bubble : testing::itemsNamed(app.window().contentItem(), QStringLiteral("agentChatBubble"))) {
        auto *state = bubble->property("bubble").value<agentview::AgentBubbleState *>();
        if (state && !state->isUser())
            return state;
    }
    return nullptr;
}

// Types the prompt where the layout takes it and sends it.
bool ask(testing::SignedInApp &app, bool desktop, const QString &prompt)
{
    const auto settle = [&](const std::function<bool()> &done) { return app.clock().advanceUntil(done, 32, 30000); };
    if (desktop) {
        if (!settle([&] { return shown(app, QStringLiteral("sidebarItem_chat")) != nullptr; }))
            return false;
        (void)testing::waitUntilStill(app.window());
        if (!app.click(shown(app, QStringLiteral("sidebarItem_chat"))))
            return false;
        if (!settle([&] { return shown(app, QStringLiteral("composerField")) != nullptr; }))
            return false;
        (void)testing::waitUntilStill(app.window());
        QQuickItem *field = shown(app, QStringLiteral("composerField"));
        app.click(field);
        field->setProperty("text", prompt);
        QTest::keyClick(&app.window(), Qt::Key_Return);
        return true;
    }
    if (!app.waitFor(QStringLiteral("homeContentPrompt")) || !app.click(QStringLiteral("homeContentPrompt")))
        return false;
    app.find(QStringLiteral("homeContentPrompt"))->setProperty("text", prompt);
    if (!settle([&] {
            QQuickItem *send = app.find(QStringLiteral("homeContentSend"));
            return send && send->isEnabled();
        }))
        return false;
    (void)testing::waitUntilStill(app.window());
    return app.click(QStringLiteral("homeContentSend"));
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QGuiApplication application(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("KestrumProbe"));
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const QStringList arguments = application.arguments();
    const bool desktop = !arguments.contains(QStringLiteral("mobile"));
    const bool lines = arguments.contains(QStringLiteral("lines"));

    testing::SignedInApp app({.deviceType = desktop ? DeviceType::Desktop : DeviceType::Mobile});
    const std::string words(64, 'a');
    const QByteArray event = standin::sseData(standin::Json{{"type", "text"}, {"content", words + (lines ? "\n\n" : " ")}});
    const QByteArray piece = event.repeated(64 * 1024 / event.size());
    testing::FloodProxy proxy(app.standin().baseUrl(), {.floodPath = QStringLiteral("/v1/agent/"),
                                                       .floodVerb = "POST",
                                                       .piece = piece});
    QProcessEnvironment service;
    service.insert(QStringLiteral("KESTRUM_API_BASE"), proxy.baseUrl().toString());
    app.container().setEnv(app.container().env().withOverrides(service));

    const int tickMs = desktop ? chat::StreamRevealBuffer::kDesktopTickMs : chat::StreamRevealBuffer::kHandheldTickMs;
    QElapsedTimer clock;
    const long baselineKb = bench::residentKb();
    resetPeak();
    if (!ask(app, desktop, QStringLiteral("flood"))) {
        std::fprintf(stderr, "the prompt could not be sent\n");
        return 1;
    }
    clock.start();
    qint64 stoppedMs = -1;
    std::vector<double> ticksMs; // each tick: the clock's step, the events it brought and a frame
    const auto reading = [&] { return proxy.floods() == 0 || proxy.floodsRunning() > 0; };
    const auto ended = [&] {
        agentview::AgentBubbleState *answer = answerOf(app);
        return answer && !answer->answerStreaming() && answer->statusWord() == QLatin1String("incomplete");
    };
    const bool logSlow = qEnvironmentVariableIntValue("KESTRUM_BENCH_LOG_SLOW");
    while (!ended() && clock.elapsed() < 600000) {
        QElapsedTimer tick;
        tick.start();
        app.clock().advance(tickMs);
        const double steppedMs = double(tick.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        const double eventsMs = double(tick.nsecsElapsed()) / 1e6;
        (void)app.window().grabWindow(); // a frame, as the screen would show it
        ticksMs.push_back(double(tick.nsecsElapsed()) / 1e6);
        if (logSlow && ticksMs.back() > 10) {
            agentview::AgentBubbleState *answer = answerOf(app);
            std::fprintf(stderr, "tick %zu: %.1f ms (the clock's step %.1f, events %.1f, the frame %.1f)%s, %lld characters shown\n",
                         ticksMs.size() - 1, ticksMs.back(), steppedMs, eventsMs - steppedMs, ticksMs.back() - eventsMs,
                         stoppedMs < 0 ? " (reading)" : "", answer ? qint64(answer->displayText().size()) : 0);
        }
        if (stoppedMs < 0 && !reading())
            stoppedMs = clock.elapsed();
    }
    const qint64 endedMs = clock.elapsed();
    const qint64 written = proxy.floodedBytes();
    agentview::AgentBubbleState *answer = answerOf(app);
    const qint64 ticks = qint64(ticksMs.size());
    const qint64 over = std::count_if(ticksMs.begin(), ticksMs.end(), [](double ms) { return ms > 1000.0 / 60; });
    std::sort(ticksMs.begin(), ticksMs.end());
    const auto at = [&](int percent) { return ticksMs.empty() ? 0.0 : ticksMs[ticksMs.size() * percent / 100]; };
    std::printf("%s, %s: the service wrote %.1f MB before the client stopped reading (%lld ms); the answer ended %s "
                "with %lld characters after %lld ms, %lld ticks (p50 %.1f ms, p95 %.1f ms, slowest %.1f ms, %lld over "
                "16.7 ms); resident %.1f MB at the send, peak "
                "%.1f MB (+%.1f MB)\n",
                desktop ? "desktop" : "phone", lines ? "short paragraphs" : "one paragraph", written / 1e6, stoppedMs,
                answer ? qPrintable(answer->statusWord()) : "nowhere",
                answer ? qint64(answer->displayText().size()) : 0, endedMs, ticks, at(50), at(95), ticksMs.empty() ? 0.0 : ticksMs.back(), over, baselineKb / 1024.0,
                bench::peakResidentKb() / 1024.0, (bench::peakResidentKb() - baselineKb) / 1024.0);
    return ended() ? 0 : 1;
}
