/*
 * Fetches resource bytes in two attempts: load() asks the loader's own place first and turns to
 * the fallback module only when that yields no data. Names are stored as narrow bytes and widened
 * again for the resource layer and for getPath(). loadFromModule is virtual, so a subclass can
 * change how a module is read while load() keeps the order.
 */
#include "fox_supp/app/ResourceDataLoader.h"

#include "core/common/environment_text.h"
#include "core/common/module_resources.h"
#include "platform/resource/resource_api.h"

namespace {

// Going through unsigned char keeps a byte such as 0xE9 at 0x00E9 instead of sign-extending it.
std::u16string widenByteByByte(const std::string& text) {
  std::u16string wide;
  wide.reserve(text.size());
  for (unsigned char c : text) wide += char16_t(c);
  return wide;
}

// Closes a module of the resource layer when the scope ends.
struct ModuleCloser {
  void operator()(ResourceApi::Module* module) const { ResourceApi::CloseModule(module); }
};

}  // namespace

ResourceDataLoaderImpl::ResourceDataLoaderImpl(const std::u16string& name, const std::u16string& module)
    : module_(module) {
  name_.reserve(name.size());
  for (char16_t unit : name) name_ += char(unit & 0xFF);
}

LoadedResource ResourceDataLoaderImpl::load() {
  LoadedResource found;
  if (module_.empty())
    found.data = Common::LoadResourceFile(name_.c_str(), &found.size);
  else
    found = loadFromModule(module_);
  if (found) return found;
  // A failed attempt may have left a size behind; an empty result must report 0.
  found.size = 0;
  const std::u16string fallback = Common::GetEnvironmentText(u"GlobalResourceFileName");
  if (!fallback.empty() && fallback != module_) found = loadFromModule(fallback);
  return found;
}

LoadedResource ResourceDataLoaderImpl::loadFromModule(const std::u16string& module) {
  LoadedResource found;
  std::unique_ptr<ResourceApi::Module, ModuleCloser> handle(ResourceApi::OpenModule(module.c_str()));
  if (!handle) return found;
  const std::u16string name = widenByteByByte(name_);
  std::uint32_t size = 0;
  // The bytes pass to `found`, while the module is closed on return.
  found.data.reset(ResourceApi::LoadFile(handle.get(), name.c_str(), nullptr, &size));
  found.size = found.data ? size : 0;
  return found;
}

std::u16string ResourceDataLoaderImpl::getPath() { return module_ + u"/" + widenByteByByte(name_); }

boost::shared_ptr<ResourceDataLoader> createResourceDataLoader(const char* name, const char16_t* module) {
  // Widening here and narrowing in the constructor cancel out, so each byte of the name is kept.
  return boost::shared_ptr<ResourceDataLoader>(
      new ResourceDataLoaderImpl(widenByteByByte(name ? name : ""), module ? std::u16string(module) : u""));
}

FX::FXIcon* createImageFromLoader(const boost::shared_ptr<ResourceDataLoader>&, vfx::FXuint, vfx::FXColor) {
  return nullptr;
}
