#pragma once

// Resident memory of this process, for the memory probes.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace kestrum::bench {

// VmRSS of /proc/self/status in kB; 0 when it cannot be read.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// VmHWM of /proc/self/status in kB: the most this process has held
// resident; 0 when it cannot be read.
inline long peakResidentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Pss of /proc/self/smaps_rollup in kB (shared pages counted in part); 0
// when it cannot be read.
inline long proportionalKb()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> lines = rollup.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Pss:"))
            return line.mid(4).trimmed().split(' ').first().toLong();
    }
    return 0;
}

// Prints the `count` mappings (files, or [heap] and anonymous memory) that
// hold the most resident memory, to stderr.
inline void printLargestMappings(int count)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return;
    QMap<QByteArray, long> byName;
    QByteArray current;
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.isEmpty())
            continue;
        if (!line.contains(':') || (line.at(0) >= '0' && line.at(0) <= '9') || (line.at(0) >= 'a' && line.at(0) <= 'f')) {
            const QList<QByteArray> parts = line.simplified().split(' ');
            current = parts.size() >= 6 ? parts.at(5) : QByteArray("[anonymous]");
            continue;
        }
        if (line.startsWith("Rss:"))
            byName[current] += line.mid(4).trimmed().split(' ').first().toLong();
    }
    QList<QPair<long, QByteArray>> sorted;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < std::min<int>(count, int(sorted.size())); ++i)
        std::fprintf(stderr, "  %7ld kB  %s\n", sorted.at(i).first, sorted.at(i).second.constData());
}

} // namespace kestrum::bench
