#include "host/module_library.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace host {

ModuleLibrary::ModuleLibrary(const std::string& path) {
  // The module is always the file named, as the loader maps it (a bare file
  // name would send dlopen searching the library path), and by its absolute
  // path: the module finds its own file, and the resources appended to it,
  // by the name it was loaded under, which only a relative name would make
  // it compose with the program's folder.
  std::error_code failed;
  const std::filesystem::path absolute = std::filesystem::absolute(path, failed);
  const std::string file = failed ? (path.find('/') == std::string::npos ? "./" + path : path)
                                  : absolute.lexically_normal().string();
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
