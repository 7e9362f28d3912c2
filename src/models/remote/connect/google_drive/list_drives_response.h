/*
 * Holds shared drives in a form that serves both JSON and QML. The optional members keep the
 * difference between an absent and a present value for the JSON side, while the accessors behind
 * the properties flatten it to an empty text or false for QML.
 */
#pragma once

// Google shared drives, as offered for syncing or as already synced.

#include "core/json_record_fwd.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace kestrum::models {

// "kind" and "backgroundImageFile" have no property, so QML cannot read them; they are carried for
// the JSON form only.
struct DriveData {
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString colorRgb READ colorRgbText)
    Q_PROPERTY(QString backgroundImageLink READ backgroundImageLinkText)
    Q_PROPERTY(bool hidden READ isHidden)
    Q_PROPERTY(bool isSelected MEMBER isSelected)

public:
    QString id;
    QString name;
    std::optional<QString> kind;
    std::optional<QString> colorRgb;
    std::optional<QString> backgroundImageFile;
    std::optional<QString> backgroundImageLink;
    // Unset and false look the same through isHidden, but remain distinct here.
    std::optional<bool> hidden;
    bool isSelected = false;
    KESTRUM_JSON_RECORD(DriveData)

    QString colorRgbText() const { return colorRgb.value_or(QString()); }
    QString backgroundImageLinkText() const { return backgroundImageLink.value_or(QString()); }
    bool isHidden() const { return hidden.value_or(false); }
};

struct ListDrivesResponse {
    QList<DriveData> data;
    std::optional<bool> status;
    KESTRUM_JSON_RECORD(ListDrivesResponse)
};

ListDrivesResponse listDrivesResponseFromJson(const json::BodyText &body);

} // namespace kestrum::models
