/*
 * Covers the update check from both ends: how two version texts are ordered, and what a check then
 * does to the flag that blocks the app. The installed version comes from a device info service and
 * the published one from an overridable coroutine, so a test can fix both sides. Each test builds
 * its own container and platform services, attaches the one to the other, and waits for the
 * coroutine before it compares. Two further tests cover the values QML reads and the store page
 * handed to the URL opener.
 */
#include "app/utils/app_version.h"
#include "core/container.h"
#include "harness/recording_url_opener.h"
#include "harness/scene.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/device_info.h"
#include "os/platform_services.h"
#include "os/url_opener.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTest>

using namespace kestrum;

namespace {

// The value is chosen so that a published 1.2.10 tells number order from text order: as text,
// "1.2.10" sorts before "1.2.9".
class FixedDeviceInfo : public platform::DeviceInfo {
public:
    QString appVersion() const override { return QStringLiteral("1.2.9"); }
};

using testing::RecordingUrlOpener;

// A version check with a published version, as a store would give it.
class PublishedVersion : public AppVersion {
public:
    using AppVersion::AppVersion;
    // Stays empty until a test sets it, and is read when the task runs, so one object can go
    // through several checks with different published versions.
    std::optional<QString> latest;
    QCoro::Task<std::optional<QString>> getLatestVersion() override { co_return latest; }
};

// The task is moved on because a QCoro task cannot be copied; the caller gets the plain result
// once the coroutine has finished.
template <class T>
T waitVersion(QCoro::Task<T> task)
{
    return testing::waitForTask(std::move(task));
}

} // namespace

class TestAppVersion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newerVersion_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch as a number") << "1.2.10" << "1.2.9" << true;
        QTest::newRow("minor with fewer parts") << "1.3" << "1.2.9" << true;
        // When the shared parts are equal, the text with more parts counts as newer. So 1.2 is not
        // newer than 1.2.0, while the next row has 1.2.0 newer than 1.2.
        QTest::newRow("shorter, equal so far") << "1.2" << "1.2.0" << false;
        QTest::newRow("installed lacks a part") << "1.2.0" << "1.2" << true;
        QTest::newRow("equal") << "2.0.1" << "2.0.1" << false;
        QTest::newRow("older") << "1.2.8" << "1.2.9" << false;
        // The first differing part decides: 2 against 1, whatever the 99s say.
        QTest::newRow("major wins over minor") << "2.0" << "1.99.99" << true;
        QTest::newRow("installed major ahead") << "1.9.9" << "2.0" << false;
        // Parts compare as numbers, so 02 is 2 and beats 1; as text "02" would come before "1".
        QTest::newRow("leading zeros") << "1.02" << "1.1" << true;
        QTest::newRow("word part in latest") << "1.2.x" << "1.2.0" << false;
        // The second part, 3 against 2, would already make this newer. False is expected because a
        // part that is not a number rules out an update on either side.
        QTest::newRow("word part in installed") << "1.3.0" << "1.2.beta" << false;
        QTest::newRow("empty latest") << "" << "1.0" << false;
    }
    void newerVersion()
    {
        QFETCH(QString, latest);
        QFETCH(QString, installed);
        QFETCH(bool, newer);
        QCOMPARE(AppVersion::isNewerVersion(latest, installed), newer);
    }

    void installedVersionComesFromThePlatform()
    {
        core::Container container;
        platform::PlatformServices services;
        container.setPlatform(&services);
        AppVersion version(container);
        // With no device info registered, some non-empty version must still come back.
        QVERIFY(!waitVersion(version.getInstalledVersion()).isEmpty());
        // Added after the first read, so the second read passes only if the earlier answer was not
        // kept.
        services.add(std::make_unique<FixedDeviceInfo>());
        QCOMPARE(waitVersion(version.getInstalledVersion()), QStringLiteral("1.2.9"));
        // The base class publishes no version, which is why the blocking test needs its own
        // subclass.
        QVERIFY(!waitVersion(version.getLatestVersion()));
    }

    void noLatestVersionNeverBlocks()
    {
        core::Container container;
        platform::PlatformServices services;
        services.add(std::make_unique<FixedDeviceInfo>());
        container.setPlatform(&services);
        AppVersion version(container);
        QSignalSpy spy(&version, &AppVersion::updateRequiredChanged);
        testing::waitForTask(version.check());
        // Unlike the check above, this call is not waited for, so the event loop runs once before
        // the signal count is read.
        version.checkForUpdate();
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 0);
        QVERIFY(!version.updateRequired());
    }

    void newerLatestVersionBlocks()
    {
        core::Container container;
        platform::PlatformServices services;
        services.add(std::make_unique<FixedDeviceInfo>());
        container.setPlatform(&services);
        PublishedVersion version(container);
        QSignalSpy spy(&version, &AppVersion::updateRequiredChanged);

        version.latest = QStringLiteral("1.2.9");
        testing::waitForTask(version.check());
        QVERIFY(!version.updateRequired());

        // 10 against 9 in the last part, so this check has to raise the flag, and the signal fires
        // for the first time.
        version.latest = QStringLiteral("1.2.10");
        testing::waitForTask(version.check());
        QVERIFY(version.updateRequired());
        QCOMPARE(spy.count(), 1);
        testing::waitForTask(version.check()); // asked again: still one dialog
        QCOMPARE(spy.count(), 1);
    }

    void viewsReadTheCheckAndFileIcons()
    {
        testing::Scene scene;
        core::Container &container = scene.container();
        // The upper-case extension must still find the PDF icon.
        QQuickItem *view = scene.load(R"(
            import QtQuick
            import Kestrum
            Item {
                property bool blocked: AppVersion.updateRequired
                property string icon: FileTypeIcons.ofFileName("Plan.PDF").path
                property real iconWidth: FileTypeIcons.ofFileName("Plan.PDF").width
            })");
        QVERIFY2(view, qPrintable(scene.errors()));
        QCOMPARE(view->property("blocked").toBool(), false);
        QCOMPARE(view->property("icon").toString(), QStringLiteral("assets/app/svg/pdf_icon.svg"));
        QVERIFY(view->property("iconWidth").toReal() > 0);

        // Called on the container's object while the view reads the QML name; the property changes
        // only if both are the same instance and the binding is notified.
        container.get<AppVersion>().showDialogForDetail();
        QCOMPARE(view->property("blocked").toBool(), true);
    }

    void storePageOpensInTheBrowser()
    {
        core::Container container;
        // A copy of the environment: edits to it count only after setEnv.
        Env profile = container.env();
        profile.webBaseUrl = QStringLiteral("https://app.example.test");
        container.setEnv(profile);

        platform::PlatformServices services;
        auto &opener = services.add(std::make_unique<RecordingUrlOpener>());
        container.setPlatform(&services);
        AppVersion version(container);
        QVERIFY(version.openStorePage());
        QCOMPARE(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://app.example.test"))});

        // An address the browser may not open is not handed over.
        profile.webBaseUrl = QStringLiteral("file:///etc/passwd");
        // The same version object is used again, so the address must be read on each call and not
        // kept from construction.
        container.setEnv(profile);
        QVERIFY(!version.openStorePage());
        QCOMPARE(opener.opened.size(), 1);

        // Without a way to open addresses nothing happens.
        core::Container bare;
        platform::PlatformServices none;
        bare.setPlatform(&none);
        QVERIFY(!AppVersion(bare).openStorePage());
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for Q_OBJECT
// to link.
KESTRUM_REGISTER_TEST(TestAppVersion)
#include "tst_app_version.moc"
