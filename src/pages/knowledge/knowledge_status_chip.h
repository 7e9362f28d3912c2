#pragma once

// The status chip of a knowledge row: what the service is doing with the
// item for the AI, as a short text in a rounded box, with an icon for some
// statuses. The rules live here; a row view only draws the chip it is given.

#include "models/domain/app_asset_builder.h"
#include "models/domain/document_status.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <qqmlintegration.h>

namespace kestrum {

struct KnowledgeStatusChip {
    Q_GADGET
    QML_VALUE_TYPE(knowledgeStatusChip)
    Q_PROPERTY(bool visible MEMBER visible CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QColor textColor MEMBER textColor CONSTANT)
    Q_PROPERTY(QColor background MEMBER background CONSTANT)
    Q_PROPERTY(kestrum::AppAssetBuilder icon MEMBER icon CONSTANT)
    Q_PROPERTY(bool tintIcon MEMBER tintIcon CONSTANT)
public:
    // Which of the chips it is; `none` shows nothing.
    enum class Kind { none, extracting, inQueue, chunking, chunkFailed, aiReady, ragUnsupported };
    Q_ENUM(Kind)

    // The chip colours.
    static constexpr QRgb kNeutralText = 0xFF717680;
    static constexpr QRgb kNeutralBackground = 0xFFE9EAEB;
    static constexpr QRgb kQueuedText = 0xFFB54708;
    static constexpr QRgb kQueuedBackground = 0xFFFEF0C7;
    static constexpr QRgb kFailedText = 0xFFF04438;
    static constexpr QRgb kFailedBackground = 0xFFFEE4E2;
    static constexpr QRgb kReadyText = 0xFF027A48;
    static constexpr QRgb kReadyBackground = 0xFFD1FADF;
    static constexpr QRgb kUnsupportedText = 0xFFA4A7AE;
    static constexpr QRgb kUnsupportedBackground = 0xFFF5F5F5;

    Kind kind = Kind::none;
    bool visible = false;
    QString text;
    QColor textColor;
    QColor background;
    AppAssetBuilder icon; // empty path: no icon
    bool tintIcon = false; // the icon is drawn in the text colour

    bool operator==(const KnowledgeStatusChip &) const = default;

    // The chip of a row, first rule that matches:
    //  1. a folder: "Extracting..." on desktop while extracting, else none;
    //  2. in queue: "In Queue", amber on desktop, grey on handheld;
    //  3. processing: "Chunking...";
    //  4. failed: icon and "Chunk failed" in red;
    //  5. any other status on handheld: none;
    //  6. on desktop with the AI flag: "AI ready" for an active item, none for
    //     archived, deleted and temporary ones;
    //  7. on desktop without it: "RAG Unsupported".
    static KnowledgeStatusChip of(DocumentStatus status, bool desktop, bool isExtracting = false,
                                  bool isFolder = false, bool ragFlag = true);
};

// The desktop hover card of a status chip: what a failed file's error was,
// why a file is not supported for the AI, or the AI description of a ready
// file. A folder never has one.
struct StatusBadgeTip {
    enum class Kind { none, failed, unsupported, aiReady };

    Kind kind = Kind::none;
    QString title;
    QString label;
    QString body; // the boxed text, or the description (markdown) of a ready file

    bool operator==(const StatusBadgeTip &) const = default;

    // "failed", "unsupported", "aiReady" or "" (no card), as views name it.
    QString kindName() const;

    // `status` is the wire status; `memo` and `description` are trimmed here.
    static StatusBadgeTip of(const QString &status, bool isFolder, bool ragFlag, const QString &memo,
                             const QString &description);
};

} // namespace kestrum
