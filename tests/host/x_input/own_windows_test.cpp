// The host tells the module's windows (this process's X clients) from other
// programs' windows on the same X server: another program's window, mapped
// over ours, is not ours, and it covers ours.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "host/own_windows.h"

namespace {

using host::TopWindow;

const TopWindow* find(const std::vector<TopWindow>& windows, Window id) {
  auto it = std::find_if(windows.begin(), windows.end(), [id](const TopWindow& w) { return w.id == id; });
  return it == windows.end() ? nullptr : &*it;
}

Window mapWindow(Display* display, int x, int y, int w, int h) {
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), x, y, w, h, 0, 0, 0);
  XMapRaised(display, window);
  XSync(display, False);
  return window;
}

TEST(OwnWindows, AnotherProgramsWindowOverOursIsNotOursAndCoversIt) {
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  const Window ours = mapWindow(display, 0, 0, 800, 600);

  // The other program maps its window over ours, tells its id, and waits
  // until it is told to go.
  int told[2], go[2];
  ASSERT_EQ(pipe(told), 0);
  ASSERT_EQ(pipe(go), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Display* other = XOpenDisplay(nullptr);
    Window theirs = other ? mapWindow(other, 100, 100, 300, 200) : 0;
    if (write(told[1], &theirs, sizeof theirs) != sizeof theirs) _exit(1);
    char byte;
    if (read(go[0], &byte, 1) != 1) _exit(1);
    _exit(0);
  }
  Window theirs = 0;
  ASSERT_EQ(read(told[0], &theirs, sizeof theirs), static_cast<ssize_t>(sizeof theirs));
  ASSERT_NE(theirs, 0u);

  const std::vector<TopWindow> shown = host::shownTopWindows(display);
  ASSERT_NE(find(shown, ours), nullptr);
  ASSERT_NE(find(shown, theirs), nullptr);
  EXPECT_TRUE(find(shown, ours)->own);
  EXPECT_FALSE(find(shown, theirs)->own);
  EXPECT_TRUE(host::takesFocus(*find(shown, theirs)));
  EXPECT_TRUE(host::foreignWindowCoversOurs(shown, 800, 600));
  // Outside the area the shots take, it covers nothing of it.
  EXPECT_FALSE(host::foreignWindowCoversOurs(shown, 100, 100));

  // With ours raised over it, it no longer covers ours.
  XRaiseWindow(display, ours);
  XSync(display, False);
  EXPECT_FALSE(host::foreignWindowCoversOurs(host::shownTopWindows(display), 800, 600));

  const char byte = 'g';
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(status, 0);
  XDestroyWindow(display, ours);
  XCloseDisplay(display);
}

}  // namespace
