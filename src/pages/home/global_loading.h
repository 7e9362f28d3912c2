#pragma once

#include "pages/home/home_provider.h"

#include <QPointer>

namespace kestrum {

// Turns the app-wide loading overlay on for as long as it lives, and off
// when the action ends, however it ends (the screen may be gone by then;
// the overlay's owner is not).
class GlobalLoading {
public:
    explicit GlobalLoading(HomeProvider *home)
        : m_home(home)
    {
        if (m_home)
            m_home->setGlobalLoading(true);
    }
    ~GlobalLoading()
    {
        if (m_home)
            m_home->setGlobalLoading(false);
    }
    GlobalLoading(const GlobalLoading &) = delete;
    GlobalLoading &operator=(const GlobalLoading &) = delete;

private:
    QPointer<HomeProvider> m_home;
};

} // namespace kestrum
