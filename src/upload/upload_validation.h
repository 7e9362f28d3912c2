#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kestrum::upload {

// Checks a desktop selection before an upload starts: the first problem
// found as the text to show, or nothing when the selection may go.
class UploadValidation {
public:
    static constexpr int kMaxFiles = 100;
    static constexpr int kMaxNameLength = 255;

    // A file that cannot be read gives "Cannot read " and its name.
    static std::optional<QString> validateBatch(const QStringList &files);
    // The same rules for one file (its name's length, its kind, that it can
    // be read and is not empty).
    static std::optional<QString> validateFile(const QString &path);

    // The text after the last "." of a name, lower-cased; "" without one.
    static QString extensionOf(const QString &name);
    static bool isBlockedExtension(const QString &extension);
};

} // namespace kestrum::upload
