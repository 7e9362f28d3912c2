#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QTest>

using namespace kestrum;

// The lower layers carry no QML registration of their own: the App library
// registers the types QML names. A view reaches each of them by name.
class TestQmlTypes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void lowerLayerTypesAreReachableByName()
    {
        testing::Scene fixture({.size = QSize(480, 320)});
        QQuickItem *item = fixture.load(R"(
import QtQuick
import Kestrum
Item {
    property string language: LocaleController.localeName
    property string formatted: Tr.format("%1 of %2", [3, 7])
    property bool analytics: AnalyticsService.enabled
    property int listening: SpeechStatus.listening
}
)");
        QVERIFY2(item, qPrintable(fixture.errors()));
        QVERIFY(!item->property("language").toString().isEmpty());
        QCOMPARE(item->property("formatted").toString(), QStringLiteral("3 of 7"));
        QCOMPARE(item->property("analytics").metaType(), QMetaType::fromType<bool>());
        QCOMPARE(item->property("listening").toInt(), 2);
    }
};

KESTRUM_REGISTER_TEST(TestQmlTypes)
#include "tst_qml_types.moc"
