// Headers of other projects that nearly every benchmark reads, parsed once
// for all of them (precompiled with the start-up benchmark, reused by the
// others): Google Benchmark, Qt Test, the Quick window and QML, the
// coroutine task and the JSON library. Only headers that do not change with
// our own sources belong here.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <QCoro/QCoroTask>

#include <nlohmann/json.hpp>
