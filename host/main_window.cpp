/*
 * Carries the layout frame's sizes into the window; showing it is left to the caller.
 */
#include "main_window.h"

MainWindow::MainWindow(const kestrum::WindowFrame &frame)
{
    setTitle(QStringLiteral("Kestrum"));
    setFlags(Qt::Window);
    setMinimumSize(frame.minimumSize);
    setGeometry(QRect(QPoint(0, 0), frame.size));
}
