/*
 * Defines the category declared in the header, with info messages and above enabled by default.
 */
#include "platform/Log.h"

Q_LOGGING_CATEGORY(lcLumikid, "lumikid", QtInfoMsg)
