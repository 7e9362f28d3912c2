#pragma once

#include "app/controls_style.h"
#include "app/device_type_detector.h"
#include "core/container.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QProcessEnvironment>
#include <QSettings>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace QCoro {
template <typename T>
class Task;
}

namespace kestrum {

namespace platform {
class PlatformServices;
}

// The running application: the root state container, the QML engine and
// the root view inside the host's window. `start()` is the start-up
// sequence; each step is awaited before the next and recorded in `steps()`.
class Application : public QObject {
    Q_OBJECT
public:
    struct Options {
        // The root view, which the program's start module holds
        // (start/start_module.h): the App library's own module comes after
        // its first frame.
        QUrl rootView;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // What kind of machine this is, asked when the environment does not
        // choose the layout (tests answer for the machine).
        DeviceTypeDetector::ChassisReader chassis = DeviceTypeDetector::systemChassis();
        // Tests leave the container's profile alone (they set their own).
        bool installProductionProfile = true;
    };

    Application(QQuickWindow &window, platform::PlatformServices &platform, Options options);
    ~Application() override;

    QCoro::Task<void> start();
    // Quitting: waits, at most `limit`, for the secret-store work still
    // running (a sign-out's delete); false when it had to be left.
    bool finishPendingWork(std::chrono::milliseconds limit = kQuitWait);
    static constexpr std::chrono::milliseconds kQuitWait{3000};

    core::Container &container() { return *m_container; }
    QQmlEngine *engine() const { return m_engine.get(); }
    QQuickItem *rootItem() const { return m_rootItem; }
    QSettings *preferences() const { return m_preferences.get(); }
    const QStringList &steps() const { return m_steps; }
    // Orientations allowed by the device type (portrait only on handhelds).
    Qt::ScreenOrientations allowedOrientations() const { return m_orientations; }
    bool isStarted() const { return m_started; }

private Q_SLOTS:
    void handBackControlsStyle();

private:
    void record(QLatin1StringView step);
    void installProfile();
    void loadTimeZones();
    void initAnalytics();
    void setOrientations();
    void openPreferences();
    QCoro::Task<void> loadSignIn();
    void applyAnalyticsConsent();
    void runRootView();
    void deferFontsPastTheSplash();

    QQuickWindow &m_window;
    platform::PlatformServices &m_platform;
    Options m_options;
    // Before the engine: it is read when the navigator imports the controls.
    ControlsStyle m_controlsStyle{"Basic"};
    std::unique_ptr<core::Container> m_container;
    std::unique_ptr<QQmlEngine> m_engine;
    QPointer<QQuickItem> m_rootItem;
    std::unique_ptr<QSettings> m_preferences;
    QStringList m_steps;
    Qt::ScreenOrientations m_orientations;
    bool m_started = false;
    bool m_splashOnScreen = false;
};

} // namespace kestrum
