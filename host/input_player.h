// Plays a scenario's [input] script as real X input, on a thread with an X
// connection of its own, as a person at the machine would: the pointer rests
// where the script says before the module starts, the script waits for the
// module's first painted frame (the GUI layer's notice on a pipe), takes a
// screenshot of it, then plays its steps through the XTest extension. Before
// every key it gives the module's topmost shown window the input focus, as a
// window manager would; other programs' windows on the display never get it.
//
// What is typed is never kept beyond the step that types it: not in the
// report, not in messages.
#pragma once

#include <X11/Xlib.h>

#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "host/run_setup.h"
#include "host/screen_shots.h"

namespace host {

class InputPlayer {
public:
  InputPlayer(InputScript script, ScreenShots& shots);
  ~InputPlayer();

  InputPlayer(const InputPlayer&) = delete;
  InputPlayer& operator=(const InputPlayer&) = delete;

  // Connects to DISPLAY, checks for XTest, makes the first-frame pipe and
  // puts the pointer at its rest. False with a message otherwise.
  bool open(std::string& why);

  // The write end of the first-frame pipe, for the module's environment.
  int firstFrameDescriptor() const { return frameWrite_; }

  // Starts the thread; it waits for the first frame.
  void start();

  // Ends the script where it stands and joins the thread.
  void stop();

  // {"steps", "played", "first_frame", "error"} for the report.
  nlohmann::json describe() const;

private:
  void run();
  bool waitForFirstFrame();
  bool play(const InputStep& step);
  bool pause(unsigned ms);  // false when asked to stop
  void focusTopWindow();
  int shownTopWindows();
  bool pressKeys(const std::string& names);
  bool typeText(const std::string& text);
  bool tapKey(KeySym key);
  void fail(const std::string& why);

  InputScript script_;
  ScreenShots& shots_;
  Display* display_ = nullptr;
  int frameRead_ = -1, frameWrite_ = -1;
  int stopRead_ = -1, stopWrite_ = -1;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  size_t played_ = 0;
  bool firstFrame_ = false;
  std::string error_;
};

}  // namespace host
