/*
 * Makes up a workspace's credit usage from a random generator seeded with its id. ledgerOf is the
 * way in: it turns its inputs into a cache key and, when that key is new, has build draw the
 * events day by day through pick and the weighted tables. The finished ledgers are shared between
 * callers as pointers to const, and one lock guards the cache. periodOf and previousOf turn a
 * request's time range into spans of days that include both ends.
 */
#include "usage_data.h"

#include <QHash>
#include <QMutex>

#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

namespace kestrum::standin::usage {

namespace {

struct Weighted {
    const char *name;
    int weight;
    double credits; // typical credits of one event
};

constexpr Weighted kModels[] = {
    {"claude-sonnet-4", 30, 4.2}, {"gpt-4.1", 22, 3.1},     {"gemini-2.5-pro", 14, 2.6}, {"gpt-4o-mini", 12, 0.4},
    {"llama-3.1-70b", 8, 0.9},    {"mistral-large", 6, 1.4}, {"o3-mini", 5, 1.8},         {"text-embedding-3-small", 3, 0.05},
};

// In this table credits is a factor on the model's credits, not an amount: a model at 4.2 with an
// activity at 1.5 gives about 6.3 before the spread.
constexpr Weighted kActivities[] = {
    {"chat_completion", 34, 1.0},  {"ai_chat_completion", 18, 1.2}, {"document_parse", 12, 0.8},
    {"knowledge_search", 10, 0.3}, {"summarization", 8, 0.9},       {"embedding", 7, 0.1},
    {"web_search", 6, 0.5},        {"document_analysis", 5, 1.5},
};

template <size_t N>
const Weighted &pick(const Weighted (&table)[N], std::mt19937 &random)
{
    int total = 0;
    for (const Weighted &entry : table)
        total += entry.weight;
    // The roll lies in 0 to total - 1 and belongs to the entry whose weight takes it below zero.
    // With weights 30, 22, 14, a roll of 35 goes to 5, then to -17, and picks the second; a roll
    // of 30 goes to 0 and picks the second too.
    int roll = int(random() % unsigned(total));
    for (const Weighted &entry : table) {
        roll -= entry.weight;
        if (roll < 0)
            return entry;
    }
    return table[0];
}

QList<Person> peopleOf(Server &server, const Json &workspace)
{
    QList<Person> people;
    const Json &roster = server.data()["billing"]["people"];
    QStringList members;
    for (const Json &member : workspace.value("members", Json::array()))
        members.append(QString::fromStdString(member.value("userId", "")));
    for (const Json &person : roster) {
        const QString id = QString::fromStdString(person.value("userId", ""));
        // Former people join the list whether or not the workspace names them. The roster's order
        // is kept, and an event refers to a person by position in this list.
        if (members.contains(id) || person.value("former", false))
            people.append({id, QString::fromStdString(person.value("name", "")),
                           QString::fromStdString(person.value("email", ""))});
    }
    return people;
}

// The workspace's titled conversations, id and title. Chats name them, so
// that a row of the usage log opens one; the made-up ones stand for
// conversations since deleted.
using Conversations = QList<std::pair<QString, QString>>;

Conversations conversationsOf(Server &server, const Json &workspace)
{
    Conversations conversations;
    const std::string id = workspace.value("id", "");
    for (const Json &stored : server.data()["chat"]["conversations"]) {
        const std::string title = stored.value("title", "");
        if (stored.value("orgId", "") == id && !title.empty())
            conversations.append({QString::fromStdString(stored.value("id", "")), QString::fromStdString(title)});
    }
    return conversations;
}

std::shared_ptr<const Ledger> build(Server &server, const Json &workspace, QDate today, const Conversations &conversations)
{
    auto ledger = std::make_shared<Ledger>();
    ledger->people = peopleOf(server, workspace);
    // With no people personTotal would be 0, and the modulo by it below would be undefined, so the
    // ledger stays empty.
    if (ledger->people.isEmpty())
        return ledger;
    const std::string id = workspace.value("id", "");
    // Every draw comes from this one generator in a fixed order, so adding, removing or moving a
    // draw changes the events after it.
    std::mt19937 random(unsigned(qHash(QByteArray::fromStdString(id))));
    // People use credits unevenly: the first of them most.
    QList<int> personWeights;
    // The weights run 10, 8, 6, 4, 2 and then 1 for everybody further on. With three people the
    // total is 24 and the first gets about 42% of the events.
    for (int i = 0; i < ledger->people.size(); ++i)
        personWeights.append(std::max(1, 10 - 2 * i));
    const int personTotal = std::accumulate(personWeights.begin(), personWeights.end(), 0);
    int conversation = 0;
    int document = 0;
    for (int back = kDays - 1; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        const bool weekend = day.dayOfWeek() >= 6;
        const int count = int(random() % (weekend ? 5u : 16u)) + (weekend ? 1 : 6);
        QList<Event> events;
        for (int k = 0; k < count; ++k) {
            Event event;
            event.day = day;
            int roll = int(random() % unsigned(personTotal));
            for (int p = 0; p < personWeights.size(); ++p) {
                roll -= personWeights[p];
                if (roll < 0) {
                    event.person = p;
                    break;
                }
            }
            const Weighted &model = pick(kModels, random);
            const Weighted &activity = pick(kActivities, random);
            event.model = QString::fromLatin1(model.name);
            event.activity = QString::fromLatin1(activity.name);
            const double spread = 0.5 + double(random() % 1000) / 1000.0;
            // Rounds to hundredths, then adds 0.01 so that no event costs nothing: 0.05 * 0.1 *
            // 0.5 is 0.0025, which rounds to 0 and ends up as 0.01.
            event.credits = std::round(model.credits * activity.credits * spread * 100.0) / 100.0 + 0.01;
            event.inputTokens = qint64(800 + random() % 6000);
            event.outputTokens = qint64(200 + random() % 2500);
            const int seconds = int(random() % 86400u);
            event.createdAt = QDateTime(day, QTime(0, 0).addSecs(seconds), Qt::UTC).toString(Qt::ISODateWithMs);
            if (event.activity.contains(u"document")) {
                event.resourceType = QStringLiteral("document");
                event.resourceId = QStringLiteral("doc_%1").arg(++document % 40, 3, 10, QLatin1Char('0'));
                event.resourceName = random() % 7 == 0 ? QString() : QStringLiteral("Report %1.pdf").arg(document % 40);
            } else if (event.activity.contains(u"chat")) {
                event.resourceType = random() % 9 == 0 ? QStringLiteral("file_export") : QStringLiteral("conversation");
                event.resourceId = QStringLiteral("conv_%1").arg(++conversation % 60, 3, 10, QLatin1Char('0'));
                event.resourceName = random() % 8 == 0 ? QString() : QStringLiteral("Conversation %1").arg(conversation % 60);
                // Named chat events are tied to a stored conversation; nameless ones keep their
                // made-up id. This takes no draw, so the other fields come out the same with or
                // without stored conversations. With 3 of them, counter 7 gives index 1.
                if (!event.resourceName.isEmpty() && !conversations.isEmpty()) {
                    const auto &[storedId, title] = conversations[conversation % conversations.size()];
                    event.resourceId = storedId;
                    event.resourceName = title;
                }
            }
            events.append(event);
        }
        // The timestamps share one fixed-width UTC format, so comparing the text compares the
        // times. Ids are numbered after the sort, and as the days are visited oldest first, the
        // whole ledger ends up in order.
        std::sort(events.begin(), events.end(), [](const Event &a, const Event &b) { return a.createdAt < b.createdAt; });
        for (int k = 0; k < events.size(); ++k) {
            events[k].id = QStringLiteral("use_%1_%2").arg(day.toString(QStringLiteral("yyyyMMdd"))).arg(k);
            ledger->events.append(events[k]);
        }
    }
    return ledger;
}

} // namespace

std::shared_ptr<const Ledger> ledgerOf(Server &server, const Json &workspace, QDate today)
{
    static QMutex lock;
    static QHash<QString, std::shared_ptr<const Ledger>> made;
    const Conversations conversations = conversationsOf(server, workspace);
    QString named;
    // The line breaks keep an id and a title from running together: without them "a" with "bc" and
    // "ab" with "c" would hash alike.
    for (const auto &[id, title] : conversations)
        named += id + u'\n' + title + u'\n';
    // The roster and the titles go into the key as hashes, so a changed name or a new title leads
    // to a new ledger instead of a stale one.
    const QString key = QString::fromStdString(workspace.value("id", "")) + u'|' + today.toString(Qt::ISODate) + u'|'
        + QString::number(qHash(QByteArray::fromStdString(server.data()["billing"]["people"].dump()))) + u'|'
        + QString::number(qHash(named));
    // Held through the build as well, so two callers with the same key do not both make the
    // ledger.
    const QMutexLocker locked(&lock);
    auto found = made.constFind(key);
    if (found != made.cend())
        return *found;
    auto ledger = build(server, workspace, today, conversations);
    made.insert(key, ledger);
    return ledger;
}

Period periodOf(const Request &request, QDate today)
{
    const QString key = request.queryValue(QStringLiteral("timeRange"));
    const QDate monthStart(today.year(), today.month(), 1);
    const QDate monday = today.addDays(1 - today.dayOfWeek());
    if (key == u"today")
        return {today, today};
    if (key == u"yesterday")
        return {today.addDays(-1), today.addDays(-1)};
    if (key == u"this_week")
        return {monday, today};
    if (key == u"last_week")
        return {monday.addDays(-7), monday.addDays(-1)};
    if (key == u"this_month")
        return {monthStart, today};
    // Both ends are counted from the first of this month, so month lengths and the turn of the
    // year need no special case.
    if (key == u"last_month")
        return {monthStart.addMonths(-1), monthStart.addDays(-1)};
    if (key == u"last_7_days" || key == u"7d")
        return {today.addDays(-6), today};
    if (key == u"last_90_days" || key == u"90d")
        return {today.addDays(-89), today};
    if (key == u"this_year")
        return {QDate(today.year(), 1, 1), today};
    if (key == u"last_year")
        return {QDate(today.year() - 1, 1, 1), QDate(today.year() - 1, 12, 31)};
    if (key == u"1y")
        return {today.addDays(-364), today};
    if (key == u"custom") {
        const QDate first = QDate::fromString(request.queryValue(QStringLiteral("startDate")), Qt::ISODate);
        const QDate last = QDate::fromString(request.queryValue(QStringLiteral("endDate")), Qt::ISODate);
        // A missing or unreadable date falls through to the default of 30 days, as an unknown key
        // does.
        if (first.isValid() && last.isValid())
            return {first, last};
    }
    return {today.addDays(-29), today};
}

// Both ends count, hence the + 1: 10 to 16 March is 7 days and gives 3 to 9 March.
Period previousOf(const Period &period)
{
    const qint64 days = period.first.daysTo(period.last) + 1;
    return {period.first.addDays(-days), period.first.addDays(-1)};
}

} // namespace kestrum::standin::usage
