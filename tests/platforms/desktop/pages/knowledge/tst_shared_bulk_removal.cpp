// Removing a selection of "Shared with me" from Minji's list, through the
// real shell against the stand-in's demo, where Daniel shares a few items
// with her in Kestrum Labs: the removals go out together under the
// app-wide loading cover, which goes once the list is read again; a removal
// the service refuses is named, and its row stays.

#include "generated/l10n.h"
#include "harness/quick_items.h"
#include "harness/screenshot.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "pages/home/home_provider.h"
#include "pages/knowledge/share_with_me_provider.h"
#include "platforms/desktop/navigation/desktop_navigation_provider.h"
#include "routes/demo_files.h"
#include "widgets/commons/toast_helper.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace shared_removal {

const QString kRemovePath = QStringLiteral("/v1/knowledge");

class SharedRemovalFixture : public testing::SignedInApp {
public:
    explicit SharedRemovalFixture(const QString &locale)
        : SignedInApp({.locale = locale})
    {
        standin::demo_files::addDemoFiles(standin());
        standin::demo_files::addDemoSharedItems(standin());
    }

    ShareWithMeProvider &list() { return container().get<ShareWithMeProvider>(); }
    bool covered() { return container().get<HomeProvider>().state().isGlobalLoading; }
    QQuickItem *row(const QString &name)
    {
        return testing::firstVisible(window().contentItem(), QStringLiteral("sharedWithMeRow_") + name);
    }
    bool listed(const QString &name)
    {
        for (const models::ShareWithMeItem &item : list().state().sharedItems) {
            if (item.knowledge.originalFilename == name)
                return true;
        }
        return false;
    }
    QString lastToast()
    {
        ToastHelper &toasts = container().get<ToastHelper>();
        return toasts.count() ? toasts.messageAt(toasts.count() - 1) : QString();
    }
    bool openSharedWithMe()
    {
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("sidebarItem_drive")) && app().navigatorSettled(); }, 10000))
            return false;
        container().get<DesktopNavigationProvider>().navigateToDrive();
        if (!QTest::qWaitFor([this] { return find(QStringLiteral("desktopSectionShared")) != nullptr; }, 10000))
            return false;
        (void)testing::waitUntilStill(window(), {QStringLiteral("desktopFolderTreeSpinner")});
        if (!click(find(QStringLiteral("desktopSectionShared"))))
            return false;
        return QTest::qWaitFor([this] {
            return find(QStringLiteral("desktopSharedWithMeContent")) && !list().state().isLoading
                && row(QStringLiteral("Hiring plan 2026.docx"));
        }, 10000) && testing::waitUntilStill(window(), {QStringLiteral("desktopFolderTreeSpinner")});
    }
};

} // namespace shared_removal

using namespace shared_removal;

class TestSharedBulkRemoval : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void removeSelection_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("oneRefused");
        QTest::newRow("all go, en") << "en_US" << false;
        QTest::newRow("one refused, ko") << "ko_KR" << true;
    }
    void removeSelection()
    {
        QFETCH(QString, locale);
        QFETCH(bool, oneRefused);
        SharedRemovalFixture f(locale);
        QVERIFY(f.openSharedWithMe());
        // The file she only views may not be removed: it is not offered.
        QVERIFY(f.row(QStringLiteral("Board deck Q4.pdf")));
        const QStringList names{QStringLiteral("Hiring plan 2026.docx"), QStringLiteral("Vendor contacts.csv"),
                                QStringLiteral("Design reviews")};
        for (const QString &name : names) {
            QVERIFY2(f.row(name), qPrintable(name));
            QVERIFY(f.click(f.row(name), Qt::ControlModifier));
        }
        QTRY_COMPARE(f.list().state().selectedItems.size(), names.size());
        QVERIFY(f.click(f.find(QStringLiteral("sharedWithMeSelectionDelete"))));
        QTRY_VERIFY(f.find(QStringLiteral("dialogPrimary")));
        QVERIFY(testing::waitUntilStill(f.window()));

        // Held by the service: every removal has gone out before the first
        // answer, and the cover is on meanwhile.
        // (Held longer than a check waits: one after another, the last
        // would go out only after the answers held before it.)
        f.standin().clearRequests();
        if (oneRefused)
            f.standin().faults().failWith("DELETE", kRemovePath, 500);
        f.standin().faults().delay("DELETE", kRemovePath, 6000, 3);
        QVERIFY(!f.covered());
        QVERIFY(f.click(f.find(QStringLiteral("dialogPrimary"))));
        QTRY_VERIFY(f.covered());
        QTRY_COMPARE(f.standin().requests("DELETE", kRemovePath).size(), names.size());
        QVERIFY(f.covered());
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-removing-") + locale.left(2)).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!f.covered(), 15000);

        QStringList kept;
        for (const QString &name : names) {
            if (f.listed(name))
                kept.append(name);
        }
        if (oneRefused) {
            // The refused one is named and stays listed, and selected.
            QCOMPARE(kept.size(), 1);
            QCOMPARE(f.lastToast(), QStringLiteral("Could not remove: ") + kept.constFirst());
            QTRY_VERIFY(f.row(kept.constFirst()));
            QCOMPARE(f.list().state().selectedItems.size(), 1);
        } else {
            QVERIFY2(kept.isEmpty(), qPrintable(kept.join(u',')));
            QCOMPARE(f.lastToast(), S::current().delete_config_remove_from_list_success());
            QVERIFY(!f.list().state().isSelectionMode);
        }
        QVERIFY(f.listed(QStringLiteral("Board deck Q4.pdf")));
        QVERIFY(testing::waitUntilStill(f.window(), {QStringLiteral("desktopFolderTreeSpinner")}));
        QVERIFY(!testing::grabScreenshot(f.window(), QStringLiteral("shared-with-me-removed-") + locale.left(2)).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestSharedBulkRemoval)
#include "tst_shared_bulk_removal.moc"
