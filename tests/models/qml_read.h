#pragma once

// Reads an expression over a record the way a view does: the record is handed
// to QML as a property value named `record`, and the expression is bound.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QScopedPointer>
#include <QVariant>

namespace kestrum::testing {

inline QVariant qmlRead(const QVariant &record, const QString &expression)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQml\nQtObject { property var record; property var result: %1 }")
                          .arg(expression)
                          .toUtf8(),
                      QUrl());
    QScopedPointer<QObject> object(component.createWithInitialProperties({{QStringLiteral("record"), record}}));
    if (!object)
        return QVariant(component.errorString());
    return object->property("result");
}

} // namespace kestrum::testing
