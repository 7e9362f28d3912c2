// The drive knows who is signed in, through the real shell: Minji's own
// files say "(you)" and offer her every action; after a sign-out and a
// sign-in on the screens, as herself or as Alex, and after a workspace
// switch from the sidebar, the rows and menus are those of whoever is
// signed in now.

#include "app/storage/cache_auth.h"
#include "harness/event_loop.h"
#include "harness/quick_items.h"
#include "harness/sign_in_screens.h"
#include "harness/test_registry.h"
#include "platforms/desktop/pages/knowledge/drive_shell.h"

#include <QQuickItem>
#include <QTest>

using namespace kestrum;

namespace {

const QString kAlexId = QStringLiteral("usr_01HX3KC5RM");

class UserFixture : public testing::DriveShell {
public:
    UserFixture()
        : DriveShell({.size = QSize(1366, 768), .workspace = testing::kStudioWorkspace,
                      .workspaceName = QString::fromUtf8("하늘 디자인 스튜디오"), .locale = QStringLiteral("en_US")})
    {
    }

    // The first file of `ownerId` the list shows, scrolled into view.
    QQuickItem *ownRow(const QString &ownerId, QString *ownerName = nullptr)
    {
        const auto &rows = screen()->rows()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            const auto &item = rows.at(i);
            if (item.isFolder() || item.owner.id != ownerId)
                continue;
            QMetaObject::invokeMethod(list(), "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 0));
            if (!QTest::qWaitFor([&] { return row(item.id) != nullptr; }, 3000))
                return nullptr;
            testing::scrollIntoView(list(), row(item.id));
            (void)window().grabWindow();
            if (ownerName)
                *ownerName = item.owner.name;
            return row(item.id);
        }
        return nullptr;
    }
    // What the row's owner column reads.
    QString ownerText(QQuickItem *row)
    {
        QQuickItem *owner = testing::itemsNamed(row, QStringLiteral("desktopKnowledgeFileRowOwner")).value(0);
        return owner ? owner->property("text").toString() : QString();
    }
    // The row's menu, opened by its button: whether `action` may be chosen.
    bool menuOffers(QQuickItem *row, const QString &action)
    {
        if (!click(testing::itemsNamed(row, QStringLiteral("desktopKnowledgeFileRowMenuButton")).value(0)))
            return false;
        const QString name = QStringLiteral("desktopFileContextMenuEntry_") + action;
        if (!QTest::qWaitFor([&] { return find(name) != nullptr; }, 3000))
            return false;
        // A greyed entry is drawn at 40 %.
        const bool enabled = find(name)->opacity() == 1;
        QTest::keyClick(&window(), Qt::Key_Escape);
        (void)QTest::qWaitFor([&] { return find(name) == nullptr; }, 3000);
        return enabled;
    }
    // Whether the person `ownerId` meets their own file as theirs.
    bool knowsItsUser(const QString &ownerId)
    {
        QString name;
        QQuickItem *mine = ownRow(ownerId, &name);
        if (!mine) {
            qWarning() << "no file of" << ownerId;
            return false;
        }
        const QString owner = ownerText(mine);
        if (owner != name + QStringLiteral(" (you)")) {
            qWarning() << "owner column:" << owner;
            return false;
        }
        return menuOffers(mine, QStringLiteral("rename")) && menuOffers(mine, QStringLiteral("delete"));
    }

    bool signOut() { return testing::signOutFromThePopup(*this); }
    bool signIn(const QString &email, const QString &workspace)
    {
        return testing::signInOnTheScreens(*this, email, workspace);
    }
};

} // namespace

class TestDriveSignedInUser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ownFilesAreTheSignedInPersons_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("userId");
        QTest::newRow("signed in again as herself") << "sign-in" << "minji.kim@kestrum-labs.example" << testing::kMinjiId;
        QTest::newRow("signed in as another person") << "sign-in" << "alex.morgan@studio-haneul.example" << kAlexId;
        QTest::newRow("workspace switch") << "switch" << QString() << testing::kMinjiId;
    }
    void ownFilesAreTheSignedInPersons()
    {
        QFETCH(QString, how);
        QFETCH(QString, email);
        QFETCH(QString, userId);
        UserFixture f;
        QVERIFY(f.openDrive());
        QVERIFY(f.knowsItsUser(testing::kMinjiId));

        const QString studio = QString::fromUtf8("하늘 디자인 스튜디오");
        if (how == u"sign-in") {
            QVERIFY(f.signOut());
            QVERIFY(f.signIn(email, studio));
        } else {
            // To her own workspace and back to the studio, from the popup.
            for (const QString &name : {QStringLiteral("Kestrum Labs"), studio}) {
                QQuickItem *header = f.find(QStringLiteral("sidebarWorkspaceHeader"));
                QVERIFY(header);
                QTest::mouseMove(&f.window(), QPoint(600, 400));
                QTest::mouseMove(&f.window(), testing::centreOf(header));
                // Rows are made anew when the lists the opening fetched arrive.
                const auto entry = [&]() -> QQuickItem * {
                    for (int i = 0; i < 5; ++i) {
                        QQuickItem *item = f.find(QStringLiteral("popupWorkspaceRow_") + QString::number(i));
                        if (item && item->property("name").toString() == name)
                            return item;
                    }
                    return nullptr;
                };
                QTRY_VERIFY(entry());
                QVERIFY(testing::waitUntilStill(f.window()));
                QVERIFY(f.click(entry()));
                QTRY_VERIFY(f.container().get<CacheAuth>().originalWorkspace().name.value_or(QString()) == name);
                QTRY_VERIFY(f.app().navigatorSettled());
            }
        }
        QVERIFY(f.openDrive());
        QVERIFY(f.knowsItsUser(userId));
        if (userId != testing::kMinjiId) {
            // Minji's files are no longer "(you)".
            QString name;
            QQuickItem *hers = f.ownRow(testing::kMinjiId, &name);
            QVERIFY(hers);
            QCOMPARE(f.ownerText(hers), name);
        }
    }
};

KESTRUM_REGISTER_TEST(TestDriveSignedInUser)
#include "tst_drive_signed_in_user.moc"
