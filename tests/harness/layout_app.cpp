/*
 * Sets the device type, and US English when the caller named no locale, before the options reach
 * the signed-in base.
 */
#include "harness/layout_app.h"

namespace kestrum::testing {

namespace {

SignedInApp::Options inLayout(DeviceType type, SignedInApp::Options options)
{
    options.deviceType = type;
    if (options.locale.isEmpty())
        options.locale = QStringLiteral("en_US");
    return options;
}

} // namespace

LayoutApp::LayoutApp(DeviceType type, Options options)
    : SignedInApp(inLayout(type, std::move(options)))
    , m_mobile(type == DeviceType::Mobile)
{
}

} // namespace kestrum::testing
