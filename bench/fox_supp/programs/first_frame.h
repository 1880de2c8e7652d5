// What both first-frame programs share: the window they open, and how they
// tell the benchmark that the first frame is on the screen.
#ifndef BENCH_FOX_SUPP_PROGRAMS_FIRST_FRAME_H
#define BENCH_FOX_SUPP_PROGRAMS_FIRST_FRAME_H

#include <unistd.h>

#include <cstdlib>

#include "platform/fox/fxbase.h"

namespace first_frame {

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// A main window that notes when it has been painted.
class Window : public FX::FXMainWindow {
  FXDECLARE(Window)
public:
  Window(FX::FXApp* app)
      : FX::FXMainWindow(app, "Velmora", nullptr, nullptr, FX::DECOR_NONE, 0, 0, kWidth, kHeight) {}
  long onPaint(FX::FXObject* sender, FX::FXSelector sel, void* ptr) {
    const long handled = FX::FXMainWindow::onPaint(sender, sel, ptr);
    painted = true;
    return handled;
  }
  bool painted = false;

protected:
  Window() = default;
};

FXDEFMAP(Window) WindowMap[] = {FXMAPFUNC(FX::SEL_PAINT, 0, Window::onPaint)};
FXIMPLEMENT(Window, FX::FXMainWindow, WindowMap, ARRAYNUMBER(WindowMap))

// The descriptor the benchmark reads the "painted" byte from (argv[1]).
inline int reportDescriptor(int argc, char** argv) { return argc > 1 ? std::atoi(argv[1]) : -1; }

inline void reportPainted(int fd) {
  if (fd < 0) return;
  const char byte = 'P';
  if (::write(fd, &byte, 1) != 1) std::abort();
  ::close(fd);
}

}  // namespace first_frame

#endif
