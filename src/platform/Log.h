#pragma once

#include <QLoggingCategory>

// Errors that are swallowed so that the child never sees them are written
// here. Off unless turned on: QT_LOGGING_RULES="lumikid.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcLumikid)
