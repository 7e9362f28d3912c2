#include "platforms/desktop/pages/knowledge/desktop_tag_management_state.h"

#include "app/assets/app_assets.h"
#include "core/clock.h"
#include "core/container.h"
#include "pages/knowledge/tag_list_notifier.h"
#include "platforms/desktop/pages/knowledge/anchored_menu.h"
#include "platforms/desktop/pages/knowledge/desktop_tag_rows.h"
#include "widgets/commons/dialog_host.h"
#include "widgets/commons/toast_helper.h"

#include <QCoro/QCoroTask>

namespace kestrum {

DesktopTagManagementState::DesktopTagManagementState(QObject *parent)
    : core::Notifier<DesktopTagManagementUIModel>(core::Scope::Workspace, DesktopTagManagementUIModel::getDefault(), parent)
    , m_rows(std::make_unique<DesktopTagRowListModel>())
{
}

DesktopTagManagementState::DesktopTagManagementState(core::Container &container)
    : core::Notifier<DesktopTagManagementUIModel>(container, core::Scope::Workspace)
    , m_rows(std::make_unique<DesktopTagRowListModel>())
{
    attach(container);
}

DesktopTagManagementState::~DesktopTagManagementState() = default;

void DesktopTagManagementState::attach(core::Container &container)
{
    if (m_tags)
        return;
    m_container = &container;
    m_tags = &container.get<TagListNotifier>();
    m_searchTimer = container.clock().createTimer();
    m_searchTimer->setSingleShot(true);
    connect(m_searchTimer.get(), &core::ClockTimer::timeout, this, [this] {
        update([this](DesktopTagManagementUIModel &next) { next.searchText = m_typed; });
        run(m_tags->fetchTagList(keyword(), 1, TagListNotifier::kDefaultTake), [] {});
    });
    connect(m_tags, &core::NotifierBase::stateChanged, this, [this] {
        m_rows->show(m_tags->state().tags);
        Q_EMIT tagsChanged();
    });
    m_rows->show(m_tags->state().tags);
}

void DesktopTagManagementState::started()
{
    if (!container())
        return;
    attach(*container());
    Q_EMIT tagsChanged();
    run(m_tags->fetchTagList(std::nullopt, 1, TagListNotifier::kWideTake), [] {});
}

void DesktopTagManagementState::onReset()
{
    if (m_searchTimer)
        m_searchTimer->stop();
    m_typed.clear();
}

QAbstractItemModel *DesktopTagManagementState::rows() const
{
    return m_rows.get();
}

bool DesktopTagManagementState::showsSpinner() const
{
    return m_tags && m_tags->state().isLoading && m_tags->state().tags.isEmpty();
}

bool DesktopTagManagementState::showsOverlaySpinner() const
{
    return m_tags && m_tags->state().isLoading && !m_tags->state().tags.isEmpty();
}

bool DesktopTagManagementState::showsEmpty() const
{
    return m_tags && !m_tags->state().isLoading && m_tags->state().tags.isEmpty();
}

bool DesktopTagManagementState::isLoadingMore() const
{
    return m_tags && m_tags->state().isLoadingMore;
}

QString DesktopTagManagementState::emptyText() const
{
    return state().searchText.isEmpty() ? QStringLiteral("No tags yet") : QStringLiteral("No tags found");
}

std::optional<QString> DesktopTagManagementState::keyword() const
{
    return state().searchText.isEmpty() ? std::nullopt : std::optional(state().searchText);
}

void DesktopTagManagementState::setSearchText(const QString &text)
{
    m_typed = text;
    if (m_searchTimer)
        m_searchTimer->start(kSearchDebounceMs);
}

void DesktopTagManagementState::listScrolled(qreal visibleBottom, qreal contentHeight)
{
    if (!m_tags || visibleBottom < contentHeight - 200 || m_tags->state().isLoadingMore || !m_tags->state().hasMoreData)
        return;
    run(m_tags->loadMore(), [] {});
}

void DesktopTagManagementState::refreshTags()
{
    if (m_tags)
        run(m_tags->refresh(keyword()), [] {});
}

void DesktopTagManagementState::tagSaved(bool edited)
{
    if (!m_container)
        return;
    m_container->get<ToastHelper>().showSuccess(edited ? QStringLiteral("Tag updated successfully")
                                                       : QStringLiteral("Tag created successfully"),
                                                AppAssets::init().checkIcon().path);
    refreshTags();
}

void DesktopTagManagementState::deleteTag(const QString &tagId)
{
    if (!m_container)
        return;
    m_container->get<DialogHost>().showDeleteConfirmation(
        QStringLiteral("Delete this tag?"), QStringLiteral("Tag will be deleted, items remain."), QStringLiteral("Delete"),
        whileAlive([this, tagId] { run(removeTag(tagId), [] {}); }), [] {},
        QColor::fromRgba(DialogHost::kDeleteDefaultColor));
}

QCoro::Task<void> DesktopTagManagementState::removeTag(QString tagId)
{
    const auto deleted = co_await guarded(m_tags->deleteTag(std::move(tagId)));
    if (!deleted || !*deleted)
        co_return;
    m_container->get<ToastHelper>().showSuccess(QStringLiteral("Tag deleted successfully"), AppAssets::init().checkIcon().path);
    refreshTags();
}

void DesktopTagManagementState::viewItems(const QString &tagId)
{
    Q_EMIT viewItemsRequested(tagId);
}

QPointF DesktopTagManagementState::menuPosition(qreal x, qreal y, qreal width, qreal height, qreal windowWidth,
                                                qreal windowHeight)
{
    return anchored_menu::place(QRectF(x, y, width, height), QSizeF(windowWidth, windowHeight), kMenuWidth);
}

} // namespace kestrum
