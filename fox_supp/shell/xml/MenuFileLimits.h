// MenuFileLimits: how much of a menu file one shell window takes in.
//
// The menu file comes from the boot medium or over the network, so a window
// holds at most MAX_ITEMS items (its item table is the count) and takes at
// most MAX_ENTRIES menu entries and MAX_GROUPS groups from files over its
// life; what lies beyond is skipped. Each load
// (a named menu, the groups, a template) reports what it skipped in one line
// on standard error.
//
//   MenuFileLoad load(window);            // reports when it ends
//   if (load.take(MenuFileLimits::ITEMS)) window->addNamedItem(group, record);
#ifndef VELMORA_FOX_SUPP_SHELL_XML_MENUFILELIMITS_H
#define VELMORA_FOX_SUPP_SHELL_XML_MENUFILELIMITS_H

#include <cstddef>

class FXKShellWindow;

class MenuFileLimits {
public:
  enum Kind { ITEMS, ENTRIES, GROUPS, KINDS };

  static constexpr std::size_t MAX_ITEMS = 4096;
  static constexpr std::size_t MAX_ENTRIES = 4096;
  static constexpr std::size_t MAX_GROUPS = 256;

  /// The limit of a kind.
  static std::size_t limit(Kind kind);

  /// Counts one more of `kind` and answers true while the window is within
  /// its limit; beyond it, counts a skip and answers false.
  bool take(Kind kind);
  /// Counts a skip of `kind` whose limit the caller found reached.
  void skip(Kind kind) { ++skipped_[kind]; }

  std::size_t count(Kind kind) const { return counts_[kind]; }
  std::size_t skipped(Kind kind) const { return skipped_[kind]; }

  /// One line on standard error naming what was skipped since the last
  /// report; nothing when nothing was.
  void report();

private:
  std::size_t counts_[KINDS] = {};
  std::size_t skipped_[KINDS] = {};
};

/// The limits of `window` when it is filled from files (an XML shell
/// window); none for any other window.
MenuFileLimits* menuFileLimits(FXKShellWindow* window);

/// One load from a file into a window: takes from the window's limits and
/// reports what it skipped when it ends.
class MenuFileLoad {
public:
  explicit MenuFileLoad(FXKShellWindow* window) : limits_(menuFileLimits(window)) {}
  ~MenuFileLoad() {
    if (limits_) limits_->report();
  }
  MenuFileLoad(const MenuFileLoad&) = delete;
  MenuFileLoad& operator=(const MenuFileLoad&) = delete;

private:
  MenuFileLimits* limits_;
};

/// Takes one of `kind` from the window's limits; true for a window without
/// limits.
bool takeFromLimits(FXKShellWindow* window, MenuFileLimits::Kind kind);

#endif
