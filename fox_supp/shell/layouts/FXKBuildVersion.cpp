/*
 * Formats the three version constants as text, here "15.0.27493 ".
 */
#include "fox_supp/shell/layouts/FXKBuildVersion.h"

#include <cstdio>

std::string buildVersionText() {
  char text[256];
  std::snprintf(text, sizeof text, "%d.%d.%d ", kBuildVersionMajor, kBuildVersionMinor, kBuildVersionNumber);
  return text;
}
