/*
 * Chooses the texts and badge colours of a duplicate group from its kind and its pending hashes.
 * Nothing is cached, so a value that a caller holds on to keeps the language it was built in.
 */
#include "models/remote/analyze/cluster_kind_meta.h"

#include "generated/l10n.h"

namespace kestrum::models {

// Every ClusterKind needs an entry, since clusterKindMetaFor looks it up with at(), which throws
// for a missing key. Colours are 0xAARRGGBB, and fromRgba honours the alpha, so the leading FF
// makes them opaque.
std::map<ClusterKind, ClusterKindMeta> kindMeta()
{
    const S &texts = S::current();
    return {
        {ClusterKind::exact,
         {.label = texts.analyze_kind_exact_label(),
          .description = texts.analyze_kind_exact_description(),
          .foreground = QColor::fromRgba(0xFFDC2626),
          .background = QColor::fromRgba(0xFFFEF2F2),
          .border = QColor::fromRgba(0xFFFECACA)}},
        {ClusterKind::format,
         {.label = texts.analyze_kind_format_label(),
          .description = texts.analyze_kind_format_description(),
          .foreground = QColor::fromRgba(0xFFEA580C),
          .background = QColor::fromRgba(0xFFFFF7ED),
          .border = QColor::fromRgba(0xFFFED7AA)}},
        {ClusterKind::version,
         {.label = texts.analyze_kind_version_label(),
          .description = texts.analyze_kind_version_description(),
          .foreground = QColor::fromRgba(0xFFB45309),
          .background = QColor::fromRgba(0xFFFFFBEB),
          .border = QColor::fromRgba(0xFFFDE68A)}},
    };
}

ClusterKindMeta verifyingKindMeta()
{
    const S &texts = S::current();
    return {.label = texts.analyze_kind_verifying_label(),
            .description = texts.analyze_kind_verifying_description(),
            .foreground = QColor::fromRgba(0xFF4B5563),
            .background = QColor::fromRgba(0xFFF3F4F6),
            .border = QColor::fromRgba(0xFFE5E7EB)};
}

ClusterKindMeta clusterKindMetaFor(std::optional<ClusterKind> kind, bool hasPendingHashes)
{
    // An empty kind also compares unequal to exact, so a group of unknown kind with pending hashes
    // is shown as verifying.
    if (hasPendingHashes && kind != ClusterKind::exact)
        return verifyingKindMeta();
    return kindMeta().at(kind.value_or(ClusterKind::version));
}

} // namespace kestrum::models
