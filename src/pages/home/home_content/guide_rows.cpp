/*
 * Builds the task rows of the guide and keeps them in a list model that changes by the smallest
 * steps. rowsOf is a pure function from the tutorial state to the wanted rows, and applyRows turns
 * the rows held into the wanted ones with removals, inserts, moves and data changes. A new state,
 * a switch of the fallback texts and a language change take this same path, always from the stored
 * state and flag, so those are set before the rows are rebuilt.
 */
#include "pages/home/home_content/guide_rows.h"

#include "core/language.h"
#include "generated/l10n.h"
#include "pages/tutorial/tutorial_kind.h"

#include <algorithm>

namespace kestrum {

namespace {

// The tasks shown before any progress arrived (texts of the desktop guide,
// the same in every language).
struct FallbackTask {
    TutorialKind kind;
    const char *title;
    const char *description;
    // Pointers to members, not texts: they are called on S::current() when the rows are built, so
    // a language change gives new texts from the same table.
    QString (S::*localTitle)() const;
    QString (S::*localDescription)() const;
};

// The order matters: rowsOf marks tasks done by their place here, so moving an entry changes which
// ones show as completed.
const FallbackTask kFallbackTasks[] = {
    {TutorialKinds::ChatWithAi, "Chat with AI", "Enter a question and get an immediate answer.", &S::task_chat_with_ai, &S::task_chat_with_ai_desc},
    {TutorialKinds::CreateCanvas, "Create Canvas", "Create Canvas with AI and share them with your team.",
     &S::task_create_canvas, &S::task_create_canvas_desc},
    {TutorialKinds::CollaborateTeam, "Collaborate with Team", "Work in real-time with team members in Canvas.",
     &S::task_collaborate_team, &S::task_collaborate_team_desc},
    {TutorialKinds::UploadFiles, "Upload Files", "Upload and manage your documents.", &S::task_upload_files, &S::task_upload_files_desc},
    {TutorialKinds::AddTags, "Add Tags", "Easily manage files and folders by setting project tags.", &S::task_add_tags, &S::task_add_tags_desc},
    {TutorialKinds::IntegratedConnection, "Integrated Connection",
     "Connect Google Drive, Gmail, Slack, etc., for more power.", &S::task_integrated_connection, &S::task_integrated_connection_desc},
};

} // namespace

QList<GuideRow> GuideRows::rowsOf(const TutorialState &state, bool localizedFallback)
{
    QList<GuideRow> rows;
    const QList<models::TutorialItem> items = state.tutorials();
    if (items.isEmpty()) {
        // Without items there is no status per task, only a count. With a count of 2, positions 0
        // and 1 are done (2 > 0, 2 > 1) and position 2 is open (2 > 2 is false).
        const int done = state.completedTasks();
        int position = 0;
        for (const FallbackTask &task : kFallbackTasks) {
            rows.append({TutorialKinds::keyOf(task.kind),
                         localizedFallback ? (S::current().*task.localTitle)() : QString::fromUtf8(task.title),
                         localizedFallback ? (S::current().*task.localDescription)() : QString::fromUtf8(task.description),
                         done > position});
            ++position;
        }
        return rows;
    }
    QList<models::TutorialItem> sorted = items;
    // The sort must be stable, as tasks of equal status and order compare as equal. Orders 1
    // (done), 3 (open) and 2 (open) come out as 2, 3, 1.
    std::stable_sort(sorted.begin(), sorted.end(), [](const models::TutorialItem &a, const models::TutorialItem &b) {
        const bool aDone = TutorialState::isDone(a.status);
        const bool bDone = TutorialState::isDone(b.status);
        if (aDone != bDone)
            return !aDone;
        return a.order < b.order;
    });
    for (const models::TutorialItem &item : sorted)
        rows.append({item.key, item.getLocalizedTitle(), item.getLocalizedDescription(),
                     TutorialState::isDone(item.status)});
    return rows;
}

// A language change alters neither keys nor order, so applyRows then only reports changed data and
// no row is made anew.
GuideRows::GuideRows(QObject *parent)
    : QAbstractListModel(parent)
{
    // The tasks' titles and descriptions are in the interface language.
    core::followLanguage(this, [this] { applyRows(rowsOf(m_state, m_localizedFallback)); });
}

void GuideRows::setTutorialState(const TutorialState &state)
{
    m_state = state;
    applyRows(rowsOf(state, m_localizedFallback));
    // Emitted after the rows are in place, because count is notified by this signal too and is
    // read from m_rows.
    Q_EMIT tutorialStateChanged();
}

void GuideRows::setLocalizedFallback(bool localized)
{
    if (m_localizedFallback == localized)
        return;
    m_localizedFallback = localized;
    applyRows(rowsOf(m_state, m_localizedFallback));
    Q_EMIT tutorialStateChanged();
}

// Works in two passes. The first drops surplus rows, so what is left is contained in `next`; the
// second settles position after position from the front. At the end m_rows equals `next` in
// content and order.
void GuideRows::applyRows(QList<GuideRow> next)
{
    // Rows whose key is gone leave; a key seen twice is a row of its own.
    const auto keyAt = [](const QList<GuideRow> &rows, const QString &key, qsizetype from) {
        for (qsizetype i = from; i < rows.size(); ++i) {
            if (rows.at(i).key == key)
                return i;
        }
        // The cast keeps both returns of the lambda the same type, which its deduced return type
        // requires.
        return qsizetype(-1);
    };
    // Runs backwards so that a removal does not shift the rows still to be looked at. `held`
    // counts the rows with this key up to and including i, so the later duplicates go first: from
    // a, b, a to a single a, the last a and then b leave, and the first a stays.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i) {
        const qsizetype wanted = std::count_if(next.cbegin(), next.cend(),
                                               [&](const GuideRow &row) { return row.key == m_rows.at(i).key; });
        const qsizetype held = std::count_if(m_rows.cbegin(), m_rows.cbegin() + i + 1,
                                             [&](const GuideRow &row) { return row.key == m_rows.at(i).key; });
        if (held > wanted) {
            beginRemoveRows(QModelIndex(), int(i), int(i));
            m_rows.removeAt(i);
            endRemoveRows();
        }
    }
    for (qsizetype i = 0; i < next.size(); ++i) {
        // The search starts at i because the rows before it are settled; a second row with the
        // same key thus finds the next duplicate, not the one already used.
        const qsizetype at = keyAt(m_rows, next.at(i).key, i);
        if (at < 0) {
            beginInsertRows(QModelIndex(), int(i), int(i));
            m_rows.insert(i, next.at(i));
            endInsertRows();
            continue;
        }
        if (at != i) {
            // `at` is always greater than i here, so rows only move up, and i is a valid
            // destination for beginMoveRows. When a in a, b, c becomes done, b and then c move
            // ahead of it, and a keeps its view.
            beginMoveRows(QModelIndex(), int(at), int(at), QModelIndex(), int(i));
            m_rows.move(at, i);
            endMoveRows();
        }
        // Compared after the move, so a kept row reports new texts or a new done flag at its final
        // place.
        if (m_rows.at(i) != next.at(i)) {
            m_rows[i] = next.at(i);
            Q_EMIT dataChanged(index(int(i)), index(int(i)));
        }
    }
    // Every position may have changed with a move.
    if (!m_rows.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_rows.size()) - 1), {PositionRole});
}

int GuideRows::rowCount(const QModelIndex &parent) const
{
    // A flat list: a row has no children, so a valid parent has none.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant GuideRows::data(const QModelIndex &index, int role) const
{
    // Keeps an index that is invalid, out of range or from another model away from at(), which
    // needs an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const GuideRow &row = m_rows.at(index.row());
    switch (role) {
    case KeyRole:
        return row.key;
    case TitleRole:
        return row.title;
    case DescriptionRole:
        return row.description;
    case DoneRole:
        return row.done;
    case PositionRole:
        // The position is not stored in the row, so comparing rows does not notice when it
        // changes; applyRows reports it separately.
        return index.row();
    }
    return QVariant();
}

QHash<int, QByteArray> GuideRows::roleNames() const
{
    return {{KeyRole, "key"}, {TitleRole, "title"}, {DescriptionRole, "description"}, {DoneRole, "done"},
            {PositionRole, "position"}};
}

} // namespace kestrum
