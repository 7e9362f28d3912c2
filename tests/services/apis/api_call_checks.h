#pragma once

// The columns and checks of the per-family API tables (tst_<family>_api.cpp):
// each family lists its methods' rows, these run them against the stand-in
// and read what went out.

#include "harness/api_test_env.h"

#include "models/remote/usage_response/usage_filter_params.h"

#include <QRegularExpression>
#include <QTest>

namespace kestrum::testing {

inline const QByteArray kBearer = "Bearer " + kMinjiToken.toUtf8();
inline const QByteArray kAbsent; // null: the header is not sent

// A usage filter of two models and one user.
inline models::UsageFilterParams twoModelsOneUser()
{
    models::UsageFilterParams filter;
    filter.model = {QStringLiteral("gpt-4o"), QStringLiteral("claude")};
    filter.userId = {kDanielId};
    return filter;
}

// Verb, address and body of a write method. A null body: none is sent at
// all (and no "Content-Type").
inline void verbAndBodyColumns()
{
    QTest::addColumn<ApiCall>("call");
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
}

inline void checkVerbAndBody()
{
    QFETCH(ApiCall, call);
    QFETCH(QByteArray, verb);
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    ApiTestEnv env;
    QCoro::waitFor(call(env.container()));
    const standin::Request sent = env.last();
    QCOMPARE(sent.method, verb);
    QCOMPARE(QString::fromUtf8(sent.rawPath), path);
    if (body.isNull()) {
        QCOMPARE(sent.body, QByteArray());
        QVERIFY(!sent.hasHeader("Content-Type"));
    } else {
        QCOMPARE(sent.body, body);
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
    }
}

// The query of a read method, decoded, in the order sent.
inline void queryColumns()
{
    QTest::addColumn<ApiCall>("call");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("query"); // "key=value" pairs
}

inline void checkQuery()
{
    QFETCH(ApiCall, call);
    QFETCH(QString, path);
    QFETCH(QStringList, query);
    ApiTestEnv env;
    QCoro::waitFor(call(env.container()));
    const standin::Request sent = env.last();
    QCOMPARE(sent.method, QByteArray("GET"));
    QCOMPARE(sent.path, path);
    QStringList pairs;
    for (const auto &[key, value] : sent.query.queryItems(QUrl::FullyDecoded))
        pairs << key + u'=' + value;
    QCOMPARE(pairs, query);
    QCOMPARE(sent.body, QByteArray());
}

// Which of "Authorization", "X-Org-Id" and "User-Agent" a method sends.
inline void headerColumns()
{
    QTest::addColumn<ApiCall>("call");
    QTest::addColumn<QByteArray>("authorization");
    QTest::addColumn<QByteArray>("workspace");
    QTest::addColumn<bool>("userAgent");
}

inline void checkHeaders()
{
    QFETCH(ApiCall, call);
    QFETCH(QByteArray, authorization);
    QFETCH(QByteArray, workspace);
    QFETCH(bool, userAgent);
    ApiTestEnv env;
    QCoro::waitFor(call(env.container()));
    const standin::Request sent = env.last();
    QVERIFY(!sent.method.isEmpty());
    QCOMPARE(sent.hasHeader("Authorization"), !authorization.isNull());
    if (!authorization.isNull())
        QCOMPARE(sent.header("Authorization"), authorization);
    QCOMPARE(sent.hasHeader("X-Org-Id"), !workspace.isNull());
    if (!workspace.isNull())
        QCOMPARE(sent.header("X-Org-Id"), workspace);
    if (userAgent) {
        // Package/version (system; device; build:n) oem/.. model/.. screen/w*h/ratio
        const QString agent = QString::fromUtf8(sent.header("User-Agent"));
        static const QRegularExpression layout(QStringLiteral(
            "^[^/]+/[^ ]+ \\([^;]+; [^;]+; build:[^)]*\\) oem/.+ model/.+ screen/\\d+\\*\\d+/\\d+\\.\\d+$"));
        QVERIFY2(layout.match(agent).hasMatch(), qPrintable(agent));
    }
}

} // namespace kestrum::testing
