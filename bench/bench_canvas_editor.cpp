// The desktop canvas editor on a 2,000-block canvas, drawn by the software
// renderer offscreen: key-to-frame (one typed character, from the key event
// until its frame is out: the binder, the editor state, the rows and one
// frame), and the conversion of a 100 KB canvas to the text it is saved as.

#include "frame_times.h"
#include "harness/quick_items.h"
#include "offscreen_app.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "os/platform_services.h"
#include "pages/canvas/editor/canvas_editor_controller.h"
#include "services/canvas_doc/canvas_markup.h"
#include "services/canvas_doc/desktop_editor_commands.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <vector>

namespace {

const QByteArray kEditor = R"(
import QtQuick
import Kestrum
DesktopCanvasEditor {
    width: 1366; height: 768
}
)";

// A canvas of about `blocks` blocks of every common kind.
QString canvasText(int blocks)
{
    QString out;
    // Every line is a block of its own.
    for (int i = 0; i < blocks; ++i) {
        switch (i % 8) {
        case 0: out += QStringLiteral("## Section %1\n").arg(i); break;
        case 1: out += QStringLiteral("Plain paragraph %1 with **bold** and _italic_ words and a [link](https://example.com/%1).\n").arg(i); break;
        case 2: out += QStringLiteral("* bullet %1\n").arg(i); break;
        case 3: out += QStringLiteral("1. step %1\n").arg(i); break;
        case 4: out += QStringLiteral("{{color:#F44336}}Red{{/color}} words in paragraph %1\n").arg(i); break;
        case 5: out += QStringLiteral("- [ ] task %1\n").arg(i); break;
        case 6: out += QStringLiteral("Another paragraph of ordinary length that wraps across the page width in the editor, number %1, with `code`. It goes on for a while so that it takes two lines on a narrow window and one on a wide one.\n").arg(i); break;
        default: out += QStringLiteral("한국어 문단 %1 입니다.\n").arg(i); break;
        }
    }
    return out;
}

struct Scene {
    kestrum::platform::PlatformServices platform;
    kestrum::core::Container container;
    QQmlEngine engine;
    QQuickWindow window;
    QQuickItem *editor = nullptr;
    QQuickItem *block = nullptr;

    Scene()
    {
        kestrum::AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(kestrum::DeviceType::Desktop);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        QQmlComponent component(&engine);
        component.setData(kEditor, QUrl(QStringLiteral("qrc:/bench/Editor.qml")));
        QObject *object = component.createWithInitialProperties({{QStringLiteral("content"), canvasText(2000)}});
        editor = qobject_cast<QQuickItem *>(object);
        if (!editor) {
            qWarning() << component.errorString();
            return;
        }
        window.resize(1366, 768);
        editor->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
        auto *controller = editor->property("controller").value<kestrum::desktop::CanvasEditorController *>();
        qInfo() << "blocks:" << controller->blocks()->rowCount();
        // The caret goes into the fourth block.
        (void)window.grabWindow();
        for (QQuickItem *item : kestrum::testing::itemsNamed(editor, QStringLiteral("canvasBlockEditor"))) {
            if (item->isVisible() && item->property("text").toString().startsWith(QLatin1String("Plain"))) {
                block = item;
                break;
            }
        }
        if (!block)
            return;
        window.requestActivate();
        block->forceActiveFocus();
        block->setProperty("cursorPosition", 5);

    }
};

Scene *scene = nullptr;

void BM_KeyToFrame(benchmark::State &state)
{
    std::vector<double> frames;
    int typed = 0;
    for (auto _ : state) {
        QSignalSpy swapped(&scene->window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        // Typing and taking it back keeps the block the same length.
        if (typed++ % 2 == 0)
            QTest::keyClick(&scene->window, Qt::Key_A);
        else
            QTest::keyClick(&scene->window, Qt::Key_Backspace);
        // The frame may already be out when the key has been handled.
        if (swapped.isEmpty())
            swapped.wait(5000);
        const double ms = timer.nsecsElapsed() / 1e6;
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
}
BENCHMARK(BM_KeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_SaveConversion100KB(benchmark::State &state)
{
    QString text = canvasText(4000);
    text.truncate(100 * 1024);
    const kestrum::canvas::Document document = kestrum::canvas::ColorFormatHelper::parseCanvasContent(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(kestrum::canvas::editorMarkdown(document));
    state.counters["blocks"] = double(document.blocks().size());
}
BENCHMARK(BM_SaveConversion100KB)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    kestrum::bench::OffscreenApp app(argc, argv);
    Scene built;
    if (!built.block)
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
