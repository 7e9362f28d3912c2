#pragma once

#include "app/window_frame.h"

#include <QQuickWindow>

// The main window. It opens at the size of its layout's frame with the
// window manager's frame; the minimum only applies to later resizing.
class MainWindow : public QQuickWindow {
    Q_OBJECT
public:
    explicit MainWindow(const kestrum::WindowFrame &frame);
};
