#pragma once

// One layout of the app for a drawing benchmark, signed in to the stand-in
// as Minji in her own workspace: its container, its engine and its window
// at the layout's frame.

#include "app/state/auth_session.h"
#include "app/storage/cache_auth.h"
#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"
#include "harness/standin_fixture.h"
#include "offscreen_app.h"
#include "os/platform_services.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariantMap>

#include <memory>

namespace kestrum::bench {

// The fonts and the platform's secret store, made before any layout.
struct BenchPlatform {
    platform::PlatformServices services;
    BenchPlatform()
    {
        AppFonts::registerAll();
        services.add(std::make_unique<testing::MemorySecretStore>());
    }
};

struct SignedInFace {
    core::Container container;
    QQmlEngine engine;
    QQuickWindow window;

    SignedInFace(testing::StandinFixture &standin, platform::PlatformServices &platform, DeviceType type, QSize size)
    {
        container.setPlatform(&platform);
        container.setDeviceType(type);
        container.setEnv(standin.env(container.env()));
        AuthSession::bindTo(container);
        container.get<CacheAuth>().saveAuth(testing::signInRecord(QStringLiteral("standin-access-minji")));
        container.get<CacheAuth>().saveOriginalWorkspace(testing::workspaceRecord(QStringLiteral("org_01HX40A1KL")), false);
        engine.addImportPath(QStringLiteral("qrc:/"));
        container.attach(&engine);
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning() << "the window was not shown";
    }

    // `qml` made with `properties`, in the window; null when it did not load.
    QQuickItem *make(const QByteArray &qml, const QVariantMap &properties = {})
    {
        QQuickItem *view = makeView(engine, qml, QStringLiteral("qrc:/bench/View.qml"), properties);
        if (!view)
            return nullptr;
        view->setParentItem(window.contentItem());
        return view;
    }
};

} // namespace kestrum::bench
