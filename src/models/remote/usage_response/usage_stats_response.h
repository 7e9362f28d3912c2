/*
 * Holds the decoded usage overview and exposes it to QML as read-only values. Figures are stored
 * as optionals and reach QML through getters: numbers as QVariant, texts as QString, and nested
 * records as copies beside a has... flag. The records are gadgets without change signals, so a
 * view sees new figures only when the owner hands out a new value.
 */
#pragma once

// The credit-usage overview of a period as the desktop usage screens read it.
// Every figure may be missing: a number the service leaves out, or sends as a
// text that is no number, holds no value (shown as such, never as 0).

#include "core/json_record_fwd.h"
#include "models/remote/optional_variant.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// The change against the previous period of the same length.
struct UsageComparison {
    // Q_GADGET gives a plain value type properties without making it a QObject, so the struct
    // stays copyable. The macro leaves the access level private, which is why "public:" must come
    // before the members.
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QVariant creditsChange READ creditsChangeValue)
    Q_PROPERTY(QVariant transactionsChange READ transactionsChangeValue)
    Q_PROPERTY(QVariant percentageChange READ percentageChangeValue)

public:
    // The three changes are independent; one may be missing while the others hold a value.
    std::optional<double> creditsChange;
    std::optional<double> transactionsChange;
    std::optional<double> percentageChange; // per cent
    KESTRUM_JSON_RECORD(UsageComparison)

    QVariant creditsChangeValue() const { return optionalVariant(creditsChange); }
    QVariant transactionsChangeValue() const { return optionalVariant(transactionsChange); }
    QVariant percentageChangeValue() const { return optionalVariant(percentageChange); }
};

// The text property cannot show absence: a missing type and an empty one both reach QML as an
// empty string, while credits keep the difference between missing and 0.
struct TopUsageActivity {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QVariant credits READ creditsValue)

public:
    std::optional<QString> type;
    std::optional<double> credits;
    KESTRUM_JSON_RECORD(TopUsageActivity)

    QString typeText() const { return type.value_or(QString()); }
    QVariant creditsValue() const { return optionalVariant(credits); }
};

// Differs from TopUsageActivity in its text key, which is "name" here and "type" there.
struct TopUsageModel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString name READ nameText)
    Q_PROPERTY(QVariant credits READ creditsValue)

public:
    std::optional<QString> name;
    std::optional<double> credits;
    KESTRUM_JSON_RECORD(TopUsageModel)

    QString nameText() const { return name.value_or(QString()); }
    QVariant creditsValue() const { return optionalVariant(credits); }
};

// The three texts are separately optional, so a view that labels the user by userName must be
// ready for an empty one even when credits are present.
struct TopUsageUser {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString userId READ userIdText)
    Q_PROPERTY(QString userName READ userNameText)
    Q_PROPERTY(QString email READ emailText)
    Q_PROPERTY(QVariant credits READ creditsValue)

public:
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<QString> email;
    std::optional<double> credits;
    KESTRUM_JSON_RECORD(TopUsageUser)

    QString userIdText() const { return userId.value_or(QString()); }
    QString userNameText() const { return userName.value_or(QString()); }
    QString emailText() const { return email.value_or(QString()); }
    QVariant creditsValue() const { return optionalVariant(credits); }
};

// Nested records are offered in pairs, a flag and a value. The property types carry their full
// namespace because moc records a type name as it is spelled, and a shortened name may not match
// the registered type.
struct UsageStats {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QVariant totalCreditsUsed READ totalCreditsUsedValue)
    Q_PROPERTY(QVariant totalTransactions READ totalTransactionsValue)
    Q_PROPERTY(QVariant totalInputTokens READ totalInputTokensValue)
    Q_PROPERTY(QVariant totalOutputTokens READ totalOutputTokensValue)
    Q_PROPERTY(QVariant avgCreditsPerTransaction READ avgCreditsPerTransactionValue)
    Q_PROPERTY(bool hasComparison READ hasComparison)
    Q_PROPERTY(kestrum::models::UsageComparison comparisonWithPreviousPeriod READ comparison)
    Q_PROPERTY(bool hasTopActivity READ hasTopActivity)
    Q_PROPERTY(kestrum::models::TopUsageActivity topActivity READ topActivityValue)
    Q_PROPERTY(bool hasTopModel READ hasTopModel)
    Q_PROPERTY(kestrum::models::TopUsageModel topModel READ topModelValue)
    Q_PROPERTY(bool hasTopUser READ hasTopUser)
    Q_PROPERTY(kestrum::models::TopUsageUser topUser READ topUserValue)

public:
    std::optional<double> totalCreditsUsed;
    // Counts are 64-bit integers rather than doubles, which would start to round above 2^53.
    std::optional<qint64> totalTransactions;
    std::optional<qint64> totalInputTokens;
    std::optional<qint64> totalOutputTokens;
    std::optional<double> avgCreditsPerTransaction;
    // A part sent as an empty object, {}, still fills its optional with a record that has no
    // values, so hasComparison() is then true although every change is missing.
    std::optional<UsageComparison> comparisonWithPreviousPeriod;
    std::optional<TopUsageActivity> topActivity;
    std::optional<TopUsageModel> topModel;
    std::optional<TopUsageUser> topUser;
    KESTRUM_JSON_RECORD(UsageStats)

    QVariant totalCreditsUsedValue() const { return optionalVariant(totalCreditsUsed); }
    QVariant totalTransactionsValue() const { return optionalVariant(totalTransactions); }
    QVariant totalInputTokensValue() const { return optionalVariant(totalInputTokens); }
    QVariant totalOutputTokensValue() const { return optionalVariant(totalOutputTokens); }
    QVariant avgCreditsPerTransactionValue() const { return optionalVariant(avgCreditsPerTransaction); }
    bool hasComparison() const { return comparisonWithPreviousPeriod.has_value(); }
    // Gives a copy, or an empty UsageComparison when the part is missing; value() would throw
    // there. Ask hasComparison() first to tell the two cases apart.
    UsageComparison comparison() const { return comparisonWithPreviousPeriod.value_or(UsageComparison()); }
    bool hasTopActivity() const { return topActivity.has_value(); }
    // Without a top activity the record's typeText() is empty, just as for an activity sent
    // without a type; only hasTopActivity() separates them.
    TopUsageActivity topActivityValue() const { return topActivity.value_or(TopUsageActivity()); }
    bool hasTopModel() const { return topModel.has_value(); }
    TopUsageModel topModelValue() const { return topModel.value_or(TopUsageModel()); }
    bool hasTopUser() const { return topUser.has_value(); }
    TopUsageUser topUserValue() const { return topUser.value_or(TopUsageUser()); }
};

// Absence has two levels: an unset data means no overview at all, while a set one may still hold a
// UsageStats without any figures.
struct UsageStatsResponse {
    std::optional<UsageStats> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(UsageStatsResponse)
};

// A key of the wrong kind (an integer given as 12.0, a nested part that is no
// object) fails with DecodeError.
UsageStatsResponse usageStatsResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
