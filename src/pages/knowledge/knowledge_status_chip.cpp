/*
 * Maps a document's status and a few row flags to plain values a row can draw: a coloured chip and
 * the content of its hover card. Apart from reading the current translations and the asset icons,
 * both factories depend on their arguments alone and keep nothing between calls. They try their
 * rules in order and stop at the first match, so moving a test changes which chip or card wins. A
 * default-constructed value means there is nothing to show.
 */
#include "pages/knowledge/knowledge_status_chip.h"

#include "app/assets/app_assets.h"
#include "generated/l10n.h"

namespace kestrum {

namespace {

KnowledgeStatusChip statusChipOf(KnowledgeStatusChip::Kind kind, const QString &text, QRgb textColor, QRgb background)
{
    KnowledgeStatusChip chip;
    chip.kind = kind;
    chip.visible = true;
    chip.text = text;
    chip.textColor = QColor::fromRgba(textColor);
    chip.background = QColor::fromRgba(background);
    return chip;
}

} // namespace

KnowledgeStatusChip KnowledgeStatusChip::of(DocumentStatus status, bool desktop, bool isExtracting, bool isFolder,
                                            bool ragFlag)
{
    const S &texts = S::current();
    // The folder test comes before the switch, so a folder's own status and AI flag have no effect
    // on its chip. In turn, isExtracting counts for nothing on a file.
    if (isFolder) {
        if (desktop && isExtracting)
            return statusChipOf(Kind::extracting, texts.status_extracting(), kNeutralText, kNeutralBackground);
        return {};
    }
    switch (status) {
    case DocumentStatus::inQueue:
        return desktop ? statusChipOf(Kind::inQueue, texts.status_in_queue(), kQueuedText, kQueuedBackground)
                       : statusChipOf(Kind::inQueue, texts.status_in_queue(), kNeutralText, kNeutralBackground);
    case DocumentStatus::processing:
        return statusChipOf(Kind::chunking, texts.status_chunking(), kNeutralText, kNeutralBackground);
    case DocumentStatus::failed: {
        KnowledgeStatusChip chip = statusChipOf(Kind::chunkFailed, texts.status_chunk_failed(), kFailedText, kFailedBackground);
        chip.icon = AppAssets::init().refreshFailIcon();
        return chip;
    }
    // The remaining statuses leave the switch because their chip also depends on the device and
    // the AI flag.
    default:
        break;
    }
    if (!desktop)
        return {};
    // Tested before the active check: on desktop an archived file without the flag gets the "RAG
    // Unsupported" chip, while with the flag it gets none.
    if (!ragFlag)
        return statusChipOf(Kind::ragUnsupported, texts.status_rag_unsupported(), kUnsupportedText, kUnsupportedBackground);
    if (status != DocumentStatus::active)
        return {};
    KnowledgeStatusChip chip = statusChipOf(Kind::aiReady, texts.status_ai_ready(), kReadyText, kReadyBackground);
    chip.icon = AppAssets::init().aiReadyIcon();
    chip.tintIcon = true;
    return chip;
}

QString StatusBadgeTip::kindName() const
{
    switch (kind) {
    case Kind::failed:
        return QStringLiteral("failed");
    case Kind::unsupported:
        return QStringLiteral("unsupported");
    case Kind::aiReady:
        return QStringLiteral("aiReady");
    case Kind::none:
        break;
    }
    return QString();
}

StatusBadgeTip StatusBadgeTip::of(const QString &status, bool isFolder, bool ragFlag, const QString &memo,
                                  const QString &description)
{
    StatusBadgeTip tip;
    if (isFolder)
        return tip;
    const DocumentStatus parsed = document_status::fromByString(status);
    const QString note = memo.trimmed();
    // Failure outranks a missing AI flag, so a failed file with ragFlag false still shows its
    // error. A memo of nothing but spaces trims to empty and gives the fallback sentence.
    if (parsed == DocumentStatus::failed) {
        tip.kind = Kind::failed;
        tip.title = S::current().status_chunk_failed_title();
        tip.label = S::current().error_detail_label();
        tip.body = note.isEmpty() ? QStringLiteral("Document processing failed or no text extracted") : note;
    } else if (!ragFlag) {
        tip.kind = Kind::unsupported;
        if (note.isEmpty()) {
            tip.title = QStringLiteral("This file is not supported for AI Knowledge building. (Unsupported file type or file size over 50 MB)");
        } else {
            tip.title = QStringLiteral("This file is not supported for AI Knowledge building.");
            tip.label = QStringLiteral("Reason:");
            tip.body = note;
        }
    } else if (parsed == DocumentStatus::active && !description.trimmed().isEmpty()) {
        tip.kind = Kind::aiReady;
        tip.body = description.trimmed();
    }
    return tip;
}

} // namespace kestrum
