#include "quick_items.h"

#include "app/theme/app_fonts.h"
#include "core/container.h"
#include "generated/locale_controller.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace kestrum::testing {

QList<QQuickItem *> itemsNamed(QQuickItem *root, const QString &objectName)
{
    QList<QQuickItem *> found;
    if (!root)
        return found;
    for (QQuickItem *child : root->childItems()) {
        if (child->objectName() == objectName)
            found << child;
        found << itemsNamed(child, objectName);
    }
    return found;
}

void scrollIntoView(QQuickItem *page, QQuickItem *item)
{
    if (!page || !item || !page->isAncestorOf(item))
        return;
    auto *content = page->property("contentItem").value<QQuickItem *>();
    const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
    const qreal last = std::max(0.0, page->property("contentHeight").toReal() - page->height());
    page->setProperty("contentY", std::clamp(top - page->height() / 3, 0.0, last));
}

void prepareScene(core::Container &container, QQmlEngine &engine, QQuickWindow &window)
{
    AppFonts::registerAll();
    engine.addImportPath(QStringLiteral("qrc:/"));
    container.attach(&engine);
    container.get<LocaleController>().attachEngine(&engine);
    window.resize(1366, 768);
    window.setColor(Qt::white);
}

QQuickItem *createScene(QQmlEngine &engine, QQuickWindow &window, const QByteArray &qml, const QString &fileName,
                        const QVariantMap &initial)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/tests/") + fileName));
    auto *root = qobject_cast<QQuickItem *>(component.createWithInitialProperties(initial));
    if (!root) {
        qWarning() << component.errorString();
        return nullptr;
    }
    root->setParentItem(window.contentItem());
    return root;
}

} // namespace kestrum::testing
