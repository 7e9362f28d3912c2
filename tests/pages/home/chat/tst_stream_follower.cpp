// A growing answer keeps the list at its end while the person stays there;
// scrolled away, the list stays where they left it until they come back to
// the end.

#include "harness/test_registry.h"
#include "pages/home/chat/stream_follower.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace kestrum;

namespace {

const QByteArray kList = R"(
import QtQuick
Flickable {
    width: 400; height: 300
    topMargin: 16; bottomMargin: 16
    contentHeight: content.height
    Rectangle { id: content; objectName: "content"; width: 400; height: 200 }
}
)";

} // namespace

class TestStreamFollower : public QObject {
    Q_OBJECT
    QQmlEngine m_engine;
    std::unique_ptr<QObject> m_list;
    StreamFollower m_follower;

    void grow(qreal by)
    {
        QObject *content = m_list->findChild<QObject *>(QStringLiteral("content"));
        content->setProperty("height", content->property("height").toReal() + by);
    }
    qreal contentY() const { return m_list->property("contentY").toReal(); }
    qreal end() const { return m_list->property("contentHeight").toReal() + 16 - 300; }

private Q_SLOTS:
    void init()
    {
        QQmlComponent component(&m_engine);
        component.setData(kList, QUrl(QStringLiteral("qrc:/tests/List.qml")));
        m_list.reset(component.create());
        QVERIFY2(m_list, qPrintable(component.errorString()));
        m_follower.setTarget(m_list.get());
    }
    void cleanup()
    {
        m_follower.setTarget(nullptr);
        m_list.reset();
    }

    void followsWhileAtTheEnd()
    {
        QVERIFY(!m_follower.following());
        grow(400); // not asked to follow: nothing moves
        QCOMPARE(contentY(), -16.0);
        m_follower.follow();
        QVERIFY(m_follower.following());
        QCOMPARE(contentY(), end());
        grow(250);
        QCOMPARE(contentY(), end());
        m_list->setProperty("height", 200); // the composer grew
        QCOMPARE(contentY(), m_list->property("contentHeight").toReal() + 16 - 200);
        QVERIFY(m_follower.atEnd());
    }

    void stopsWhenScrolledAwayAndResumesAtTheEnd()
    {
        grow(800);
        m_follower.follow();
        m_list->setProperty("contentY", 100); // the person scrolls up
        QCoreApplication::processEvents();
        QVERIFY(!m_follower.following());
        grow(300);
        QCOMPARE(contentY(), 100.0);
        // A small move near the end still counts as the end.
        m_list->setProperty("contentY", end() - StreamFollower::kEndSlack / 2);
        QCoreApplication::processEvents();
        QVERIFY(m_follower.following());
        grow(120);
        QCOMPARE(contentY(), end());
    }
};

KESTRUM_REGISTER_TEST(TestStreamFollower)
#include "tst_stream_follower.moc"
