/*
 * Defines the logging category that the upload code writes to.
 */
#include "upload/upload_log.h"

Q_LOGGING_CATEGORY(lcUpload, "kestrum.upload")
