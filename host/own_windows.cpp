/*
 * Lists the viewable children of the X root window and marks each by the process behind it.
 * shownTopWindows gets the id ranges of this process's connections from ownClients and matches
 * each window id against them. foreignWindowCoversOurs depends on the bottom-to-top order of that
 * list.
 */
#include "host/own_windows.h"

#include <X11/extensions/XRes.h>
#include <unistd.h>

#include <utility>

namespace host {

namespace {

// (resource base, resource mask) of each client of this process; empty when
// the server cannot say.
std::vector<std::pair<XID, XID>> ownClients(Display* display) {
  std::vector<std::pair<XID, XID>> own;
  int event = 0, error = 0;
  if (!XResQueryExtension(display, &event, &error)) return own;
  int count = 0;
  XResClient* clients = nullptr;
  if (!XResQueryClients(display, &count, &clients)) return own;
  const pid_t self = getpid();
  for (int i = 0; i < count; ++i) {
    XResClientIdSpec wanted{clients[i].resource_base, XRES_CLIENT_ID_PID_MASK};
    long found = 0;
    XResClientIdValue* values = nullptr;
    // A client whose query fails is left out, and the remaining ones are still examined.
    if (XResQueryClientIds(display, 1, &wanted, &found, &values) != Success) continue;
    for (long v = 0; v < found; ++v)
      if (XResGetClientPid(&values[v]) == self) own.emplace_back(clients[i].resource_base, clients[i].resource_mask);
    XResClientIdsDestroy(found, values);
  }
  XFree(clients);
  return own;
}

}  // namespace

std::vector<TopWindow> shownTopWindows(Display* display) {
  std::vector<TopWindow> shown;
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return shown;
  const std::vector<std::pair<XID, XID>> own = ownClients(display);
  for (unsigned i = 0; i < count; ++i) {
    TopWindow window;
    window.id = children[i];
    if (!XGetWindowAttributes(display, children[i], &window.attributes) ||
        window.attributes.map_state != IsViewable)
      continue;
    if (!own.empty()) {
      window.own = false;
      // An X id holds its client's base in the bits outside the mask. With base 400000h and mask
      // 1FFFFFh, window 400007h reduces to 400000h and matches; 600007h does not.
      for (const auto& client : own)
        if ((window.id & ~client.second) == client.first) window.own = true;
    }
    shown.push_back(window);
  }
  if (children) XFree(children);
  return shown;
}

bool foreignWindowCoversOurs(const std::vector<TopWindow>& windows, int width, int height) {
  // One pass is enough because the list runs upwards: a foreign window met before any of ours lies
  // beneath them and is ignored.
  bool oursBelow = false;
  for (const TopWindow& window : windows) {
    if (window.own) {
      oursBelow = true;
      continue;
    }
    const XWindowAttributes& a = window.attributes;
    // The width excludes the border, hence twice border_width. A window at x = -100, 98 wide with
    // border 1, ends at 0 and is outside.
    const bool inside = a.x < width && a.y < height && a.x + a.width + 2 * a.border_width > 0 &&
                        a.y + a.height + 2 * a.border_width > 0;
    if (oursBelow && inside) return true;
  }
  return false;
}

}  // namespace host
