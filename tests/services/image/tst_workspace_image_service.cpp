/*
 * Checks that a picture picked from the gallery or taken with the camera ends up as a reduced
 * private copy, and that the copies disappear when they should. A fixture puts fake platform
 * services over a temporary folder, and the container builds the image service on top of them. The
 * tests place pictures in the fakes, wait for the service's task and then read the stored file
 * back from disk. A cancelled, failed or unreadable pick must give an empty result.
 */
#include "harness/wait_for_task.h"
#include "core/container.h"
#include "harness/test_registry.h"
#include "services/file_mode.h"
#include "os/camera.h"
#include "os/fake_camera.h"
#include "os/fake_image_picker.h"
#include "os/fake_standard_dirs.h"
#include "os/platform_services.h"
#include "services/image/workspace_image_service.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>


using namespace kestrum;
using kestrum::testing::waitForTask;

namespace {

// The transparent fill has alpha 90, which the lossless test reads back; the opaque one has no
// alpha channel at all.
QImage picture(QSize size, bool transparent)
{
    QImage image(size, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    image.fill(transparent ? QColor(20, 120, 220, 90) : QColor(200, 60, 40));
    return image;
}

// Members are destroyed in reverse order, which matters here: the container goes before the
// services it points to, and the temporary folder goes last.
struct Fixture {
    QTemporaryDir root;
    platform::PlatformServices services;
    core::Container container;
    // Both pointers are borrowed: the picker belongs to services and the image service to the
    // container.
    platform::FakeImagePicker *picker = nullptr;
    WorkspaceImageService *images = nullptr;

    Fixture()
    {
        services.add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        services.add(std::make_unique<platform::Camera>());
        picker = &services.add(std::make_unique<platform::FakeImagePicker>());
        // The platform must be set before the service is requested, because making the service
        // already clears the folder of old copies.
        container.setPlatform(&services);
        images = &container.get<WorkspaceImageService>();
    }

    // Writes a source picture into the temporary folder. A failure ends the run with qFatal, since
    // QVERIFY returns without a value and can't be used in a function that returns one.
    QString save(const QImage &image, const QString &name, const char *format)
    {
        const QString path = root.filePath(name);
        if (!image.save(path, format))
            qFatal("test picture not written");
        return path;
    }
};

} // namespace

class TestWorkspaceImageService : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boundedSize_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("expected");
        // The longer side sets the scale: 512 / 2000 = 0.256, and 1000 * 0.256 = 256.
        QTest::newRow("wide") << QSize(2000, 1000) << QSize(512, 256);
        QTest::newRow("tall") << QSize(1000, 2000) << QSize(256, 512);
        // Pictures already within the limit are never enlarged.
        QTest::newRow("fits") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("exactly 512") << QSize(512, 512) << QSize(512, 512);
        // 100 * 512 / 513 is about 99.8, so the result is rounded and not cut down to 99.
        QTest::newRow("one pixel over") << QSize(513, 100) << QSize(512, 100);
        // 1 * 512 / 10000 is about 0.05 and would round to nothing; a side is kept at one pixel or
        // more.
        QTest::newRow("sliver keeps a pixel") << QSize(10000, 1) << QSize(512, 1);
        QTest::newRow("tall sliver") << QSize(3, 9000) << QSize(1, 512);
        QTest::newRow("square photo") << QSize(4032, 4032) << QSize(512, 512);
    }
    void boundedSize()
    {
        QFETCH(QSize, size);
        QFETCH(QSize, expected);
        QCOMPARE(WorkspaceImageService::boundedSize(size), expected);
    }

    void copiesAreClearedAtSignOutAndAtTheNextRun()
    {
        Fixture f;
        const auto first = f.images->store(picture(QSize(64, 64), false));
        QVERIFY(first);
        QVERIFY(first->exists());

        // A workspace switch keeps them; signing out deletes them.
        f.container.resetScope(core::Scope::Workspace);
        QVERIFY(QFile::exists(first->filePath()));
        f.container.resetScope(core::Scope::User);
        QVERIFY(!QFile::exists(first->filePath()));
        // The folder is made again for the next copy.
        const auto second = f.images->store(picture(QSize(64, 64), true));
        QVERIFY(second && second->exists());

        // A copy left behind by an earlier run goes when the service is made.
        core::Container nextRun;
        // The second container shares the first one's services and therefore its folder, so it
        // finds the copy as a later run would.
        nextRun.setPlatform(&f.services);
        // The result is dropped on purpose: making the service is what clears the folder.
        nextRun.get<WorkspaceImageService>();
        QVERIFY(!QFile::exists(second->filePath()));
    }

    void galleryPhotoIsReducedIntoAPrivateCopy()
    {
        Fixture f;
        const QString original = f.save(picture(QSize(2000, 1500), false), QStringLiteral("photo.jpg"), "JPG");
        // Read before the pick, to prove at the end that the person's own file was not altered.
        const QByteArray originalBytes = [&] {
            QFile file(original);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        f.picker->setPickedPaths({original});

        const auto file = waitForTask(f.images->pickFromGallery());
        QVERIFY(file);
        QCOMPARE(f.picker->requests.size(), 1);
        // The limits are passed to the picker as well, while the stored file's size is checked
        // separately below.
        QCOMPARE(f.picker->requests[0].maxWidth, std::optional<int>(512));
        QCOMPARE(f.picker->requests[0].maxHeight, std::optional<int>(512));
        QCOMPARE(f.picker->requests[0].imageQuality, std::optional<int>(60));

        QImageReader reader(file->filePath());
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        // 1500 * 512 / 2000 = 384.
        QCOMPARE(reader.size(), QSize(512, 384));
        QCOMPARE(file->absolutePath(), f.images->imageFolder());
        // Only the owner may read or write the copy, and only the owner may enter its folder.
        QCOMPARE(testing::fileMode(file->filePath()), 0600);
        QCOMPARE(testing::fileMode(f.images->imageFolder()), 0700);
        QFile unchanged(original);
        QVERIFY(unchanged.open(QIODevice::ReadOnly));
        QCOMPARE(unchanged.readAll(), originalBytes);
    }

    void transparentLogoStaysLossless()
    {
        Fixture f;
        f.picker->setPickedPaths({f.save(picture(QSize(600, 1200), true), QStringLiteral("logo.png"), "PNG")});
        const auto file = waitForTask(f.images->pickFromGallery());
        QVERIFY(file);
        const QImage stored(file->filePath());
        QCOMPARE(stored.size(), QSize(256, 512));
        QVERIFY(stored.hasAlphaChannel());
        // The source is one even colour, so scaling leaves its alpha at 90. JPEG has no alpha
        // channel and would fail here.
        QCOMPARE(qAlpha(stored.pixel(10, 10)), 90);
    }

    void nothingPickedGivesNothing_data()
    {
        QTest::addColumn<QString>("situation");
        // This case has no branch in the test: a fake picker that was given no paths stands for a
        // cancelled pick.
        QTest::newRow("cancelled") << "cancelled";
        QTest::newRow("picker failed") << "failed";
        QTest::newRow("not a picture") << "unreadable";
    }
    void nothingPickedGivesNothing()
    {
        QFETCH(QString, situation);
        Fixture f;
        if (situation == QLatin1String("failed")) {
            f.picker->failure = QStringLiteral("the portal is gone");
        } else if (situation == QLatin1String("unreadable")) {
            // The name promises a JPEG but the bytes are none, so the pick has to fail on the
            // content.
            const QString path = f.root.filePath(QStringLiteral("fake.jpg"));
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
            file.close();
            f.picker->setPickedPaths({path});
        }
        QVERIFY(!waitForTask(f.images->pickFromGallery()));
    }

    void cameraPhotoIsReducedAndMissingCameraGivesNothing()
    {
        Fixture f;
        QVERIFY2(!waitForTask(f.images->captureWithCamera()), "no camera on this machine");

        // The service already exists when this camera is added, so the capture only works if it
        // reaches the camera registered at that moment.
        auto &camera = f.services.add(std::make_unique<platform::FakeCamera>());
        QVERIFY(!waitForTask(f.images->captureWithCamera())); // cancelled
        camera.picture = picture(QSize(1024, 2048), false);
        const auto file = waitForTask(f.images->captureWithCamera());
        QVERIFY(file);
        QCOMPARE(QImageReader(file->filePath()).size(), QSize(256, 512));
        // The cancelled capture counts as well; the very first attempt ran before this fake was
        // there.
        QCOMPARE(camera.captures, 2);
    }
};

KESTRUM_REGISTER_TEST(TestWorkspaceImageService)
#include "tst_workspace_image_service.moc"
