#pragma once

#include "core/container.h"
#include "core/notifier.h"

#include <QObject>
#include <QString>

#include <utility>
#include <qqmlintegration.h>

namespace kestrum {

// The visible tab of the handheld home screen. It has no value equality on
// purpose: every operation tells listeners, also when the index stays.
struct PageIndexState {
    Q_GADGET
    QML_VALUE_TYPE(pageIndexState)
    Q_PROPERTY(int currentPageIndex MEMBER currentPageIndex)
public:
    int currentPageIndex = 0;

    static PageIndexState getDefault() { return {}; }
    PageIndexState copyWith(int index) const { return PageIndexState{index}; }
};

// Chooses the handheld home screen's tab from anywhere. User state: the next
// person to sign in starts on the chat tab.
class PageIndexProvider : public core::Notifier<PageIndexState> {
    Q_OBJECT
    QML_ELEMENT
    KESTRUM_CONTAINER_SINGLETON(PageIndexProvider)
    Q_PROPERTY(kestrum::PageIndexState state READ state NOTIFY stateChanged)
public:
    // The tabs, in the order of the screen's pages.
    enum Tab { Chat = 0, Knowledge = 1, Settings = 2, Agents = 3, Profile = 4 };
    Q_ENUM(Tab)

    explicit PageIndexProvider(core::Container &)
        : core::Notifier<PageIndexState>(core::Scope::User)
    {
    }

    Q_INVOKABLE void navigateToPage(int index) { setState(state().copyWith(index)); }
    Q_INVOKABLE void navigateToHome() { navigateToPage(Chat); }
    Q_INVOKABLE void navigateToKnowledge() { navigateToPage(Knowledge); }
    // The knowledge tab, which then asks how to begin uploading (the upload
    // tutorial's last step). The tab takes the offer when it is made or, if
    // it is not there yet, when it opens.
    Q_INVOKABLE void navigateToKnowledgeUpload()
    {
        m_uploadOffered = true;
        navigateToPage(Knowledge);
        Q_EMIT uploadOffered();
    }
    bool takeUploadOffer() { return std::exchange(m_uploadOffered, false); }
    // The knowledge tab with its upload menu, whose file picker starts at
    // once (taken as the offer above is).
    Q_INVOKABLE void navigateToKnowledgePick()
    {
        m_pickOffered = true;
        navigateToPage(Knowledge);
        Q_EMIT uploadOffered();
    }
    bool takePickOffer() { return std::exchange(m_pickOffered, false); }

    // The screen-view name logged for a tab ("HomeTab_Chat" for any unknown index).
    Q_INVOKABLE static QString screenName(int index);

Q_SIGNALS:
    void uploadOffered();

protected:
    void onReset() override
    {
        m_uploadOffered = false;
        m_pickOffered = false;
    }

private:
    bool m_uploadOffered = false;
    bool m_pickOffered = false;
};

} // namespace kestrum
