// ResourceDataLoader: fetches the raw bytes of one named resource from a
// named resource module, for callers that decode the bytes themselves (the
// rich-text engine's images).
//
// A resource is looked for in the module the loader names (the program's own
// module when it names none), then in the module that the environment
// variable "GlobalResourceFileName" names, when it is set and names another
// module. Making a loader reads nothing; every load reads the variable anew.
//
//   auto loader = createResourceDataLoader("logo.png", nullptr);
//   LoadedResource bytes = loader->load();
#ifndef VELMORA_FOX_SUPP_RESOURCEDATALOADER_H
#define VELMORA_FOX_SUPP_RESOURCEDATALOADER_H

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/fox/vfx.h"

/// The bytes of a resource and their count; both empty when nothing was
/// found.
struct LoadedResource {
  std::unique_ptr<unsigned char[]> data;
  std::uint32_t size = 0;
  explicit operator bool() const { return data != nullptr; }
};

class ResourceDataLoader {
public:
  virtual ~ResourceDataLoader() = default;
  virtual LoadedResource load() = 0;
  /// Where the resource is looked for first: module, "/", name.
  virtual std::u16string getPath() = 0;
};

class ResourceDataLoaderImpl : public ResourceDataLoader {
public:
  /// Resource names are ASCII: each unit of `name` keeps its low byte.
  ResourceDataLoaderImpl(const std::u16string& name, const std::u16string& module);

  LoadedResource load() override;
  std::u16string getPath() override;

  const std::string& name() const { return name_; }
  const std::u16string& module() const { return module_; }

protected:
  /// The resource from the module file `module` (any language).
  virtual LoadedResource loadFromModule(const std::u16string& module);

private:
  std::string name_;
  std::u16string module_;
};

/// A loader for `name` in `module`; null texts count as empty, and an empty
/// module is the program's own.
boost::shared_ptr<ResourceDataLoader> createResourceDataLoader(const char* name, const char16_t* module);

/// The icon an installed image factory makes from a loader's bytes. No
/// factory is installed in this program, so the answer is always null and
/// callers go on to their next source.
FX::FXIcon* createImageFromLoader(const boost::shared_ptr<ResourceDataLoader>& loader, vfx::FXuint options,
                                  vfx::FXColor colour);

#endif
