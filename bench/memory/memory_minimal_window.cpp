// The yardstick of the memory probe: a minimal Qt Quick window (one
// rectangle with a line of text), shown for a few seconds; prints its
// resident memory.

#include "resident_memory.h"

#include <QGuiApplication>
#include <QQuickView>
#include <QTimer>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    QQuickView view;
    view.resize(1366, 768);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setSource(QUrl(QStringLiteral("data:text/plain,import QtQuick\nRectangle { color: \"white\"; "
                                       "Text { anchors.centerIn: parent; text: \"Minimal\" } }")));
    view.show();
    QTimer::singleShot(3000, &application, [] {
        std::printf("minimal_window_rss_kb=%ld minimal_window_pss_kb=%ld\n", kestrum::bench::residentKb(),
                    kestrum::bench::proportionalKb());
        if (qEnvironmentVariableIsSet("KESTRUM_MEMORY_DETAILS"))
            kestrum::bench::printLargestMappings(15);
        QGuiApplication::quit();
    });
    return QGuiApplication::exec();
}
