#pragma once

#include <QLoggingCategory>

// The upload pipeline's log ("kestrum.upload"). Never a pre-signed address.
Q_DECLARE_LOGGING_CATEGORY(lcUpload)
