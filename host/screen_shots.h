// Screenshots of the 800x600 area the menu fills, as PNG files in one
// folder, and the list of those taken, for the report. Any thread may take
// one, each through an X connection of its own.
#pragma once

#include <X11/Xlib.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace host {

class ScreenShots {
public:
  // `folder` is made when the first picture is saved.
  explicit ScreenShots(std::string folder) : folder_(std::move(folder)) {}

  // Saves the area as NAME.png; false (and a note in the list) when the
  // display cannot be read or the file not written.
  bool take(Display* display, const std::string& name);

  // Opens a connection to DISPLAY for this one picture (the watchdog's).
  bool takeOnOwnConnection(const std::string& name);

  // [{"name": ..., "file": ...}, ...] in the order taken.
  nlohmann::json list() const;

private:
  std::string folder_;
  mutable std::mutex mutex_;
  nlohmann::json taken_ = nlohmann::json::array();
};

}  // namespace host
