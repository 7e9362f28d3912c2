#pragma once

// An outside S3 implementation that the upload routes hand out instead of
// the stand-in's own storage, so uploads can be run against real S3
// semantics. It is named by "s3" in the upload data:
// {"endpoint": "http://127.0.0.1:<port>", "bucket": "<name>"}. The bucket
// must exist and take unsigned requests. The stand-in then plays the
// service's side of S3 (starting, completing and aborting multipart
// uploads, looking objects up) with plain blocking requests.

#include "standin/request.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

namespace kestrum::standin::s3 {

struct Target {
    QUrl endpoint;
    QString bucket;
};

struct Answer {
    int status = 0; // 0: no answer (refused, timed out)
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray header(QByteArrayView name) const;
    bool ok() const { return status >= 200 && status < 300 && !body.contains("<Error>"); }
};

// The target the upload data names, if any.
std::optional<Target> targetOf(const Json &uploadData);

// The address of an object, or of one part of a multipart upload.
QString objectUrl(const Target &target, const QString &key, const QString &uploadId = {}, int partNumber = 0);

// Starts a multipart upload; its upload id, empty when S3 refused.
QString createMultipart(const Target &target, const QString &key);
// Completes it with the parts' ETags in the order given.
Answer completeMultipart(const Target &target, const QString &key, const QString &uploadId,
                         const QList<QPair<int, QByteArray>> &partEtags);
Answer abortMultipart(const Target &target, const QString &key, const QString &uploadId);
// The size of a stored object; none when S3 does not hold it.
std::optional<qint64> objectSize(const Target &target, const QString &key);

} // namespace kestrum::standin::s3
