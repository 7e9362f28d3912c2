// A preview stops reading a file once it passes the size the file is listed
// with, in either layout, however fast the storage sends: the body comes
// from a proxy on a thread of its own, which writes as fast as the
// connection takes bytes, so what it wrote is what the client took off the
// connection (and what waits in the system's buffers).

#include "harness/api_test_env.h"
#include "harness/flood_proxy.h"
#include "harness/test_registry.h"
#include "os/fake_standard_dirs.h"
#include "os/preference_store.h"
#include "pages/file_preview/file_preview_sheet_state.h"
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"
#include "services/file_preview/file_preview_cache.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace kestrum;
using preview::FilePreviewDialogState;
using preview::FilePreviewSheetState;

namespace {

constexpr qint64 kListedBytes = 65 * 1024;
constexpr qint64 kBodyBytes = 300LL * 1000 * 1000;
// What may be off the connection once the preview has given up: the listed
// size, a piece read ahead, and what the system's buffers hold on the way.
constexpr qint64 kMostRead = 8LL * 1024 * 1024;

} // namespace

class TestPreviewSizeLimit : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void largerThanListedStopsReading_data()
    {
        QTest::addColumn<bool>("desktop");
        QTest::newRow("desktop") << true;
        QTest::newRow("phone") << false;
    }
    void largerThanListedStopsReading()
    {
        QFETCH(bool, desktop);
        QTemporaryDir root;
        testing::ApiTestEnv env;
        env.platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
        env.platform().add(std::make_unique<platform::PreferenceStore>(root.path() + QStringLiteral("/prefs.ini")));
        testing::FloodProxy storage(env.standin().baseUrl(), {.floodPath = QStringLiteral("/files/"),
                                                              .contentType = "application/pdf",
                                                              .piece = QByteArray(64 * 1024, '%'),
                                                              .bodyBytes = kBodyBytes});
        const QString address = storage.url(QStringLiteral("/files/report.pdf")).toString();
        const QVariantMap request{{QStringLiteral("fileName"), QStringLiteral("report.pdf")},
                                  {QStringLiteral("fileUrl"), address},
                                  {QStringLiteral("fileSize"), kListedBytes}};
        FilePreviewDialogState dialog(env.container());
        FilePreviewSheetState sheet(env.container());
        if (desktop)
            dialog.open(request);
        else
            sheet.open(request);
        const auto body = [&] { return desktop ? dialog.state().body : sheet.state().body; };
        QTRY_VERIFY_WITH_TIMEOUT(desktop ? !dialog.state().isLoading : body() != QLatin1String("loading"), 30000);
        QCOMPARE(body(), QStringLiteral("unsupported"));
        if (desktop)
            QCOMPARE(dialog.unsupportedTitle(), QStringLiteral("File Too Large to Preview"));
        QTRY_COMPARE(storage.floodsRunning(), 0);
        QVERIFY2(storage.floodedBytes() < kMostRead, qPrintable(QString::number(storage.floodedBytes())));
        // Nothing of it is kept.
        const QDir cache(env.container().get<FilePreviewCache>().cacheFolder());
        QVERIFY(cache.entryList({QStringLiteral("*report.pdf*")}, QDir::Files).isEmpty());
    }
};

KESTRUM_REGISTER_TEST(TestPreviewSizeLimit)
#include "tst_preview_size_limit.moc"
