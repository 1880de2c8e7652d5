#include "core/common/intern_pool.h"

#include <mutex>
#include <new>
#include <set>
#include <string>
#include <string_view>

namespace Common {

namespace {

// The pool's lock, kept behind one small class so that the pool does not
// depend on which lock implementation sits underneath.
class PoolLock {
 public:
  void Lock() { mutex_.lock(); }
  void Unlock() { mutex_.unlock(); }

 private:
  std::mutex mutex_;
};

class PoolGuard {
 public:
  explicit PoolGuard(PoolLock& lock) : lock_(lock) { lock_.Lock(); }
  ~PoolGuard() { lock_.Unlock(); }
  PoolGuard(const PoolGuard&) = delete;
  PoolGuard& operator=(const PoolGuard&) = delete;

 private:
  PoolLock& lock_;
};

struct Pool {
  PoolLock lock;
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
  PoolGuard guard(pool.lock);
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
