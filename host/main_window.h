#pragma once

#include <QQuickWindow>

// The main window. It opens at its minimum size with the window manager's
// frame; the minimum only applies to later resizing.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    static constexpr QSize kMinimumSize{1366, 768};

    MainWindow();
};
