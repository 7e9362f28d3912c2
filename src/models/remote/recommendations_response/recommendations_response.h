#pragma once

// The recommendations of the home screens: recent, related, shared and
// popular chats, canvases and files, with quick actions per item and the
// texts of an empty home.

#include "core/json_record_fwd.h"
#include "core/wire_enum.h"
#include "models/remote/optional_variant.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

enum class RecommendationType { chat, canvas, file };

} // namespace kestrum::models

// "chat" and "canvas" exactly; every other text (and an absent type) is a file.
template <>
struct kestrum::json::WireTexts<kestrum::models::RecommendationType> {
    using RecommendationType = kestrum::models::RecommendationType;
    static constexpr std::array values{
        std::pair{RecommendationType::chat, std::string_view("chat")},
        std::pair{RecommendationType::canvas, std::string_view("canvas")},
        std::pair{RecommendationType::file, std::string_view("file")},
    };
    static constexpr RecommendationType fallback = RecommendationType::file;
};

namespace kestrum::models {

struct RecommendationOwner {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString email MEMBER email)

public:
    QString id;
    QString name;
    QString email;
    KESTRUM_JSON_RECORD(RecommendationOwner)
};

// One action offered on an item.
struct QuickAction {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString prompt MEMBER prompt)
    Q_PROPERTY(QString icon MEMBER icon)

public:
    QString key;
    QString label;
    QString prompt;
    QString icon;
    KESTRUM_JSON_RECORD(QuickAction)
};

// The texts of the empty home.
struct EmptyState {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString ctaLabel MEMBER ctaLabel)
    Q_PROPERTY(QString ctaAction MEMBER ctaAction)

public:
    QString message;
    QString ctaLabel;
    QString ctaAction;
    KESTRUM_JSON_RECORD(EmptyState)
};

// One recommended chat, canvas or file.
struct RecommendationItem {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString type READ typeText)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString timestamp MEMBER timestamp)
    Q_PROPERTY(bool hasOwner READ hasOwner)
    Q_PROPERTY(kestrum::models::RecommendationOwner owner READ ownerValue)
    Q_PROPERTY(bool isNew MEMBER isNew)
    Q_PROPERTY(QList<kestrum::models::QuickAction> quickActions MEMBER quickActions)
    Q_PROPERTY(QString url READ urlText)
    Q_PROPERTY(QString extension READ extensionText)
    Q_PROPERTY(QVariant fileSize READ fileSizeValue)
    Q_PROPERTY(QString mimeType READ mimeTypeText)
    Q_PROPERTY(QString sourceType READ sourceTypeText)
    Q_PROPERTY(QString sourceUrl READ sourceUrlText)
    Q_PROPERTY(QString conversationId READ conversationIdText)
    Q_PROPERTY(QString storagePath READ storagePathText)
    Q_PROPERTY(QString fileExtension READ fileExtension)

public:
    QString id;
    RecommendationType type = RecommendationType::file;
    QString title;
    QString timestamp; // date-time text as sent
    std::optional<RecommendationOwner> owner;
    bool isNew = false;
    QList<QuickAction> quickActions;
    std::optional<QString> url;
    std::optional<QString> extension; // file name extension
    std::optional<qint64> fileSize;
    std::optional<QString> mimeType;
    std::optional<QString> sourceType;
    std::optional<QString> sourceUrl;
    std::optional<QString> preSignedUrl; // a ready download address: never log it
    std::optional<QString> conversationId; // the conversation of a chat item
    std::optional<QString> storagePath;
    KESTRUM_JSON_RECORD(RecommendationItem)

    // The kind label of the item: "chat" or "canvas" for those; otherwise the
    // extension in lower case, else the lower-cased part of the title after
    // its last "." (when that is not the title's last character), else "file".
    QString fileExtension() const;

    QString typeText() const { return json::wireQString(type); }
    bool hasOwner() const { return owner.has_value(); }
    RecommendationOwner ownerValue() const { return owner.value_or(RecommendationOwner()); }
    QString urlText() const { return url.value_or(QString()); }
    QString extensionText() const { return extension.value_or(QString()); }
    QVariant fileSizeValue() const { return optionalVariant(fileSize); }
    QString mimeTypeText() const { return mimeType.value_or(QString()); }
    QString sourceTypeText() const { return sourceType.value_or(QString()); }
    QString sourceUrlText() const { return sourceUrl.value_or(QString()); }
    QString conversationIdText() const { return conversationId.value_or(QString()); }
    QString storagePathText() const { return storagePath.value_or(QString()); }
};

struct RecommendationSection {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(QList<kestrum::models::RecommendationItem> items MEMBER items)

public:
    qint64 count = 0;
    QList<RecommendationItem> items;
    KESTRUM_JSON_RECORD(RecommendationSection)

    // Count 0 and no items.
    static RecommendationSection empty() { return {}; }
};

struct RecommendationsData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(kestrum::models::RecommendationSection recent MEMBER recent)
    Q_PROPERTY(kestrum::models::RecommendationSection related MEMBER related)
    Q_PROPERTY(kestrum::models::RecommendationSection shared MEMBER shared)
    Q_PROPERTY(kestrum::models::RecommendationSection popular MEMBER popular)

public:
    RecommendationSection recent;
    RecommendationSection related;
    RecommendationSection shared;
    RecommendationSection popular;
    KESTRUM_JSON_RECORD(RecommendationsData)

    // Four empty sections.
    static RecommendationsData empty() { return {}; }
};

struct RecommendationsResponse {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(kestrum::models::RecommendationsData recommendations MEMBER recommendations)
    Q_PROPERTY(bool hasEmptyState READ hasEmptyState)
    Q_PROPERTY(kestrum::models::EmptyState emptyState READ emptyStateValue)
    Q_PROPERTY(bool isEmpty READ isEmpty)

public:
    RecommendationsData recommendations;
    std::optional<EmptyState> emptyState;
    KESTRUM_JSON_RECORD(RecommendationsResponse)

    // No section holds an item (the sections' counts are not consulted).
    bool isEmpty() const;

    bool hasEmptyState() const { return emptyState.has_value(); }
    EmptyState emptyStateValue() const { return emptyState.value_or(EmptyState()); }
};

RecommendationsResponse recommendationsResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
