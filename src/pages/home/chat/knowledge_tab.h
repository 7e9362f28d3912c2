#pragma once

// The two tabs of the knowledge picker: suggested documents and folders,
// and the whole knowledge tree. Their labels read the same in every
// interface language.

#include <QString>

namespace kestrum {

enum class KnowledgeTab { recently, allLocations };

inline QString knowledgeTabLabel(KnowledgeTab tab)
{
    return tab == KnowledgeTab::recently ? QStringLiteral("Recently") : QStringLiteral("All locations");
}

} // namespace kestrum
