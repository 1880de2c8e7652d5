#include "core/common/message_catalogue.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "core/common/message_catalogue_builtin.h"
#include "platform/resource/resource_api.h"

namespace Common {

namespace {

struct LoadedCatalogue {
  std::unique_ptr<unsigned char[]> bytes;
  CatalogueTable table;
};

// Process-wide catalogue state. Never destroyed: texts are handed out by
// address and static destructors of other files may still look them up. The
// exit handler frees the loaded catalogues after switching back to the
// built-in table.
class CatalogueStore {
 public:
  static CatalogueStore& instance() {
    static CatalogueStore* store = new CatalogueStore;
    return *store;
  }

  const CatalogueTable* current() const { return current_.load(std::memory_order_acquire); }
  const CatalogueTable& builtin() const { return builtin_; }

  void useBuiltin() { current_.store(&builtin_, std::memory_order_release); }

  // Keeps a checked catalogue until exit and makes it current.
  void install(std::unique_ptr<unsigned char[]> bytes, uint32_t size) {
    auto loaded = std::make_unique<LoadedCatalogue>();
    loaded->table = CatalogueTable(bytes.get(), size);
    if (!loaded->table.textsAligned()) {
      uint32_t realignedSize = 0;
      std::unique_ptr<unsigned char[]> realigned = RealignCatalogue(loaded->table, &realignedSize);
      bytes = std::move(realigned);
      loaded->table = CatalogueTable(bytes.get(), realignedSize);
    }
    loaded->bytes = std::move(bytes);
    std::call_once(exitHandlerOnce_, [] { std::atexit(&CatalogueStore::releaseAtExit); });
    std::lock_guard<std::mutex> guard(lock_);
    loaded_.push_back(std::move(loaded));
    current_.store(&loaded_.back()->table, std::memory_order_release);
  }

 private:
  CatalogueStore() : builtin_(BuiltinCatalogueBytes, BuiltinCatalogueSize), current_(&builtin_) {}

  static void releaseAtExit() {
    CatalogueStore& store = instance();
    store.useBuiltin();
    std::lock_guard<std::mutex> guard(store.lock_);
    store.loaded_.clear();
  }

  const CatalogueTable builtin_;
  // Read without a lock by every lookup; replaced only by loading.
  std::atomic<const CatalogueTable*> current_;
  std::mutex lock_;  // guards loaded_
  std::vector<std::unique_ptr<LoadedCatalogue>> loaded_;
  std::once_flag exitHandlerOnce_;
};

void UnsubscribeAtExit() { ResourceApi::UnsubscribeLanguageEvents(&onLanguageChanged); }

// The catalogue follows the resource layer's language from the first lookup
// on. Subscribing happens once per process: doing it again on every lookup
// until the first notification would only stack subscriptions.
void SubscribeToLanguageEvents() {
  static std::once_flag once;
  std::call_once(once, [] {
    const int savedErrno = errno;
    ResourceApi::SubscribeLanguageEvents(&onLanguageChanged);
    std::atexit(&UnsubscribeAtExit);
    errno = savedErrno;
  });
}

const unsigned char* EntryAddress(uint32_t index) {
  SubscribeToLanguageEvents();
  alignas(char16_t) static const unsigned char empty[2] = {0, 0};
  const CatalogueTable* table = CatalogueStore::instance().current();
  if (table == nullptr) return nullptr;
  // Indexes are constants of the code; one beyond the table must still not
  // read outside it.
  if (index >= CatalogueEntryCount) return empty;
  return table->textAddress(index);
}

}  // namespace

const char16_t* translateMessage(uint32_t index) {
  // Checked tables hold their 16-bit texts at even positions of a buffer
  // from new[] (or of the aligned built-in array), so the cast is aligned.
  return reinterpret_cast<const char16_t*>(EntryAddress(index));
}

const char* translateMessageBytes(uint32_t index) {
  return reinterpret_cast<const char*>(EntryAddress(index));
}

bool IsCurrentCatalogueText(const char16_t* text) {
  const CatalogueTable* table = CatalogueStore::instance().current();
  if (table == nullptr || text == nullptr) return false;
  const auto start = reinterpret_cast<uintptr_t>(table->bytes());
  const auto address = reinterpret_cast<uintptr_t>(text);
  return address >= start && address - start < table->size();
}

bool InstallCatalogue(std::unique_ptr<unsigned char[]> bytes, uint32_t size) {
  if (CatalogueTable::Check(bytes.get(), size) != CatalogueTable::Verdict::Ok) {
    // The language asked for cannot be shown; English, never the language
    // that happened to be current before.
    UseBuiltinCatalogue();
    return false;
  }
  CatalogueStore::instance().install(std::move(bytes), size);
  return true;
}

bool ApplyCatalogueFile(std::unique_ptr<unsigned char[]> bytes, uint32_t size) {
  if (bytes == nullptr || size == 0) {
    UseBuiltinCatalogue();
    return true;
  }
  return InstallCatalogue(std::move(bytes), size);
}

void UseBuiltinCatalogue() { CatalogueStore::instance().useBuiltin(); }

CatalogueTable BuiltinCatalogue() { return CatalogueStore::instance().builtin(); }

CatalogueTable CurrentCatalogue() { return *CatalogueStore::instance().current(); }

}  // namespace Common
