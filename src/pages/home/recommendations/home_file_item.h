#pragma once

#include "models/remote/recommendations_response/recommendations_response.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <qqmlintegration.h>

#include <optional>

namespace kestrum {

// How one recommended chat, canvas or file shows on a home screen. Built
// only from a recommendation; its relative time is worked out once, then.
struct HomeFileItem {
    Q_GADGET
    QML_VALUE_TYPE(homeFileItem)
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString fileExtension MEMBER fileExtension)
    Q_PROPERTY(QString timestamp MEMBER timestamp)
    Q_PROPERTY(bool isNew MEMBER isNew)
    // Maps with "key", "label" and "prompt" (texts, empty when absent).
    Q_PROPERTY(QList<QVariantMap> quickActions MEMBER quickActions)
    Q_PROPERTY(QString kind READ kindText)
    Q_PROPERTY(QString sourceType READ sourceTypeText)
    Q_PROPERTY(QString openLabel READ openLabel)
    Q_PROPERTY(QString fileTypeIconPath READ fileTypeIconPath)
public:
    QString id;
    QString title;
    // "chat", "canvas", or the file extension in lower case ("file" without one).
    QString fileExtension;
    QString timestamp;
    bool isNew = false;
    QList<QVariantMap> quickActions;
    std::optional<QString> conversationId;
    models::RecommendationType type = models::RecommendationType::file;
    std::optional<QString> storagePath;
    std::optional<QString> preSignedUrl;
    std::optional<QString> sourceType;

    // `now` is the current local time.
    static HomeFileItem fromRecommendation(const models::RecommendationItem &item, const QDateTime &now);
    // "Just now", "5 minutes ago", ..., "Jan 5" after a week; a text that
    // is no date comes back unchanged.
    static QString formatTimestamp(const QString &timestamp, const QDateTime &now);

    QString kindText() const;
    QString sourceTypeText() const { return sourceType.value_or(QString()); }
    // "Open File" for a new item; else "Open Chat", "Open Canvas" or "Open File".
    QString openLabel() const;
    // The icon before the title: none for a chat, the canvas file's for a
    // canvas, and for a file the one its title's extension names.
    QString fileTypeIconPath() const;
    bool isChat() const;
    bool isCanvas() const;
    // The address a preview may load: the pre-signed download address when
    // it is an http(s) one. A storage path is never an address.
    std::optional<QString> previewUrl() const;

    bool operator==(const HomeFileItem &) const = default;
};

} // namespace kestrum
