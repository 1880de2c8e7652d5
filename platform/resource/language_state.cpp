/*
 * Keeps one language code and a list of change handlers for the whole process, guarded by one
 * mutex. The current code is a pointer into a std::set, whose elements do not move when others are
 * inserted.
 */
#include "platform/resource/language_state.h"

#include <algorithm>
#include <cstring>

namespace ResourceStandIn {

bool IsValidLanguageCode(const char* code) {
  if (!code || !*code) return false;
  std::size_t length = 0;
  for (const char* p = code; *p; ++p) {
    // A 17th character ends the scan, so an overlong text is not read to its end.
    if (++length > kMaxLanguageCodeLength) return false;
    char c = *p;
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

LanguageState& LanguageState::Instance() {
  // Never destroyed: handlers may ask for the language from exit handlers.
  static LanguageState* state = new LanguageState;
  return *state;
}

LanguageState::LanguageState() { current_ = codes_.insert("en").first->c_str(); }

bool LanguageState::Set(const char* code) {
  if (!IsValidLanguageCode(code)) return false;
  std::vector<Handler> handlers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    current_ = codes_.insert(code).first->c_str();
    // Handlers run from this copy, so one unsubscribed by another thread after the unlock may
    // still be called once.
    handlers = handlers_;
  }
  for (Handler handler : handlers) handler();
  return true;
}

const char* LanguageState::Get() {
  std::lock_guard<std::mutex> lock(mutex_);
  return current_;
}

void LanguageState::Subscribe(Handler handler) {
  if (!handler) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // A handler subscribed twice is kept once, and a single Unsubscribe removes it.
  if (std::find(handlers_.begin(), handlers_.end(), handler) == handlers_.end())
    handlers_.push_back(handler);
}

void LanguageState::Unsubscribe(Handler handler) {
  std::lock_guard<std::mutex> lock(mutex_);
  handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

void LanguageState::Reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  // The set is not emptied, since pointers from Get may still be in use.
  current_ = codes_.insert("en").first->c_str();
  handlers_.clear();
}

}  // namespace ResourceStandIn
