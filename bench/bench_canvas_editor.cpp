// The canvas editor on a 2,000-block canvas, drawn by the software renderer
// offscreen: key-to-frame (one typed character, from the key event until
// its frame is out: the binder, the editor state, the rows and one frame)
// on the desktop at 1366 x 768 (BM_KeyToFrame) and on the phone at 390 x 844
// (BM_PhoneKeyToFrame, the handheld editor under its app bar), against
// 16.7 ms, a frame at 60 Hz; and the conversion of a 100 KB canvas to the
// text it is saved as.
//
// Beside each key-to-frame, in the same run and measured the same way, the
// yardstick (BM_PlainKeyToFrame, BM_PhonePlainKeyToFrame): a plain ListView
// of the same 2,000 lines as plain TextEdits in a window of the same size,
// the key typed into the same line.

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
#include <QStringListModel>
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

// The handheld editor under the phone's app bar.
const QByteArray kPhoneEditor = R"(
import QtQuick
import Kestrum
CanvasEditorView {
    width: 390; height: 788
}
)";

// The yardstick: every line a plain TextEdit, at the size of `width` x `height`.
QByteArray plainEditorOf(int width, int height)
{
    return QByteArray(R"(
import QtQuick
ListView {
    id: list
    required property var lines
    width: )") + QByteArray::number(width) + "; height: " + QByteArray::number(height) + R"(
    clip: true
    model: list.lines
    delegate: TextEdit {
        required property string display
        objectName: "plainBlock"
        x: 16
        width: list.width - 32
        topPadding: 4
        bottomPadding: 4
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        text: display
    }
}
)";
}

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

// A window showing `qml` made with `properties`, and the visible item called
// `block` whose text starts with "Plain", focused with the caret after its
// fifth character.
struct Editor {
    QQuickWindow window;
    QQuickItem *view = nullptr;
    QQuickItem *block = nullptr;

    bool make(QQmlEngine &engine, const QByteArray &qml, const QVariantMap &properties, QSize size, const QString &block)
    {
        view = kestrum::bench::makeView(engine, qml, QStringLiteral("qrc:/bench/Editor.qml"), properties);
        if (!view)
            return false;
        window.resize(size);
        view->setParentItem(window.contentItem());
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
        (void)window.grabWindow();
        for (QQuickItem *item : kestrum::testing::itemsNamed(view, block)) {
            if (item->isVisible() && item->property("text").toString().startsWith(QLatin1String("Plain"))) {
                this->block = item;
                break;
            }
        }
        if (!this->block)
            return false;
        window.requestActivate();
        this->block->forceActiveFocus();
        this->block->setProperty("cursorPosition", 5);
        return true;
    }
    ~Editor() { delete view; }
};

struct Scene {
    kestrum::platform::PlatformServices platform;
    kestrum::core::Container container;
    QQmlEngine engine;
    QStringListModel lines;
    Editor desktop;
    Editor phone;
    Editor plain;
    Editor phonePlain;

    Scene()
    {
        kestrum::AppFonts::registerAll();
        container.setPlatform(&platform);
        container.setDeviceType(kestrum::DeviceType::Desktop);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        const QString text = canvasText(2000);
        lines.setStringList(text.split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        const QVariantMap content{{QStringLiteral("content"), text}};
        const QVariantMap plainLines{{QStringLiteral("lines"), QVariant::fromValue(&lines)}};
        const QString blockName = QStringLiteral("canvasBlockEditor");
        if (desktop.make(engine, kEditor, content, QSize(1366, 768), blockName)) {
            auto *controller = desktop.view->property("controller").value<kestrum::desktop::CanvasEditorController *>();
            qInfo() << "blocks:" << controller->blocks()->rowCount();
        }
        phone.make(engine, kPhoneEditor, content, QSize(390, 844), blockName);
        plain.make(engine, plainEditorOf(1366, 768), plainLines, QSize(1366, 768), QStringLiteral("plainBlock"));
        phonePlain.make(engine, plainEditorOf(390, 788), plainLines, QSize(390, 844), QStringLiteral("plainBlock"));
    }

    bool ready() const { return desktop.block && phone.block && plain.block && phonePlain.block; }
};

Scene *scene = nullptr;

// One typed character a frame into `editor`'s block (typing and taking it
// back keeps the block the same length).
void keyFrames(benchmark::State &state, Editor &editor)
{
    editor.window.requestActivate();
    editor.block->forceActiveFocus();
    std::vector<double> frames;
    int typed = 0;
    for (auto _ : state) {
        QSignalSpy swapped(&editor.window, &QQuickWindow::frameSwapped);
        QElapsedTimer timer;
        timer.start();
        if (typed++ % 2 == 0)
            QTest::keyClick(&editor.window, Qt::Key_A);
        else
            QTest::keyClick(&editor.window, Qt::Key_Backspace);
        // The frame may already be out when the key has been handled.
        if (swapped.isEmpty())
            swapped.wait(5000);
        const double ms = timer.nsecsElapsed() / 1e6;
        frames.push_back(ms);
        state.SetIterationTime(ms / 1000);
    }
    kestrum::bench::reportFrameTimes(state, frames);
}

void BM_KeyToFrame(benchmark::State &state)
{
    keyFrames(state, scene->desktop);
}
BENCHMARK(BM_KeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_PlainKeyToFrame(benchmark::State &state)
{
    keyFrames(state, scene->plain);
}
BENCHMARK(BM_PlainKeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_PhoneKeyToFrame(benchmark::State &state)
{
    keyFrames(state, scene->phone);
}
BENCHMARK(BM_PhoneKeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

void BM_PhonePlainKeyToFrame(benchmark::State &state)
{
    keyFrames(state, scene->phonePlain);
}
BENCHMARK(BM_PhonePlainKeyToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(400);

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
    if (!built.ready())
        return 1;
    scene = &built;
    const int result = app.runBenchmarks();
    scene = nullptr;
    return result;
}
