// The file preview through both layouts' faces, on the real shell: the
// desktop's dialog and the phone's sheet open the same documents through
// FilePreviewLauncher and show what their shared state prepared.

#include "app/splash/splash_provider.h"
#include "harness/fake_clock.h"
#include "harness/office_package.h"
#include "harness/preview_files.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_standard_dirs.h"
#include "pages/agent_answer/chat_file_previews.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "platforms/desktop/widgets/preview/preview_fixtures.h"
#include "standin/object_storage.h"

#include <QFile>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using namespace kestrum::testing;

namespace {

// The app in `device`'s layout, signed in and at its home, where the
// layout's preview opens; a cache folder of its own.
class Shell : public SignedInApp {
public:
    explicit Shell(DeviceType device)
        : SignedInApp({.deviceType = device})
    {
        app().platform().add(std::make_unique<platform::FakeStandardDirs>(m_root.path()));
    }
    bool atHome()
    {
        if (container().deviceType() == DeviceType::Mobile) {
            testing::run(container().get<SplashProvider>().getMe());
            if (!waitFor(QStringLiteral("chatPage")))
                return false;
        } else if (!waitFor(QStringLiteral("sidebarItem_drive"))) {
            return false;
        }
        return QTest::qWaitFor([this] { return app().navigatorSettled(); }, 10000);
    }
    // A field of the shown preview's shared state (invalid without one).
    QVariant shown(const char *name)
    {
        QObject *state = app().find<QObject>(QStringLiteral("filePreviewState"));
        const QVariant model = state ? state->property("state") : QVariant();
        const QMetaObject *meta = model.metaType().metaObject();
        return meta ? meta->property(meta->indexOfProperty(name)).readOnGadget(model.constData()) : QVariant();
    }
    // Waits until the preview shows `body` (and nothing is on its way).
    bool shows(const QString &body)
    {
        return QTest::qWaitFor([&] { return shown("body").toString() == body && !shown("isLoading").toBool(); }, 15000);
    }
    // The layout's "Add to Chat" and its unsupported view.
    QString addToChatButton()
    {
        return container().deviceType() == DeviceType::Mobile ? QStringLiteral("filePreviewSheetAddToChat")
                                                              : QStringLiteral("filePreviewAddToChat");
    }
    QString unsupportedView()
    {
        return container().deviceType() == DeviceType::Mobile ? QStringLiteral("previewUnsupported")
                                                              : QStringLiteral("filePreviewUnsupported");
    }
    // The page the preview wrote for its locked web view, once it shows one.
    QString shownPage()
    {
        QString page;
        QTest::qWaitFor(
            [&] {
                if (shown("body").toString() != QLatin1String("page"))
                    return false;
                QFile file(shown("pageUrl").toUrl().toLocalFile());
                if (file.open(QIODevice::ReadOnly))
                    page = QString::fromUtf8(file.readAll());
                return !page.isEmpty();
            },
            15000);
        return page;
    }

private:
    QTemporaryDir m_root;
};

void addLayouts()
{
    QTest::addColumn<DeviceType>("deviceType");
    QTest::newRow("desktop") << DeviceType::Desktop;
    QTest::newRow("phone") << DeviceType::Mobile;
}

} // namespace

class TestFilePreviewFaces : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneFileThroughEitherLayout_data() { addLayouts(); }
    // A chat's document whose storage address has expired: the service signs
    // a fresh one (the person's token never goes to the storage), the
    // layout's viewer shows it, it opens again from the cache, and its "Add
    // to Chat" closes the preview and hands it to the chat that opened it.
    // A file larger than it is listed is not previewed.
    void oneFileThroughEitherLayout()
    {
        QFETCH(DeviceType, deviceType);
        Shell shell(deviceType);
        standin::Server &standin = shell.standin();
        addPreviewDocument(standin, QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), samplePdf());
        addPreviewDocument(standin, QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), samplePdf(4));
        QVERIFY(shell.atHome());
        const QString key = kPreviewWorkspace + QStringLiteral("/previews/Leave policy.pdf");
        const QString expired = standin.url(standin::ObjectStorage::signedPath(key, standin.storage().now() - 60)).toString();
        auto &chat = shell.container().get<agentview::ChatFilePreviews>();
        bool added = false;
        standin.clearRequests();
        chat.show(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), expired, QString(), [&added] { added = true; });
        QVERIFY(shell.shows(QStringLiteral("pdf")));
        QVERIFY(shell.waitFor(QStringLiteral("filePreviewPdf")));
        QCOMPARE(standin.requests("GET", QStringLiteral("/v1/documents/detail/:id")).size(), 1);
        const auto storage = standin.requests("GET", QStringLiteral("/storage/*key"));
        QCOMPARE(storage.size(), 2);
        for (const auto &sent : storage)
            QVERIFY(!sent.hasHeader("Authorization"));

        // Again: the cached copy, without a request.
        standin.clearRequests();
        chat.show(QStringLiteral("doc-pdf"), QStringLiteral("Leave policy.pdf"), expired, QString(), [&added] { added = true; });
        QVERIFY(shell.shows(QStringLiteral("pdf")));
        QVERIFY(standin.requests("GET", QStringLiteral("/storage/*key")).isEmpty());
        QVERIFY(shell.shown("showAddToChat").toBool());
        QVERIFY(shell.click(shell.addToChatButton()));
        QVERIFY(shell.clock().advanceUntil([&] { return added; }, 32, 15000));
        QTRY_VERIFY(!shell.find(QStringLiteral("filePreviewPdf")));

        // Listed smaller than it is: offered as a file too large to preview.
        shell.container().get<preview::FilePreviewLauncher>().previewKnowledgeItem(
            QStringLiteral("doc-handbook"), QStringLiteral("Handbook.pdf"), QString(), QString(), true, 100);
        QVERIFY(shell.shows(QStringLiteral("unsupported")));
        QVERIFY(shell.shown("tooLarge").toBool());
        QVERIFY(shell.waitFor(shell.unsupportedView()));
    }

    void wordDocumentIsOnePage_data() { addLayouts(); }
    // A Word document is shown as the one page its converter writes: one
    // document shell, not one inside another.
    void wordDocumentIsOnePage()
    {
        QFETCH(DeviceType, deviceType);
        Shell shell(deviceType);
        addPreviewDocument(shell.standin(), QStringLiteral("doc-docx"), QStringLiteral("Report.docx"),
                           officeDataFile(QStringLiteral("report.docx")));
        QVERIFY(shell.atHome());
        shell.container().get<preview::FilePreviewLauncher>().showChatFile(QStringLiteral("doc-docx"),
                                                                           QStringLiteral("Report.docx"));
        const QString page = shell.shownPage();
        QVERIFY(!page.isEmpty());
        QCOMPARE(page.count(QStringLiteral("<!DOCTYPE html>")), 1);
        QCOMPARE(page.count(QStringLiteral("<html")), 1);
        QCOMPARE(page.count(QStringLiteral("</body>")), 1);
    }
};

KESTRUM_REGISTER_TEST(TestFilePreviewFaces)
#include "tst_file_preview_faces.moc"
