#pragma once
// The service numbers (ServiceType, ServerType, LanguageKind, ServiceCodePage, MultiCodePageMode) are
// the resource layer's globals: see ResGlobals.h.
#include "res/ResGlobals.h"
