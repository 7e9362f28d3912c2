#pragma once

#include "core/notifier.h"
#include "pages/home/recommendations/home_file_item.h"
#include "pages/home/recommendations/recommendations_state.h"
#include "services/apis/home/home_api.h"

#include <QObject>
#include <QVariantList>
#include <qqmlintegration.h>

#include <memory>

namespace kestrum {

// The recommended chats, canvases and files of the home screen, of one
// content kind at a time. Made by the home screen, it lives and dies with
// it: the next visit starts empty and loads again.
//
// Every load lasts at least 400 ms, so that the placeholder or the reload
// veil does not flicker. A failure is kept in the state and the earlier
// answer stays on screen. Only the newest load is applied: an answer for
// another tab that arrives after a newer load started is dropped, so the
// items always match the chosen tab. Workspace state: a switch or sign-out
// empties it and drops answers still on their way.
#ifdef Q_MOC_RUN
class RecommendationsNotifier : public kestrum::core::NotifierBase {
#else
class RecommendationsNotifier : public core::Notifier<RecommendationsState> {
#endif
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(kestrum::RecommendationsState state READ state NOTIFY stateChanged)
    // The sections to show, in order, without the empty ones: maps with
    // "title", "count" and "items" (HomeFileItem values).
    Q_PROPERTY(QVariantList sections READ sections NOTIFY stateChanged)
    // The sections as a phone's content tab shows them: on "All" those with
    // items, on any other tab all four, an empty one included.
    Q_PROPERTY(QVariantList tabSections READ tabSections NOTIFY stateChanged)
    // Load when the screen has made it.
    Q_PROPERTY(bool autoLoad MEMBER m_autoLoad)
public:
    static constexpr int kMinimumLoadMs = 400;

    explicit RecommendationsNotifier(QObject *parent = nullptr);
    explicit RecommendationsNotifier(core::Container &container, QObject *parent = nullptr);
    ~RecommendationsNotifier() override;

    // Loads the given type, or the current one without it. Never throws.
    QCoro::Task<void> loadRecommendations(std::optional<models::RecommendationContentType> contentType = std::nullopt);
    // Loads `contentType` unless it is the current one.
    QCoro::Task<void> changeContentType(models::RecommendationContentType contentType);
    QCoro::Task<void> changeContentTypeFromTab(QString tabKey);

    Q_INVOKABLE void reload();
    Q_INVOKABLE void selectTab(const QString &tabKey);
    // Loads the kind of `tabKey`, also when it is the current one.
    Q_INVOKABLE void loadTab(const QString &tabKey);

    QVariantList sections() const;
    QVariantList tabSections() const;
    // The shown sections, built against the container's clock; empty ones
    // only with `keepEmpty`.
    QList<QPair<QString, QList<HomeFileItem>>> shownSections(bool keepEmpty = false) const;

protected:
    static QVariantList sectionsOf(const QList<QPair<QString, QList<HomeFileItem>>> &shown);

    void started() override;

private:
    QCoro::Task<models::RecommendationsResponse> fetchAtLeastMinimum(models::RecommendationContentType type);
    api::HomeApi &api();

    std::unique_ptr<api::HomeApi> m_api;
    core::Lane m_load;
    bool m_autoLoad = false;
};

} // namespace kestrum
