/*
 * Reports the first paint once over an inherited descriptor. arm() takes the descriptor,
 * noteEvent() records a matching expose event, and send() writes the byte and resets fd_ to -1,
 * which turns the later steps into no-ops until armed again.
 */
#include "platform/fox/fxfirstframe.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace vfx {

void FXFirstFrameNotice::arm() {
  const char* text = std::getenv(FIRST_FRAME_FD_VARIABLE);
  if (!text) return;
  char* end = nullptr;
  errno = 0;
  const long fd = std::strtol(text, &end, 10);
  const bool valid = end != text && *end == '\0' && errno == 0 && fd >= 0 && fd < 65536;
  // text points into the environment, so it is parsed before the variable goes. An invalid value
  // is removed as well.
  unsetenv(FIRST_FRAME_FD_VARIABLE);
  if (valid) {
    fd_ = static_cast<int>(fd);
    painted_ = false;
  }
}

void FXFirstFrameNotice::noteEvent(FX::FXApp* app, const FXRawEvent& ev) {
  if (fd_ < 0 || painted_ || !app) return;
  if (ev.xany.type != Expose && ev.xany.type != GraphicsExpose) return;
  FX::FXWindow* window = app->findWindowWithId(static_cast<FXID>(ev.xany.window));
  FX::FXWindow* shell = window ? window->getShell() : nullptr;
  if (shell && shell->getParent() == app->getRootWindow() && shell->shown()) painted_ = true;
}

void FXFirstFrameNotice::send(FX::FXApp* app) {
  if (fd_ < 0) return;
  if (app && app->isInitialized()) app->flush(true);
  ssize_t written;
  // Only an interrupted write is repeated; after another error the descriptor is still closed, so
  // the waiting side is not left hanging on it.
  do {
    written = ::write(fd_, &FIRST_FRAME_BYTE, 1);
  } while (written < 0 && errno == EINTR);
  ::close(fd_);
  fd_ = -1;
}

}  // namespace vfx
