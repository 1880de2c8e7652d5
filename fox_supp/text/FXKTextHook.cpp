/*
 * Holds one unowned, process-wide hook pointer, null until one is installed.
 */
#include "fox_supp/text/FXKTextHook.h"

namespace {
FXKTextHook* installedHook = nullptr;
}

FXKTextHook* getGlobalTextHook() { return installedHook; }

void setGlobalTextHook(FXKTextHook* hook) { installedHook = hook; }
