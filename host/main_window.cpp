#include "main_window.h"

MainWindow::MainWindow()
{
    setTitle(QStringLiteral("Kestrum"));
    setFlags(Qt::Window);
    const QRect initialFrame(QPoint(0, 0), kMinimumSize);
    setMinimumSize(kMinimumSize);
    setGeometry(initialFrame);
}
