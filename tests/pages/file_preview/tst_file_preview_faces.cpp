// The file preview through both layouts' faces, on the real shell: the
// desktop's dialog and the phone's sheet open the same documents through
// FilePreviewLauncher and show what their shared state prepared.

#include "app/splash/splash_provider.h"
#include "harness/office_package.h"
#include "harness/signed_in_app.h"
#include "harness/test_registry.h"
#include "harness/wait_for_task.h"
#include "os/fake_standard_dirs.h"
#include "pages/file_preview/file_preview_launcher.h"
#include "platforms/desktop/widgets/preview/preview_fixtures.h"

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
    // The page the preview wrote for its locked web view, once it shows one.
    QString shownPage()
    {
        QString page;
        QTest::qWaitFor(
            [&] {
                QObject *state = app().find<QObject>(QStringLiteral("filePreviewState"));
                const QVariant model = state ? state->property("state") : QVariant();
                const QMetaObject *meta = model.metaType().metaObject();
                if (!meta)
                    return false;
                const auto field = [&](const char *name) {
                    return meta->property(meta->indexOfProperty(name)).readOnGadget(model.constData());
                };
                if (field("body").toString() != QLatin1String("page"))
                    return false;
                QFile file(field("pageUrl").toUrl().toLocalFile());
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
