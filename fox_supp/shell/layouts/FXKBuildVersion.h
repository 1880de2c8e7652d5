// The version of this build, as the menu layout's top bar shows it.
#ifndef VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKBUILDVERSION_H
#define VELMORA_FOX_SUPP_SHELL_LAYOUTS_FXKBUILDVERSION_H

#include <string>

constexpr int kBuildVersionMajor = 15;
constexpr int kBuildVersionMinor = 0;
constexpr int kBuildVersionNumber = 27493;

/// "major.minor.number " (with one blank behind), at most 255 characters.
std::string buildVersionText();

#endif
