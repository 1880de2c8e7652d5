// libFuzzer target of the settings file: bytes read as the settings file
// through the store's own line reader, then written back and read again,
// which must give the same entries.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "core/include/file/buf_ifile.h"
#include "core/include/file/o_file.h"
#include "fox_supp/settings/FXKRegistry.h"

namespace {

// A file written into a string.
class StringFile : public o_file {
public:
  explicit StringFile(std::string& text) : text_(text) {}
  bool Write(const void* buffer, uint32_t length, uint32_t* count) override {
    text_.append(static_cast<const char*>(buffer), length);
    *count = length;
    return true;
  }

private:
  std::string& text_;
};

class FuzzRegistry : public FXKRegistry {
public:
  FuzzRegistry(const std::string& input) : input_(input) {}
  vfx::FXWString getFileName() override { return u"\\fuzz.ini"; }
  std::string written;

protected:
  void openFileForRead(vfx::uni_file& slot, const vfx::FXWString&) override {
    i_file* file = buf_ifile<char>::Copy(input_.data(), static_cast<uint32_t>(input_.size())).release();
    slot.file = file;
  }
  void openFileForWrite(vfx::uni_file& slot, const vfx::FXWString&) override {
    written.clear();
    o_file* file = new StringFile(written);
    slot.file = file;
  }

private:
  std::string input_;
};

using Entries = std::map<std::string, std::map<std::string, std::string>>;

Entries entriesOf(FX::FXSettings& store) {
  Entries entries;
  for (FXint s = store.first(); s < store.size(); s = store.next(s)) {
    const std::string name = store.key(s);
    if (name.empty()) std::abort();  // FOX's dictionary must never see one
    auto& out = entries[name];
    FX::FXStringDict* section = store.data(s);
    for (FXint e = section->first(); e < section->size(); e = section->next(e))
      out[section->key(e)] = section->data(e);
  }
  return entries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzRegistry first(std::string(reinterpret_cast<const char*>(data), size));
  if (!first.read()) std::abort();
  const Entries read = entriesOf(first);
  if (!first.unparseFile(first.getFileName())) std::abort();
  FuzzRegistry second(first.written);
  if (!second.read()) std::abort();
  if (entriesOf(second) != read) std::abort();
  return 0;
}
