#pragma once

// The credit-usage overview of a period as the handheld usage screens read
// it. This family never holds "no value": what the service leaves out, or
// sends as a number in text form that does not parse, reads as 0 or as the
// empty text, so the overview always shows figures.

#include "core/json_record_fwd.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

struct ComparisonWithPreviousPeriod {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double creditsChange MEMBER creditsChange)
    Q_PROPERTY(qint64 transactionsChange MEMBER transactionsChange)
    Q_PROPERTY(double percentageChange MEMBER percentageChange)

public:
    double creditsChange = 0;
    qint64 transactionsChange = 0;
    double percentageChange = 0; // per cent
    KESTRUM_JSON_RECORD(ComparisonWithPreviousPeriod)
};

struct TopActivity {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(double credits MEMBER credits)

public:
    QString type;
    double credits = 0;
    KESTRUM_JSON_RECORD(TopActivity)
};

struct TopModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(double credits MEMBER credits)

public:
    QString name;
    double credits = 0;
    KESTRUM_JSON_RECORD(TopModel)
};

struct TopUser {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString email READ emailText)
    Q_PROPERTY(double credits MEMBER credits)

public:
    QString userId;
    QString userName;
    std::optional<QString> email;
    double credits = 0;
    KESTRUM_JSON_RECORD(TopUser)

    QString emailText() const { return email.value_or(QString()); }
};

struct BillingStatsResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(double totalCreditsUsed MEMBER totalCreditsUsed)
    Q_PROPERTY(qint64 totalTransactions MEMBER totalTransactions)
    Q_PROPERTY(qint64 totalInputTokens MEMBER totalInputTokens)
    Q_PROPERTY(qint64 totalOutputTokens MEMBER totalOutputTokens)
    Q_PROPERTY(double avgCreditsPerTransaction MEMBER avgCreditsPerTransaction)
    Q_PROPERTY(kestrum::models::ComparisonWithPreviousPeriod comparisonWithPreviousPeriod MEMBER comparisonWithPreviousPeriod)
    Q_PROPERTY(kestrum::models::TopActivity topActivity MEMBER topActivity)
    Q_PROPERTY(kestrum::models::TopModel topModel MEMBER topModel)
    Q_PROPERTY(kestrum::models::TopUser topUser MEMBER topUser)

public:
    double totalCreditsUsed = 0;
    qint64 totalTransactions = 0;
    qint64 totalInputTokens = 0;
    qint64 totalOutputTokens = 0;
    double avgCreditsPerTransaction = 0;
    ComparisonWithPreviousPeriod comparisonWithPreviousPeriod;
    TopActivity topActivity;
    TopModel topModel;
    TopUser topUser;
    KESTRUM_JSON_RECORD(BillingStatsResponse)
};

// The answer of the overview query: the record is read from the answer's
// "data" object; when "data" is absent or no object, from an empty object, so
// every figure is 0. Takes the body text or the already parsed answer (whose
// top level must be an object). A key of the wrong kind, such as a
// "totalTransactions" of 12.0 or "12", fails with DecodeError.
BillingStatsResponse billingStatsResponseFromJson(const QByteArray &body);
BillingStatsResponse billingStatsResponseFromJson(const QString &body);
BillingStatsResponse billingStatsResponseFromJson(const json::Value &answer);

} // namespace kestrum::models
