// The countdown to the default item: started by the start-up chore, one
// tick a second, stopped for good by the first key, pointer motion or
// button press. While it runs, the default item's help shows its countdown
// text ("timeout_help", a message pattern whose {0} is the seconds left) and
// the window holds the pointer grab.
//
// At expiry the timer is cleared, the help restored and the grab released
// before the item executes, so that the boxes and dialogs an execution opens
// get the pointer, and nothing is touched after the execution, which may
// have closed the window.
#pragma once

#include <cstdint>
#include <string>

class CountdownSite {
public:
  virtual ~CountdownSite() = default;
  /// A one-shot timer of a second for the next tick.
  virtual void armTimer() = 0;
  /// Removes the pending timer.
  virtual void removeTimer() = 0;
  virtual void grabPointer() = 0;
  virtual void ungrabPointer() = 0;
  /// Makes the default item the current item.
  virtual void selectDefaultItem() = 0;
  /// The default item's "timeout_help" (empty when missing).
  virtual std::u16string countdownPattern() = 0;
  /// Sets the default item's "help" (made when missing).
  virtual void setDefaultItemHelp(const std::u16string& help) = 0;
  /// The execute handler's execute operation, with no data.
  virtual void executeDefaultItem() = 0;
};

class bootmenu_countdown {
public:
  explicit bootmenu_countdown(CountdownSite& site) : site_(site) {}

  /// The walk's result: the default item's countdown and its help as it was.
  void setDefaultItem(int32_t seconds, const std::u16string& savedHelp);
  void clearDefaultItem();

  /// The start-up chore: selects the default item; 0 executes it at once, a
  /// negative count waits for the user, a positive one starts the count.
  void start();
  /// One tick of the timer.
  void tick();
  /// Key, motion or button: stops a running count for good; false when none
  /// ran.
  bool stop();
  /// The window goes: a pending timer is removed.
  void cancelForDestroy();

  /// The default item's help: the countdown text while the count runs, the
  /// saved help otherwise.
  void updateCountdownText();

  bool isRunning() const { return running_; }
  bool hasDefaultItem() const { return hasDefault_; }
  int32_t secondsLeft() const { return seconds_; }
  const std::u16string& savedHelp() const { return savedHelp_; }

  /// The countdown text of a pattern with `seconds` for {0}; empty for an
  /// empty pattern or one that does not format.
  static std::u16string countdownText(const std::u16string& pattern, int32_t seconds);

private:
  CountdownSite& site_;
  int32_t seconds_ = -1;
  bool hasDefault_ = false;
  bool running_ = false;
  std::u16string savedHelp_;
};
