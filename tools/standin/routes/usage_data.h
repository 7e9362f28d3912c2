#pragma once

// The credit usage of a workspace, made up rather than stored: 400 days up
// to today of single credit-consuming events by the workspace's members (and
// a few people who have left) over several models and activities. The same
// workspace and day always give the same events.

#include "standin/request.h"
#include "standin/server.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

namespace kestrum::standin::usage {

struct Person {
    QString userId;
    QString name;
    QString email;
};

struct Event {
    QString id;
    QDate day;
    QString createdAt; // ISO 8601, UTC
    int person = 0; // index into the people
    QString model;
    QString activity;
    double credits = 0;
    qint64 inputTokens = 0;
    qint64 outputTokens = 0;
    QString resourceType;
    QString resourceId;
    QString resourceName; // empty: the resource is gone
};

struct Ledger {
    QList<Person> people;
    QList<Event> events; // oldest first
};

inline constexpr int kDays = 400;

// The events of `workspace` (its JSON record) from `today` − 399 to `today`.
std::shared_ptr<const Ledger> ledgerOf(Server &server, const Json &workspace, QDate today);

// The days a request's period covers ("timeRange", and the dates of
// "custom"), counted from `today`.
struct Period {
    QDate first;
    QDate last;
    bool contains(QDate day) const { return day >= first && day <= last; }
};
Period periodOf(const Request &request, QDate today);
// The period of the same length just before.
Period previousOf(const Period &period);

} // namespace kestrum::standin::usage
