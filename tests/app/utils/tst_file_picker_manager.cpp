/*
 * Runs the file picker manager against fake file and image pickers, and checks both the result it
 * gives and the request that reached the picker. The fixture puts the fakes into the platform
 * services, and a test sets their picks or failure before it starts a pick and waits for it. An
 * empty optional means that nothing usable was picked. Failures differ by source: file and folder
 * dialogs pass theirs on as an exception, while the gallery turns them into an empty result.
 */
#include "app/utils/file_picker_manager.h"
#include "core/container.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_file_picker.h"
#include "os/fake_image_picker.h"
#include "os/platform_services.h"

#include <QCoro/QCoroTask>
#include <QTest>

using namespace kestrum;

namespace {

// An exception thrown inside the coroutine comes out of this wait, which the failure tests rely
// on.
template <class T>
T waitPicked(QCoro::Task<T> task)
{
    return testing::waitForTask(std::move(task));
}

// Keeps the order of the list, so comparing the result also checks the order of the files.
QStringList paths(const QList<QFileInfo> &files)
{
    QStringList result;
    for (const QFileInfo &file : files)
        result << file.filePath();
    return result;
}

// Owns the container and the services; the three pointers only refer to objects living in those,
// and must not be used after the fixture is gone.
struct Fixture {
    core::Container container;
    platform::PlatformServices services;
    platform::FakeFilePicker *files = nullptr;
    platform::FakeImagePicker *images = nullptr;
    FilePickerManager *manager = nullptr;

    Fixture()
    {
        // The host's unavailable bases first, the doubles over them.
        services.add(std::make_unique<platform::FilePicker>());
        services.add(std::make_unique<platform::ImagePicker>());
        // The returned reference is to the stored fake, which lets a test set its picks and read
        // its requests later.
        files = &services.add(std::make_unique<platform::FakeFilePicker>());
        images = &services.add(std::make_unique<platform::FakeImagePicker>());
        container.setPlatform(&services);
        // Fetched last, when the container already has its platform with the fakes in it.
        manager = &container.get<FilePickerManager>();
    }
};

} // namespace

class TestFilePickerManager : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void multipleFilesKeepTheDialogsOrder()
    {
        Fixture f;
        // Neither sorted by name nor in one letter case, so any reordering or change of the paths
        // would show.
        f.files->setPickedPaths({QStringLiteral("/data/b.pdf"), QStringLiteral("/data/a.PNG")});
        const auto picked = waitPicked(f.manager->pickMultipleFiles({QStringLiteral("pdf"), QStringLiteral("png")}));
        QVERIFY(picked);
        QCOMPARE(paths(*picked), (QStringList{QStringLiteral("/data/b.pdf"), QStringLiteral("/data/a.PNG")}));
        QCOMPARE(f.files->fileRequests.size(), 1);
        QVERIFY(f.files->fileRequests[0].multiple);
        // The caller's extensions reach the dialog unchanged and in the same order.
        QCOMPARE(f.files->fileRequests[0].extensions, (QStringList{QStringLiteral("pdf"), QStringLiteral("png")}));
    }

    void cancelledDialogsGiveNothing()
    {
        Fixture f;
        // No picks were set on the fakes, which stands for a dialog closed without a choice.
        QVERIFY(!waitPicked(f.manager->pickMultipleFiles({QStringLiteral("pdf")})));
        QVERIFY(!waitPicked(f.manager->pickSingleFile()));
        QVERIFY(!waitPicked(f.manager->pickDirectory()));
        QVERIFY(!waitPicked(f.manager->pickFromGallery()));
    }

    void onlyLocalFilesAreReturned()
    {
        Fixture f;
        // One remote and one local address: the remote one is dropped and the rest is kept, so a
        // mixed choice does not fail as a whole.
        f.files->pickedFiles = {QUrl(QStringLiteral("https://example.test/remote.pdf")),
                                QUrl::fromLocalFile(QStringLiteral("/data/local.pdf"))};
        const auto picked = waitPicked(f.manager->pickMultipleFiles({QStringLiteral("pdf")}));
        QVERIFY(picked);
        QCOMPARE(paths(*picked), QStringList{QStringLiteral("/data/local.pdf")});

        // With the only choice dropped, the result is empty and not a file without a usable path.
        f.files->pickedFiles = {QUrl(QStringLiteral("https://example.test/remote.pdf"))};
        QVERIFY(!waitPicked(f.manager->pickSingleFile()));
    }

    void singleFileOffersTheTemplateKinds()
    {
        Fixture f;
        f.files->setPickedPaths({QStringLiteral("/data/template.docx")});
        // The caller passes no extensions here, so the list checked below is the manager's own.
        const auto picked = waitPicked(f.manager->pickSingleFile());
        QVERIFY(picked);
        QCOMPARE(picked->fileName(), QStringLiteral("template.docx"));
        const platform::OpenFilesRequest &request = f.files->fileRequests.last();
        QVERIFY(!request.multiple);
        QCOMPARE(request.extensions.size(), 28);
        QCOMPARE(request.extensions.first(), QStringLiteral("jpg"));
        QCOMPARE(request.extensions.last(), QStringLiteral("m4a"));
        // The list holds svg twice and both entries count towards the 28. Repeats are harmless,
        // since the dialog patterns drop them, as the last test shows.
        QCOMPARE(request.extensions.count(QStringLiteral("svg")), 2);
    }

    void directoryGivesItsPath()
    {
        Fixture f;
        // The folder is picked as a URL but given back as a plain local path.
        f.files->pickedFolder = QUrl::fromLocalFile(QStringLiteral("/data/reports"));
        QCOMPARE(waitPicked(f.manager->pickDirectory()), std::optional<QString>(QStringLiteral("/data/reports")));
        QCOMPARE(f.files->folderRequests, 1);
    }

    void galleryPassesLimitsAndSwallowsFailures()
    {
        Fixture f;
        f.images->setPickedPaths({QStringLiteral("/pics/1.jpg"), QStringLiteral("/pics/2.heic")});
        // The first and third values must arrive as the width limit and the image quality of the
        // request.
        const auto picked = waitPicked(f.manager->pickFromGallery({1024, 768, 80}));
        QVERIFY(picked);
        QCOMPARE(paths(*picked), (QStringList{QStringLiteral("/pics/1.jpg"), QStringLiteral("/pics/2.heic")}));
        QCOMPARE(f.images->requests.last().maxWidth, std::optional<int>(1024));
        QCOMPARE(f.images->requests.last().imageQuality, std::optional<int>(80));

        // The failure must not throw here; the caller cannot tell it from a cancelled pick.
        f.images->failure = QStringLiteral("permission denied");
        QVERIFY(!waitPicked(f.manager->pickFromGallery()));
    }

    void fileDialogFailuresReachTheCaller()
    {
        Fixture f;
        f.files->failure = QStringLiteral("portal gone");
        // An empty extension list is accepted, so the exception comes from the picker's failure.
        QVERIFY_THROWS_EXCEPTION(platform::FileDialogError, waitPicked(f.manager->pickMultipleFiles({})));
        QVERIFY_THROWS_EXCEPTION(platform::FileDialogError, waitPicked(f.manager->pickDirectory()));
    }

    void unavailablePickers()
    {
        core::Container container;
        platform::PlatformServices services;
        // Just the base pickers, without the fakes of the fixture, as on a host that offers no
        // dialogs.
        services.add(std::make_unique<platform::FilePicker>());
        services.add(std::make_unique<platform::ImagePicker>());
        container.setPlatform(&services);
        auto &manager = container.get<FilePickerManager>();
        QVERIFY(!services.find<platform::FilePicker>()->isAvailable());
        QVERIFY_THROWS_EXCEPTION(platform::FileDialogError, waitPicked(manager.pickSingleFile()));
        // The gallery reports its failure as nothing picked.
        QVERIFY(!waitPicked(manager.pickFromGallery()));

        core::Container empty;
        // Here no picker is registered at all, and the caller must see the same exception as for
        // an unavailable one.
        platform::PlatformServices none;
        empty.setPlatform(&none);
        QVERIFY_THROWS_EXCEPTION(platform::FileDialogError, waitPicked(empty.get<FilePickerManager>().pickDirectory()));
    }

    void dialogPatternsIgnoreCase()
    {
        // Each extension gives a lower-case and an upper-case pattern. A leading dot is removed,
        // the empty entry is skipped and the second svg is dropped, so six entries become four
        // kinds and eight patterns; ".Md" gives *.md and *.MD.
        QCOMPARE(platform::FilePicker::namePatterns({QStringLiteral("pdf"), QStringLiteral(".Md"), QStringLiteral("svg"),
                                                     QStringLiteral("svg"), QStringLiteral(""), QStringLiteral("7z")}),
                 (QStringList{QStringLiteral("*.pdf"), QStringLiteral("*.PDF"), QStringLiteral("*.md"),
                              QStringLiteral("*.MD"), QStringLiteral("*.svg"), QStringLiteral("*.SVG"),
                              QStringLiteral("*.7z"), QStringLiteral("*.7Z")}));
        // "pdf" and "PDF" are one kind, so the label names it once, in capitals, before the
        // patterns.
        QCOMPARE(platform::FilePicker::nameFilter({QStringLiteral("pdf"), QStringLiteral("PDF"), QStringLiteral("md")}),
                 QStringLiteral("PDF, MD (*.pdf *.PDF *.md *.MD)"));
        // No extensions means no filter text at all, not a label with empty brackets.
        QCOMPARE(platform::FilePicker::nameFilter({}), QString());
    }
};

KESTRUM_REGISTER_TEST(TestFilePickerManager)
#include "tst_file_picker_manager.moc"
