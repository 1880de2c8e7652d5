// The first-frame notice: the environment names a pipe before the
// application is created; one byte arrives once a shown top-level window has
// painted and the loop is idle, and never before or twice.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "platform/fox/fxfirstframe.h"
#include "tests/platform/fox/fox_test_app.h"
#include "tests/platform/fox/fox_test_window.h"

namespace {

using vfx_test::app;

struct Pipe {
  int read = -1;
  int write = -1;
};

Pipe& noticePipe() {
  static Pipe pipe = [] {
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) std::abort();
    setenv(vfx::FIRST_FRAME_FD_VARIABLE, std::to_string(fds[1]).c_str(), 1);
    return Pipe{fds[0], fds[1]};
  }();
  return pipe;
}

// What the pipe holds now; `ended` tells whether its write end is closed.
std::string drain(int fd, bool* ended) {
  std::string bytes;
  char buffer[16];
  *ended = false;
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      bytes.append(buffer, static_cast<size_t>(got));
      continue;
    }
    *ended = got == 0;
    return bytes;
  }
}

bool readable(int fd) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) == 1;
}

// Steps the loop until the pipe has something to read, bounded by time.
bool runUntilReadable(int fd) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    if (readable(fd)) return true;
    app().runOneEvent(false);
  }
  return readable(fd);
}

TEST(FirstFrame, OneByteOnceAShownWindowHasPaintedAndTheVariableIsGone) {
  const Pipe& pipe = noticePipe();
  vfx::FXApp& application = app();  // created with the variable set
  EXPECT_EQ(std::getenv(vfx::FIRST_FRAME_FD_VARIABLE), nullptr);

  // A window that is created but never shown paints nothing: no notice.
  auto* hidden = new FX::FXMainWindow(&application, "Hidden", nullptr, nullptr, vfx::DECOR_NONE, 0, 0, 100, 100);
  hidden->create();
  for (int i = 0; i < 2000; ++i) application.runOneEvent(false);
  EXPECT_FALSE(readable(pipe.read));

  FX::FXMainWindow* window = vfx_test::makeMenuSizedWindow(application, FXRGB(0x33, 0x66, 0xcc));
  new FX::FXLabel(window, "Boot menu", nullptr, vfx::LAYOUT_CENTER_X | vfx::LAYOUT_CENTER_Y);
  window->create();
  window->show(vfx::PLACEMENT_DEFAULT);
  ASSERT_TRUE(runUntilReadable(pipe.read));

  // The window is on the screen when the byte comes: its picture is there.
  const vfx_test::WindowPicture picture = vfx_test::grabPicture(window);
  ASSERT_TRUE(picture.grabbed);
  EXPECT_EQ(picture.at(0, 0), FXRGB(0x33, 0x66, 0xcc) & 0x00ffffffu);

  // Exactly one byte, and the layer closed its end: the pipe ends.
  for (int i = 0; i < 2000; ++i) application.runOneEvent(false);
  bool ended = false;
  EXPECT_EQ(drain(pipe.read, &ended), std::string(1, vfx::FIRST_FRAME_BYTE));
  EXPECT_TRUE(ended);

  // A second window and more painting send nothing more.
  window->hide();
  window->show(vfx::PLACEMENT_DEFAULT);
  for (int i = 0; i < 2000; ++i) application.runOneEvent(false);
  EXPECT_EQ(drain(pipe.read, &ended), "");
  delete window;
  delete hidden;
}

// Values that are no descriptor arm nothing and are cleared all the same.
TEST(FirstFrame, AVariableThatIsNoNumberArmsNothing) {
  for (const char* text : {"", "x", "-1", "12x", "99999999999"}) {
    setenv(vfx::FIRST_FRAME_FD_VARIABLE, text, 1);
    vfx::FXFirstFrameNotice notice;
    notice.arm();
    EXPECT_EQ(std::getenv(vfx::FIRST_FRAME_FD_VARIABLE), nullptr) << text;
    EXPECT_FALSE(notice.awaitingIdle()) << text;
    notice.send(nullptr);  // nothing armed: writes nowhere
  }
}

}  // namespace
