/*
 * Holds the Slack channels as records that QML can read directly. No member is optional, so the
 * properties bind to the members themselves and need no accessors.
 */
#pragma once

// The Slack channels the workspace's bot can read.

#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace kestrum::models {

struct SlackChannel {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(qint64 numMembers MEMBER numMembers)
    Q_PROPERTY(bool isPrivate MEMBER isPrivate)

public:
    QString id;
    QString name;
    // The starting value matters: without it a newly made record would hold an indeterminate
    // count.
    qint64 numMembers = 0;
    bool isPrivate = false;
    KESTRUM_JSON_RECORD(SlackChannel)
};

struct SlackChannelsResponse {
    QList<SlackChannel> data;
    KESTRUM_JSON_RECORD(SlackChannelsResponse)
};

SlackChannelsResponse slackChannelsResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
