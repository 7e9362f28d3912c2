// Headers of other projects that nearly every test unit reads, parsed once
// for all the test programs (precompiled with the harness, reused by each
// test target): Qt Test, the network and picture types the stand-in and the
// screens use, QML, the coroutine task and the JSON library. Only headers
// that do not change with our own sources belong here.
#pragma once

#include <QAbstractItemModelTester>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>
