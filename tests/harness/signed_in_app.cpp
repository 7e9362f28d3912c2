#include "harness/signed_in_app.h"

#include "app/routes/app_route.h"
#include "app/storage/cache_auth.h"
#include "harness/memory_secret_store.h"
#include "harness/sign_in_fixtures.h"

#include <QQuickItem>
#include <QtGlobal>

namespace kestrum::testing {

SignedInApp::SignedInApp()
    : m_scope(m_standin, m_app.container())
{
    m_app.platform().add(std::make_unique<MemorySecretStore>());
    m_app.start();
    CacheAuth &auth = m_app.container().get<CacheAuth>();
    auth.saveAuth(signInRecord(QStringLiteral("standin-access-minji"), QStringLiteral("minji.kim@kestrum-labs.example")));
    auth.saveOriginalWorkspace(workspaceRecord(QStringLiteral("org_01HX40A1KL"), QStringLiteral("Kestrum Labs")), false);
    m_app.container().get<AppRoute>().navigateWithFade(AppRoute::kHome);
}

QPoint centreOf(QQuickItem *item)
{
    if (!item) {
        qWarning("the item to point at is missing");
        return QPoint(-1, -1);
    }
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace kestrum::testing
