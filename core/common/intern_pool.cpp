#include "core/common/intern_pool.h"

#include <new>
#include <set>
#include <string>
#include <string_view>

#include "core/common/mutex.h"

namespace Common {

namespace {

struct Pool {
  Mutex lock;  // a scheduler mutex
  // Set nodes never move, so the texts' addresses stay valid.
  std::set<std::string, std::less<>> texts;
};

Pool& ThePool() {
  // Never destroyed: records read during static destruction may still point
  // at pooled texts.
  static Pool* pool = new Pool;
  return *pool;
}

}  // namespace

const char* InternString(const char* text) {
  if (text == nullptr) return nullptr;
  Pool& pool = ThePool();
  MutexLock guard(pool.lock);
  const std::string_view key(text);
  auto found = pool.texts.find(key);
  if (found != pool.texts.end()) return found->c_str();
  try {
    // emplace either inserts the whole entry or leaves the set unchanged.
    return pool.texts.emplace(key).first->c_str();
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace Common
