/*
 * Plays a script of keys, text, pointer moves, clicks, waits and screenshots on an X display,
 * through XTest and on a thread of its own. open() must succeed before start(); the thread then
 * waits for one byte on the frame pipe, takes a first screenshot and plays the steps in order
 * until one fails or a stop arrives. The mutex guards the progress and error that describe()
 * reports, while a stop travels by an atomic flag and a second pipe. The display is used by open()
 * before the thread exists and closed after it is joined.
 */
#include "host/input_player.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <vector>

#include "host/input_keys.h"
#include "host/scenario_values.h"

namespace host {

namespace {

// Between two key events, so that the menu sees them as separate presses.
constexpr unsigned kKeyGapMs = 20;

// The short wait after an event, so that the next one is a separate press;
// not cut short by a stop, so that a step that was sent counts as played.
void settle() { usleep(kKeyGapMs * 1000); }

void closeFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

}  // namespace

InputPlayer::InputPlayer(InputScript script, ScreenShots& shots) : script_(std::move(script)), shots_(shots) {}

InputPlayer::~InputPlayer() {
  // The thread has to be joined first, because until it ends it still polls these pipes and uses
  // the display.
  stop();
  closeFd(frameRead_);
  closeFd(frameWrite_);
  closeFd(stopRead_);
  closeFd(stopWrite_);
  if (display_) XCloseDisplay(display_);
}

bool InputPlayer::open(std::string& why) {
  display_ = XOpenDisplay(nullptr);
  if (!display_) {
    why = "[input] needs an X display: none at DISPLAY";
    return false;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    why = "[input] needs the XTest extension of the X server";
    return false;
  }
  int frame[2], stopPipe[2];
  if (::pipe2(frame, O_CLOEXEC) != 0 || ::pipe2(stopPipe, O_CLOEXEC) != 0) {
    why = "no pipe for the input player";
    return false;
  }
  frameRead_ = frame[0];
  frameWrite_ = frame[1];
  stopRead_ = stopPipe[0];
  stopWrite_ = stopPipe[1];
  if (script_.pointerRest) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), script_.pointerRest->first,
                         script_.pointerRest->second, CurrentTime);
    XSync(display_, False);
  }
  return true;
}

void InputPlayer::start() {
  // A thread that is still joinable is left alone: assigning over it would terminate the process.
  if (display_ && !thread_.joinable()) thread_ = std::thread([this] { run(); });
}

void InputPlayer::stop() {
  if (!thread_.joinable()) return;
  stopping_.store(true);
  const char byte = 's';
  // No reader takes this byte out, so the stop pipe stays readable and ends the first-frame wait
  // as well as any later pause. The flag is set before the write, so a woken thread already finds
  // it set.
  if (::write(stopWrite_, &byte, 1) != 1) {
    // The thread also looks at the flag between steps.
  }
  thread_.join();
}

nlohmann::json InputPlayer::describe() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return {{"steps", script_.steps.size()},
          {"played", played_},
          {"first_frame", firstFrame_},
          {"error", error_.empty() ? nlohmann::json() : nlohmann::json(error_)}};
}

void InputPlayer::fail(const std::string& why) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (error_.empty()) error_ = why;
}

void InputPlayer::run() {
  if (!waitForFirstFrame()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    firstFrame_ = true;
  }
  shots_.take(display_, "first_frame");
  for (size_t i = 0; i < script_.steps.size() && !stopping_.load(); ++i) {
    // A failed or interrupted step ends the script uncounted: if the third step fails, played_
    // stays at 2.
    if (!play(script_.steps[i])) return;
    std::lock_guard<std::mutex> lock(mutex_);
    played_ = i + 1;
  }
}

bool InputPlayer::waitForFirstFrame() {
  pollfd fds[2] = {{frameRead_, POLLIN, 0}, {stopRead_, POLLIN, 0}};
  for (;;) {
    int ready = ::poll(fds, 2, -1);
    if (ready < 0 && errno == EINTR) continue;
    // Tested before the frame pipe is read, so a stop wins when both are ready.
    if (ready < 0 || (fds[1].revents & POLLIN)) return false;
    char byte = 0;
    ssize_t got = ::read(frameRead_, &byte, 1);
    if (got < 0 && errno == EINTR) continue;
    if (got != 1) {
      fail("the module ended its first-frame notice without a frame");
      return false;
    }
    return true;
  }
}

bool InputPlayer::pause(unsigned ms) {
  pollfd stop{stopRead_, POLLIN, 0};
  // A fixed deadline keeps the total wait right when a signal interrupts poll: a pause of 50 ms
  // interrupted after 20 polls again for the remaining 30 at most. A pause of 0 returns at once
  // with the state of the stop flag.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0) return !stopping_.load();
    int ready = ::poll(&stop, 1, static_cast<int>(left.count()));
    if (ready > 0) return false;
  }
}

bool InputPlayer::play(const InputStep& step) {
  using Kind = InputStep::Kind;
  switch (step.kind) {
    case Kind::Key:
      return pressKeys(step.text);
    case Kind::Type:
      return typeText(step.text);
    case Kind::Move:
      XTestFakeMotionEvent(display_, DefaultScreen(display_), step.x, step.y, CurrentTime);
      XSync(display_, False);
      settle();
      return true;
    case Kind::Click:
      if (step.at) XTestFakeMotionEvent(display_, DefaultScreen(display_), step.x, step.y, CurrentTime);
      XTestFakeButtonEvent(display_, static_cast<unsigned>(step.button), True, CurrentTime);
      XSync(display_, False);
      settle();
      XTestFakeButtonEvent(display_, static_cast<unsigned>(step.button), False, CurrentTime);
      XSync(display_, False);
      settle();
      return true;
    case Kind::Pause:
      return pause(step.number);
    case Kind::Shot:
      XSync(display_, False);
      shots_.take(display_, step.text);
      return true;
    case Kind::Windows:
      // The count must match exactly, so three shown windows do not satisfy a step that wants two.
      // It is looked up again about every 20 ms, and apart from a match only a stop ends the wait.
      while (shownTopWindows() != static_cast<int>(step.number))
        if (!pause(20)) return false;
      return true;
  }
  return true;
}

// Shown top-level windows of the display, not counting popups (menus and
// lists, which take no focus); the topmost is last.
int InputPlayer::shownTopWindows() {
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
  int shown = 0;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
        !attributes.override_redirect)
      ++shown;
  }
  if (children) XFree(children);
  return shown;
}

void InputPlayer::focusTopWindow() {
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return;
  // Goes from the top of the stack downwards. Comparing before decrementing suits the unsigned
  // index: a count of 3 visits 2, 1, 0 and a count of 0 visits nothing.
  for (unsigned i = count; i-- > 0;) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) && attributes.map_state == IsViewable &&
        !attributes.override_redirect) {
      XSetInputFocus(display_, children[i], RevertToPointerRoot, CurrentTime);
      break;
    }
  }
  if (children) XFree(children);
  XSync(display_, False);
}

// Presses one key symbol with Shift where the keyboard has it on the second
// level. A symbol the keyboard lacks is put on a spare key code for the one
// press and taken off again.
bool InputPlayer::tapKey(KeySym key) {
  KeyCode code = XKeysymToKeycode(display_, key);
  bool shift = false;
  KeyCode spare = 0;
  if (code) {
    // Level 0 is the plain key, level 1 the shifted one. On a US layout "A" shares its key code
    // with "a": level 0 differs and level 1 matches, so Shift is added, whereas "a" matches level
    // 0 and goes without.
    shift = XkbKeycodeToKeysym(display_, code, 0, 0) != key && XkbKeycodeToKeysym(display_, code, 0, 1) == key;
  } else {
    int low = 0, high = 0, perCode = 0;
    XDisplayKeycodes(display_, &low, &high);
    KeySym* map = XGetKeyboardMapping(display_, static_cast<KeyCode>(low), high - low + 1, &perCode);
    // The map holds perCode symbols for each key code, starting at low; with perCode 7, the code
    // low + 2 owns entries 14 to 20. The search runs down from the highest code and takes the
    // first whose entries are all NoSymbol.
    for (int c = high; map && c >= low && !spare; --c) {
      bool empty = true;
      for (int k = 0; k < perCode; ++k)
        if (map[(c - low) * perCode + k] != NoSymbol) empty = false;
      if (empty) spare = static_cast<KeyCode>(c);
    }
    if (map) XFree(map);
    if (!spare) {
      fail("no spare key code for a typed character");
      return false;
    }
    // With the symbol on both levels, the key yields it with or without Shift, so `shift` can stay
    // false.
    KeySym both[2] = {key, key};
    XChangeKeyboardMapping(display_, spare, 2, both, 1);
    XSync(display_, False);
    code = spare;
  }
  const KeyCode shiftCode = XKeysymToKeycode(display_, XK_Shift_L);
  if (shift) XTestFakeKeyEvent(display_, shiftCode, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(display_, shiftCode, False, CurrentTime);
  XSync(display_, False);
  if (spare) {
    // Give the client time to look the key up before the mapping goes.
    for (int i = 0; i < 5; ++i) settle();
    // Emptying the key code again lets the next search find it; otherwise each missing character
    // would use up another spare.
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_, spare, 2, none, 1);
    XSync(display_, False);
  }
  settle();
  return true;
}

bool InputPlayer::pressKeys(const std::string& names) {
  for (const std::string& word : scenarioWords(names)) {
    KeyCombo combo;
    std::string why;
    if (!parseKeyCombo(word, combo, why)) {
      fail(why);
      return false;
    }
    // Done anew for each word, since the previous key may have opened or closed a window.
    focusTopWindow();
    std::vector<KeyCode> held;
    for (KeySym modifier : combo.modifiers) {
      KeyCode code = XKeysymToKeycode(display_, modifier);
      if (!code) continue;
      XTestFakeKeyEvent(display_, code, True, CurrentTime);
      held.push_back(code);
    }
    XSync(display_, False);
    bool ok;
    if (held.empty()) {
      ok = tapKey(combo.key);
    } else {
      // With modifiers held the key is pressed as it stands, no Shift added.
      KeyCode code = XKeysymToKeycode(display_, combo.key);
      if (code) {
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
      }
      ok = code != 0;
      if (!ok) fail("no key code for \"" + word + "\"");
    }
    // Runs before the failure return, so that no modifier stays down on the display. Ctrl then Alt
    // pressed means Alt then Ctrl released.
    for (auto it = held.rbegin(); it != held.rend(); ++it) XTestFakeKeyEvent(display_, *it, False, CurrentTime);
    XSync(display_, False);
    if (!ok) return false;
    settle();
  }
  return true;
}

bool InputPlayer::typeText(const std::string& text) {
  std::vector<KeySym> keys;
  std::string why;
  if (!keysForText(text, keys, why)) {
    fail(why);
    return false;
  }
  focusTopWindow();
  // The stop flag is looked at before each character, so a long text can end early; the step then
  // returns false and is not counted as played.
  for (KeySym key : keys)
    if (stopping_.load() || !tapKey(key)) return false;
  keys.assign(keys.size(), NoSymbol);
  return true;
}

}  // namespace host
