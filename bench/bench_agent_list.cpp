// The agents list of both layouts over 500 agents served by the stand-in,
// drawn by the software renderer offscreen, against 16.7 ms, a frame at
// 60 Hz:
//   - the desktop's agents screen at 1366 x 768 less the sidebar, its grid
//     of a page of 16 cards: a page turned (BM_AgentsPageTurn: from the
//     page's cards arriving to its frame out) and the grid scrolled a
//     wheel's step a frame (BM_AgentsGridStep);
//   - the phone's agents tab at 390 x 844 less the tab bar, its list of
//     cards with every page loaded: a finger's small drag (BM_PhoneAgentsStep)
//     and a fling of half the list a frame (BM_PhoneAgentsFling).
// Beside each, in the same run and measured the same way, the yardstick: a
// plain GridView or ListView of the same cells at the same size, a
// rectangle with the agent's name per card (BM_PlainPageTurn,
// BM_PlainGridStep, BM_PhonePlainStep, BM_PhonePlainFling).
//
//   ./build/release/bin/bench_agent_list

#include "frame_times.h"
#include "offscreen_app.h"
#include "signed_in_face.h"
#include "harness/quick_items.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStringListModel>

#include <memory>
#include <vector>

using namespace kestrum;

namespace {

constexpr int kAgents = 500;
constexpr int kPageCards = 16;

// The 500 agents: the stand-in's own twenty, again and again under new ids
// and names.
void seedAgents(standin::Server &server)
{
    standin::Json &agents = server.data()[QStringLiteral("agent")]["agents"];
    const standin::Json seeded = agents;
    standin::Json all = standin::Json::array();
    for (int i = 0; i < kAgents; ++i) {
        standin::Json agent = seeded[size_t(i) % seeded.size()];
        agent["id"] = "agent-bench-" + std::to_string(i);
        agent["name"] = "Agent " + std::to_string(i) + " " + agent.value("name", std::string());
        agent["deletedAt"] = nullptr;
        agent["scope"] = "user";
        agent["workspaceList"] = true;
        agent["createdAt"] = "2025-08-01T09:00:00.000Z";
        all.push_back(agent);
    }
    agents = all;
}

QStringList agentNames(int from, int count)
{
    QStringList names;
    for (int i = from; i < from + count; ++i)
        names << QStringLiteral("Agent %1").arg(i);
    return names;
}

const QByteArray kDesktopScreen = R"(
import QtQuick
import Kestrum
DesktopAgentScreen {
    width: 1298; height: 768
}
)";

const QByteArray kPhoneScreen = R"(
import QtQuick
import Kestrum
AgentScreen {
    width: 390; height: 760
}
)";

// The yardstick of the grid: `width` x `height`, four cells a row.
QByteArray plainGridOf(qreal width, qreal height)
{
    return QByteArray(R"(
import QtQuick
import Kestrum
GridView {
    id: grid
    required property var names
    width: )") + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(
    clip: true
    cellWidth: Math.floor(width / 4)
    cellHeight: 206
    model: grid.names
    delegate: Rectangle {
        required property string display
        width: grid.cellWidth - 16
        height: grid.cellHeight - 16
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Text { x: 16; y: 16; text: parent.display }
    }
}
)";
}

// The yardstick of the phone's list: `width` x `height`, cards of `card` high.
QByteArray plainListOf(qreal width, qreal height, qreal card)
{
    return QByteArray(R"(
import QtQuick
import Kestrum
ListView {
    id: list
    required property var names
    width: )") + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(
    clip: true
    spacing: 12
    model: list.names
    delegate: Rectangle {
        required property string display
        x: 16
        width: list.width - 32
        height: )" + QByteArray::number(card) + R"(
        color: Theme.colors.white
        border.color: Theme.colors.gray200
        Text { x: 16; y: 16; text: parent.display }
    }
}
)";
}

struct Scene {
    testing::StandinFixture standin;
    bench::BenchPlatform platform;
    bench::SignedInFace desktop{standin, platform.services, DeviceType::Desktop, QSize(1366, 768)};
    bench::SignedInFace phone{standin, platform.services, DeviceType::Mobile, QSize(390, 844)};
    QQuickWindow plainWindow;
    QQuickWindow phonePlainWindow;
    QStringListModel pageNames;
    QStringListModel allNames;
    std::unique_ptr<QQuickItem> desktopScreen;
    std::unique_ptr<QQuickItem> phoneScreen;
    std::unique_ptr<QQuickItem> plainGrid;
    std::unique_ptr<QQuickItem> plainList;
    QObject *desktopState = nullptr;
    QQuickItem *grid = nullptr;
    QQuickItem *list = nullptr;
    int page = 1;

    Scene()
    {
        seedAgents(standin.server());
        desktopScreen.reset(desktop.make(kDesktopScreen));
        phoneScreen.reset(phone.make(kPhoneScreen));
        if (!desktopScreen || !phoneScreen)
            return;
        desktopState = desktopScreen->findChild<QObject *>(QStringLiteral("desktopAgentScreenState"));
        (void)QTest::qWaitFor([this] { return (grid = cards(desktopScreen.get(), "agentGrid", kPageCards)) != nullptr; },
                              20000);
        // The phone's list with every page in: a look near its end asks for the next.
        QObject *phoneState = nullptr;
        for (QObject *child : phoneScreen->findChildren<QObject *>()) {
            if (child->metaObject()->indexOfMethod("nearEnd()") >= 0)
                phoneState = child;
        }
        (void)QTest::qWaitFor([&] {
            list = cards(phoneScreen.get(), "agentList", 1);
            if (list && phoneState && !phoneState->property("isFetchingMore").toBool())
                QMetaObject::invokeMethod(phoneState, "nearEnd");
            return list && list->property("count").toInt() >= kAgents;
        }, 60000);
        if (!grid || !list)
            return;
        pageNames.setStringList(agentNames(0, kPageCards));
        allNames.setStringList(agentNames(0, kAgents));
        plainGrid.reset(show(desktop.engine, plainGridOf(grid->width(), grid->height()), pageNames, plainWindow,
                             QSize(1366, 768)));
        QQuickItem *card = testing::firstVisible(list, QStringLiteral("agentCard"));
        plainList.reset(show(phone.engine, plainListOf(list->width(), list->height(), card ? card->height() : 120),
                             allNames, phonePlainWindow, QSize(390, 844)));
    }

    bool ready() const { return grid && list && plainGrid && plainList; }

    // The view called `name` below `root` once it shows `count` rows.
    static QQuickItem *cards(QQuickItem *root, const char *name, int count)
    {
        QQuickItem *view = testing::firstVisible(root, QString::fromLatin1(name));
        return view && view->property("count").toInt() >= count ? view : nullptr;
    }

    static QQuickItem *show(QQmlEngine &engine, const QByteArray &qml, QStringListModel &names, QQuickWindow &into,
                            QSize size)
    {
        QQuickItem *view = bench::makeView(engine, qml, QStringLiteral("qrc:/bench/Plain.qml"),
                                           {{QStringLiteral("names"), QVariant::fromValue(&names)}});
        if (!view)
            return nullptr;
        into.resize(size);
        view->setParentItem(into.contentItem());
        into.show();
        if (!QTest::qWaitForWindowExposed(&into))
            qWarning() << "the window was not shown";
        return view;
    }
};

Scene *scene = nullptr;

// From `change` (which makes `model` change) to the window's next frame,
// timed from the model's first change.
double changeToFrame(QQuickWindow &window, QAbstractItemModel &model, const std::function<void()> &change)
{
    QElapsedTimer timer;
    bool changed = false;
    const auto started = [&] {
        if (!changed)
            timer.start();
        changed = true;
    };
    QObject guard;
    QObject::connect(&model, &QAbstractItemModel::dataChanged, &guard, started);
    QObject::connect(&model, &QAbstractItemModel::modelReset, &guard, started);
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &guard, started);
    double ms = -1;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &guard, [&] {
        if (changed && ms < 0)
            ms = timer.nsecsElapsed() / 1e6;
    });
    change();
    (void)QTest::qWaitFor([&] { return ms >= 0; }, 10000);
    return ms;
}

void BM_AgentsPageTurn(benchmark::State &state)
{
    auto *cards = scene->grid->property("model").value<QAbstractItemModel *>();
    const int pages = kAgents / kPageCards;
    std::vector<double> frames;
    for (auto _ : state) {
        scene->page = scene->page % pages + 1;
        const double ms = changeToFrame(scene->desktop.window, *cards, [] {
            QMetaObject::invokeMethod(scene->desktopState, "goToPage", Q_ARG(int, scene->page));
        });
        // The page's requests and pictures settle before the next turn.
        QTest::qWait(50);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    bench::reportFrameTimes(state, frames);
}
BENCHMARK(BM_AgentsPageTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_PlainPageTurn(benchmark::State &state)
{
    int page = 0;
    std::vector<double> frames;
    for (auto _ : state) {
        page = (page + 1) % (kAgents / kPageCards);
        const QStringList names = agentNames(page * kPageCards, kPageCards);
        const double ms = changeToFrame(scene->plainWindow, scene->pageNames, [&] {
            for (int row = 0; row < kPageCards; ++row)
                scene->pageNames.setData(scene->pageNames.index(row), names.at(row));
        });
        QTest::qWait(50);
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    bench::reportFrameTimes(state, frames);
}
BENCHMARK(BM_PlainPageTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_AgentsGridStep(benchmark::State &state)
{
    bench::scrollFrames(state, scene->desktop.window, *scene->grid, 48);
}
BENCHMARK(BM_AgentsGridStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PlainGridStep(benchmark::State &state)
{
    bench::scrollFrames(state, scene->plainWindow, *scene->plainGrid, 48);
}
BENCHMARK(BM_PlainGridStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_PhoneAgentsStep(benchmark::State &state)
{
    bench::scrollFrames(state, scene->phone.window, *scene->list, 48);
}
BENCHMARK(BM_PhoneAgentsStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhonePlainStep(benchmark::State &state)
{
    bench::scrollFrames(state, scene->phonePlainWindow, *scene->plainList, 48);
}
BENCHMARK(BM_PhonePlainStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhoneAgentsFling(benchmark::State &state)
{
    bench::scrollFrames(state, scene->phone.window, *scene->list, 320);
}
BENCHMARK(BM_PhoneAgentsFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

void BM_PhonePlainFling(benchmark::State &state)
{
    bench::scrollFrames(state, scene->phonePlainWindow, *scene->plainList, 320);
}
BENCHMARK(BM_PhonePlainFling)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

} // namespace

int main(int argc, char **argv)
{
    bench::OffscreenApp app(argc, argv, {.loggingRules = "kestrum*.debug=false;kestrum*.info=false"});
    Scene built;
    if (!built.ready()) {
        qWarning() << "the agents did not come in";
        return 1;
    }
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
