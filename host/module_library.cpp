#include "host/module_library.h"

#include <dlfcn.h>

namespace host {

ModuleLibrary::ModuleLibrary(const std::string& path) {
  // A bare file name would send dlopen searching the library path; the
  // module is always the file named, as the loader maps it.
  const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
  handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* message = dlerror();
    error_ = message ? message : "cannot load " + path;
    return;
  }
  entry_ = reinterpret_cast<BootmenuMain>(dlsym(handle_, "bootmenu_main"));
  if (!entry_) error_ = path + " exports no bootmenu_main";
}

ModuleLibrary::~ModuleLibrary() {
  if (handle_) dlclose(handle_);
}

}  // namespace host
