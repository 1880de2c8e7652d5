// The resource layer's interface language and the handlers that want to hear
// when it changes.
#pragma once

#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace ResourceStandIn {

// Longest language code the layer takes ("pt_BR", "zh_TW" and the like are
// far shorter).
constexpr std::size_t kMaxLanguageCodeLength = 16;

// A code names a folder inside the archive and may come from a file on the
// boot medium or from the network, so only a short run of letters, digits,
// "_" and "-" is taken: nothing that could be read as a path.
bool IsValidLanguageCode(const char* code);

class LanguageState {
 public:
  using Handler = void (*)();

  static LanguageState& Instance();

  // Refuses an invalid code (false, nothing changes). Otherwise stores it and
  // then calls every subscribed handler, on the calling thread and with no
  // lock held, so that a handler may read the language or (un)subscribe.
  bool Set(const char* code);
  // The current code; the text stays valid until the process ends.
  const char* Get();

  void Subscribe(Handler handler);
  void Unsubscribe(Handler handler);

  // Back to "en" with no subscribers (for tests).
  void Reset();

 private:
  LanguageState();

  std::mutex mutex_;
  // Every code ever set, so that a pointer handed out by Get stays valid
  // while another thread sets the language.
  std::set<std::string> codes_;
  const char* current_;
  std::vector<Handler> handlers_;
};

}  // namespace ResourceStandIn
