#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace kestrum {

struct StringXtension {
    static QString lower(const QString &text);
    // "hELLO" -> "Hello"; the empty text stays empty.
    static QString capitalize(const QString &text);
};

struct DateTimeStringExtendsion {
    static bool isNullOrEmpty(const QString &text) { return text.isEmpty(); }
};

struct IterableExtensions {
    // The elements for which `predicate` holds, in their order.
    template <class Range, class Predicate>
    static auto filter(const Range &elements, Predicate &&predicate)
    {
        using Element = std::decay_t<decltype(*std::begin(elements))>;
        QList<Element> kept;
        for (const auto &element : elements) {
            if (predicate(element))
                kept.append(element);
        }
        return kept;
    }
};

} // namespace kestrum
