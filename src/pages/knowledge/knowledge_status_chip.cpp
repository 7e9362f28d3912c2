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
    default:
        break;
    }
    if (!desktop)
        return {};
    if (!ragFlag)
        return statusChipOf(Kind::ragUnsupported, texts.status_rag_unsupported(), kUnsupportedText, kUnsupportedBackground);
    if (status != DocumentStatus::active)
        return {};
    KnowledgeStatusChip chip = statusChipOf(Kind::aiReady, texts.status_ai_ready(), kReadyText, kReadyBackground);
    chip.icon = AppAssets::init().aiReadyIcon();
    chip.tintIcon = true;
    return chip;
}

} // namespace kestrum
