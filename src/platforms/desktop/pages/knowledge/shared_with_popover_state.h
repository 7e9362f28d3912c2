#pragma once

#include "core/notifier.h"

#include <QAbstractItemModel>
#include <QObject>
#include <QPointF>
#include <QStringList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

class KnowledgeListState;
class ShareRowModel;

struct SharedWithPopoverUIModel {
    QStringList knowledgeIds;
    bool isOpen = false;
    bool isLoading = false;

    static SharedWithPopoverUIModel getDefault() { return {}; }
    bool operator==(const SharedWithPopoverUIModel &) const = default;
};

// The "Shared with" popover of a list row: who the item is shared with,
// each with a role badge, read when it opens. Made by the row. A load that
// fails shows no entries rather than another item's.
#ifdef Q_MOC_RUN
class SharedWithPopoverState : public kestrum::core::NotifierBase {
#else
class SharedWithPopoverState : public core::Notifier<SharedWithPopoverUIModel> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList knowledgeIds READ knowledgeIds WRITE setKnowledgeIds NOTIFY stateChanged)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY stateChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(bool showsEmpty READ showsEmpty NOTIFY stateChanged)
    Q_PROPERTY(QAbstractItemModel *rows READ rows CONSTANT)
public:
    explicit SharedWithPopoverState(QObject *parent = nullptr);
    explicit SharedWithPopoverState(core::Container &container);
    ~SharedWithPopoverState() override;

    QStringList knowledgeIds() const { return state().knowledgeIds; }
    void setKnowledgeIds(const QStringList &ids);
    bool isOpen() const { return state().isOpen; }
    bool isLoading() const { return state().isLoading; }
    bool showsEmpty() const;
    QAbstractItemModel *rows() const;

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();

    // The entries of the items: their sharing asked for, then shown.
    void load();

    // Where the popover opens for an icon at (x, y) of height h: 30 to the
    // right, 8 below, never above 80.
    Q_INVOKABLE static QPointF placeFor(qreal x, qreal y, qreal height);

private:
    // The rows of the entries, once `loaded` the list of people came.
    void show(bool loaded);

    std::unique_ptr<ShareRowModel> m_rows;
    // Asks for the sharing.
    KnowledgeListState *m_list = nullptr;
};

} // namespace kestrum
