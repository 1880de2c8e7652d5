// A loaded boot-menu module: the shared object and its entry point.
#pragma once

#include <string>

namespace host {

using BootmenuMain = int (*)(int argc, char** argv);

class ModuleLibrary {
public:
  // Loads the module; check loaded() and error() afterwards.
  explicit ModuleLibrary(const std::string& path);
  ~ModuleLibrary();
  ModuleLibrary(const ModuleLibrary&) = delete;
  ModuleLibrary& operator=(const ModuleLibrary&) = delete;

  bool loaded() const { return entry_ != nullptr; }
  const std::string& error() const { return error_; }
  BootmenuMain entry() const { return entry_; }

private:
  void* handle_ = nullptr;
  BootmenuMain entry_ = nullptr;
  std::string error_;
};

}  // namespace host
