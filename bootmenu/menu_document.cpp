/*
 * Finds the menu's XML by trying the program module's resource first and the medium's file second,
 * then parses whichever stream was opened. The module handle has to outlive a stream taken from
 * it.
 */
#include "bootmenu/menu_document.h"

#include <memory>

#include "core/common/module_resources.h"
#include "core/include/file/os_file_wrapper.h"
#include "platform/resource/resource_api.h"

namespace {

constexpr char16_t kProgramModule[] = u"PROGRAM.EXE";
constexpr char16_t kProgramMenu[] = u"pxe_bootmenu.xml";
constexpr char16_t kMediumMenu[] = u"bootmenu.xml";

struct ModuleCloser {
  void operator()(ResourceApi::Module* module) const { ResourceApi::CloseModule(module); }
};

}  // namespace

XmlDocumentPtr loadBootMenuDocument(MenuDocumentSource* source) {
  // Declared ahead of the stream, so that on an early exit by exception the stream is still
  // destroyed before the module closes.
  std::unique_ptr<ResourceApi::Module, ModuleCloser> program(ResourceApi::OpenModule(kProgramModule));
  std::unique_ptr<si_file> stream;
  MenuDocumentSource from = MenuDocumentSource::None;
  if (program) {
    if (ResourceApi::FileHandle file = ResourceApi::OpenFile(program.get(), kProgramMenu, nullptr)) {
      stream = std::make_unique<SIFileWrapper>(file);
      from = MenuDocumentSource::Program;
    }
  }
  if (!stream) {
    stream = OpenOSFile(kMediumMenu);
    if (stream) from = MenuDocumentSource::Medium;
  }
  XmlDocumentPtr document(loadXmlDocument(stream.get()));
  // The resource's stream goes before its module.
  stream.reset();
  program.reset();
  // A stream that opened but did not parse is reported as None, not as the place it came from.
  if (source) *source = document ? from : MenuDocumentSource::None;
  return document;
}
