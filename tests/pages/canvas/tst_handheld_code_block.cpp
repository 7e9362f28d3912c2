// The handheld canvas editor's code block speaks the interface language in
// its copy control: "Copy", and "Copied!" after a tap, in Korean too.

#include "harness/locale_scope.h"
#include "harness/quick_items.h"
#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

// Loads a canvas editor holding one fenced code block in a mobile scene, once per locale row, then
// reads the copy button's label, clicks it, and checks both the changed label and the clipboard.
const QByteArray kEditorQml = R"(
import QtQuick
import Kestrum
CanvasEditorView {
    anchors.fill: parent
}
)";

} // namespace

class TestHandheldCodeBlock : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void copyControlSpeaksTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("copy");
        QTest::addColumn<QString>("copied");
        QTest::newRow("en") << QStringLiteral("en_US") << QStringLiteral("Copy") << QStringLiteral("Copied!");
        QTest::newRow("ko") << QStringLiteral("ko_KR") << QStringLiteral("\uBCF5\uC0AC")
                            << QStringLiteral("\uBCF5\uC0AC\uB428!");
    }
    void copyControlSpeaksTheInterfaceLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, copy);
        QFETCH(QString, copied);
        testing::Scene scene({.deviceType = DeviceType::Mobile});
        // Built on the scene's container, so it must follow the scene, and set before the load so
        // the editor is created under the row's locale; it is also destroyed before the scene.
        testing::LocaleScope language(scene.container(), locale);
        QQuickItem *root = scene.load(kEditorQml, {{"content", QStringLiteral("```js\nlet a = 1;\n```")}});
        QVERIFY2(root, qPrintable(scene.errors()));
        QQuickItem *button = nullptr;
        // The assignment inside the condition is deliberate: a null keeps the wait going, and the
        // item that ends it is the one used below.
        QVERIFY(QTest::qWaitFor([&] { return (button = testing::firstVisible(root, QStringLiteral("canvasCodeCopy"))); }));
        // Read before the click, which replaces this label.
        QCOMPARE(button->property("text").toString(), copy);
        QVERIFY(testing::clickItem(scene.window(), button));
        QTRY_COMPARE(button->property("text").toString(), copied);
        // Exact match: the fences, the js tag and the newline before the closing fence must not be
        // copied.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("let a = 1;"));
    }
};

KESTRUM_REGISTER_TEST(TestHandheldCodeBlock)
#include "tst_handheld_code_block.moc"
