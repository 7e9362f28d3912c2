// What QML makes asynchronously is made once the interface thread is back
// in its event loop, as the application's engine does it (the scene's
// engine has the same controller): a list's rows ahead of its view come
// after the frame that scrolled them near, not inside it.

#include "harness/scene.h"
#include "harness/test_registry.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QTest>

#include <memory>

using namespace kestrum;

namespace {

constexpr int kRowHeight = 40;
constexpr int kBuffer = 400;

const QByteArray kList = R"(
import QtQuick
ListView {
    objectName: "list"
    width: 200; height: 200
    cacheBuffer: 400
    model: 100
    delegate: Rectangle {
        required property int index
        objectName: "row"
        width: 200; height: 40
    }
}
)";

// The rows of `list` made below its view.
int rowsBelow(QQuickItem *list)
{
    auto *content = list->property("contentItem").value<QQuickItem *>();
    const qreal bottom = list->property("contentY").toReal() + list->height();
    int count = 0;
    for (QQuickItem *row : content->childItems()) {
        if (row->objectName() == QLatin1String("row") && row->y() >= bottom)
            ++count;
    }
    return count;
}

} // namespace

class TestIdleIncubation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void anAsynchronousObjectIsMadeInTheEventLoop()
    {
        testing::Scene scene;
        QVERIFY(scene.engine().incubationController());
        QQmlComponent component(&scene.engine());
        component.setData("import QtQuick\nItem { Item {} Item {} }", QUrl(QStringLiteral("qrc:/tests/Made.qml")));
        QQmlIncubator incubator(QQmlIncubator::Asynchronous);
        component.create(incubator);
        // An engine without a controller would have made it at once.
        QVERIFY(incubator.isLoading());
        QTRY_VERIFY(incubator.isReady());
        std::unique_ptr<QObject> made(incubator.object());
        QCOMPARE(made->children().size(), 2);
    }

    void aScrollMakesTheRowAheadAfterItsFrame()
    {
        testing::Scene scene;
        QQuickItem *list = scene.load(kList);
        QVERIFY2(list, qPrintable(scene.errors()));
        QQmlIncubationController *controller = scene.engine().incubationController();
        // The rows in view first, then the ones its buffer holds below it.
        QTRY_VERIFY(rowsBelow(list) >= kBuffer / kRowHeight && controller->incubatingObjectCount() == 0);
        const int ahead = rowsBelow(list);
        list->setProperty("contentY", kRowHeight);
        // The row that came into view was made already; the one that came
        // into the buffer is not made within the scroll.
        QCOMPARE(rowsBelow(list), ahead - 1);
        QVERIFY(controller->incubatingObjectCount() > 0);
        QTRY_COMPARE(rowsBelow(list), ahead);
        QTRY_COMPARE(controller->incubatingObjectCount(), 0);
    }
};

KESTRUM_REGISTER_TEST(TestIdleIncubation)

#include "tst_idle_incubation.moc"
