/*
 * Takes the container without using it; consent starts out false.
 */
#include "services/analytics/crash_reporting_service.h"

namespace kestrum {

CrashReportingService::CrashReportingService(core::Container &)
{
}

} // namespace kestrum
