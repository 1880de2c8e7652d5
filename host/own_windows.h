// The top-level windows of this process's own X clients (the module's GUI
// connection), told apart from other programs' windows on the same display.
// Another program's window (another run's tests on a shared X server) must
// neither get the keys meant for the menu, nor count as one of its dialogs,
// nor pass for the menu in a screenshot.
//
// The X-Resource extension names the process of each client; without it,
// or when the server cannot tell the processes, every window counts as ours.
#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace host {

struct TopWindow {
  Window id = 0;
  XWindowAttributes attributes{};
  bool own = true;
};

// The root's shown children, bottom to top, each marked as ours or not.
// Popups (override-redirect) are included; `takesFocus` tells them apart.
std::vector<TopWindow> shownTopWindows(Display* display);

inline bool takesFocus(const TopWindow& window) { return !window.attributes.override_redirect; }

// A window of another program over one of ours, inside the area from the
// screen's corner to (width, height).
bool foreignWindowCoversOurs(const std::vector<TopWindow>& windows, int width, int height);

}  // namespace host
