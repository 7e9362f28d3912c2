// A file listed at 65 KB whose download is a 300 MB body (sent without a
// length), previewed by either layout's preview, signed in to the stand-in
// in this process; the body comes from a proxy on a thread of its own, which
// writes as fast as the connection takes bytes. Prints how much it wrote
// before the client stopped reading (what the client took off the socket,
// give or take what waits in the connection), how the preview ended and the
// resident memory at the open and its peak over it.
//
//   ./build/<build>/bin/preview_memory desktop|mobile

#include "resident_memory.h"

#include "app/app_entry.h"
#include "harness/api_test_env.h"
#include "harness/flood_proxy.h"
#include "os/fake_standard_dirs.h"
#include "os/preference_store.h"
#include "pages/file_preview/file_preview_sheet_state.h"
#include "platforms/desktop/widgets/preview/file_preview_dialog_state.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace kestrum;
using preview::FilePreviewDialogState;
using preview::FilePreviewSheetState;

namespace {

constexpr qint64 kListedBytes = 65 * 1024;
constexpr qint64 kBodyBytes = 300LL * 1000 * 1000;

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    prepareProcess();
    QGuiApplication application(argc, argv);
    const bool desktop = !application.arguments().contains(QStringLiteral("mobile"));
    QTemporaryDir root;
    testing::ApiTestEnv env;
    env.platform().add(std::make_unique<platform::FakeStandardDirs>(root.path()));
    env.platform().add(std::make_unique<platform::PreferenceStore>(root.path() + QStringLiteral("/prefs.ini")));
    testing::FloodProxy storage(env.standin().baseUrl(), {.floodPath = QStringLiteral("/files/"),
                                                          .contentType = "application/pdf",
                                                          .piece = QByteArray(64 * 1024, '%'),
                                                          .bodyBytes = kBodyBytes});
    const QString address = storage.url(QStringLiteral("/files/report.pdf")).toString();

    std::unique_ptr<FilePreviewDialogState> dialog;
    std::unique_ptr<FilePreviewSheetState> sheet;
    const long baselineKb = bench::residentKb();
    resetPeak();
    QElapsedTimer clock;
    clock.start();
    const QVariantMap request{{QStringLiteral("fileName"), QStringLiteral("report.pdf")},
                              {QStringLiteral("fileUrl"), address},
                              {QStringLiteral("fileSize"), kListedBytes}};
    if (desktop) {
        dialog = std::make_unique<FilePreviewDialogState>(env.container());
        dialog->open(request);
    } else {
        sheet = std::make_unique<FilePreviewSheetState>(env.container());
        sheet->open(request);
    }
    const auto settled = [&] {
        return desktop ? !dialog->state().isLoading : sheet->state().body != QLatin1String("loading");
    };
    const auto reading = [&] { return storage.floods() == 0 || storage.floodsRunning() > 0; };
    if (!QTest::qWaitFor([&] { return settled() && !reading(); }, 120000)) {
        std::fprintf(stderr, "the preview did not end in two minutes\n");
        return 1;
    }
    const qint64 ms = clock.elapsed();
    const qint64 written = storage.floodedBytes();
    const QString shown = desktop ? dialog->state().body + QStringLiteral(" (") + dialog->unsupportedTitle() + u')'
                                  : sheet->state().body;
    std::printf("%s: a 300 MB body for a file listed at 65 KB: the storage wrote %.1f MB before the client stopped "
                "reading; the preview shows %s after %lld ms; resident %.1f MB at the open, peak %.1f MB (+%.1f MB)\n",
                desktop ? "desktop" : "phone", written / 1e6, qPrintable(shown), ms, baselineKb / 1024.0,
                bench::peakResidentKb() / 1024.0, (bench::peakResidentKb() - baselineKb) / 1024.0);
    return 0;
}
