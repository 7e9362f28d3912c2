// The drive's "RAG Progress" section through the real shell: the folder
// panel's badge counts what is processing and queued, the section shows the
// summary and the files of each group, polls while it is shown and stops
// when it is left; the screens as they look in both languages.

#include "generated/locale_controller.h"
#include "harness/api_test_env.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/knowledge/rag_progress_notifier.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

class ProgressFixture {
public:
    explicit ProgressFixture(const QString &locale)
        : m_app({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace, .workspaceName = QStringLiteral("Workspace"), .locale = locale})
    {
    }
    ~ProgressFixture() { m_app.container().get<LocaleController>().setLocale(QStringLiteral("en_US")); }

    QQuickWindow &window() { return m_app.window(); }
    RagProgressNotifier &progress() { return m_app.container().get<RagProgressNotifier>(); }
    testing::FakeClock &clock() { return m_app.clock(); }
    int requests() { return int(m_app.standin().requests("GET", QStringLiteral("/v1/knowledge/rag-progress")).size()); }

    QQuickItem *find(const QString &name)
    {
        for (QQuickItem *item : testing::itemsNamed(window().contentItem(), name)) {
            if (item->isVisible())
                return item;
        }
        return nullptr;
    }
    bool click(QQuickItem *item)
    {
        if (!item)
            return false;
        (void)window().grabWindow();
        QTest::mouseClick(&window(), Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    bool openDrive()
    {
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("sidebarItem_drive")) && m_app.app().navigatorSettled(); }, 10000))
            return false;
        click(find(QStringLiteral("sidebarItem_drive")));
        return QTest::qWaitFor([this] {
            QQuickItem *stack = find(QStringLiteral("desktopShellContent"));
            return find(QStringLiteral("desktopSectionRagProgress")) && find(QStringLiteral("desktopKnowledgeFileRow")) && stack
                && !stack->property("busy").toBool();
        }, 10000);
    }

private:
    testing::SignedInApp m_app;
};

} // namespace

class TestDesktopRagProgressView : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sectionShowsAndPolls_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("en") << QStringLiteral("en_US");
        QTest::newRow("ko") << QStringLiteral("ko_KR");
    }
    void sectionShowsAndPolls()
    {
        QFETCH(QString, locale);
        ProgressFixture f(locale);
        QVERIFY(f.openDrive());

        // The panel asks once for the counts: the badge shows processing + queued.
        QTRY_VERIFY(f.progress().processingCount() + f.progress().inQueueCount() > 0);
        QQuickItem *badge = f.find(QStringLiteral("desktopSectionRagProgressBadge"));
        QVERIFY(badge);
        QTRY_COMPARE(f.find(QStringLiteral("desktopSectionRagProgressBadgeText"))->property("text").toString(), f.progress().badgeText());
        QVERIFY(!f.progress().isPolling());

        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionRagProgress"))));
        QTRY_VERIFY(f.find(QStringLiteral("desktopRagProgressView")));
        QTRY_VERIFY(f.progress().isPolling());
        QQuickItem *count = nullptr;
        QTRY_VERIFY((count = f.find(QStringLiteral("ragSectionCount_queued"))));
        QCOMPARE(count->property("text").toInt(), f.progress().inQueueCount());
        QTRY_VERIFY(f.find(QStringLiteral("ragSectionFailed")));
        const int before = f.requests();
        f.clock().advance(RagProgressNotifier::kPollMs);
        QTRY_COMPARE(f.requests(), before + 1);

        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("ragSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("rag-progress-") + locale.left(2)).isEmpty());

        // Leaving the section stops the poll.
        QVERIFY(f.click(f.find(QStringLiteral("desktopSectionTrash"))));
        QTRY_VERIFY(!f.find(QStringLiteral("desktopRagProgressView")));
        QVERIFY(!f.progress().isPolling());
    }
};

KESTRUM_REGISTER_TEST(TestDesktopRagProgressView)
#include "tst_desktop_rag_progress_view.moc"
