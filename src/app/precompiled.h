// Headers of other projects that nearly every unit of the App library
// reads, parsed once for the library: the object, model and QML types, the
// network reply and the coroutine task. Only headers that do not change
// with our own sources belong here.
#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <QImage>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <qqml.h>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
