// A message target that records what it is sent (sender, type, id, data)
// and answers as the test sets, for tests of widgets and models that tell
// a target or their views of what they do.
#ifndef TESTS_PLATFORM_FOX_RECORDING_TARGET_H
#define TESTS_PLATFORM_FOX_RECORDING_TARGET_H

#include <functional>
#include <map>
#include <vector>

#include "platform/fox/vfx.h"

namespace vfx_test {

class RecordingTarget : public FX::FXObject {
public:
  struct Message {
    FX::FXObject* sender;
    FXuint type;
    FXuint id;
    void* data;
  };

  long handle(FX::FXObject* sender, FX::FXSelector sel, void* data) override {
    const Message m{sender, FXSELTYPE(sel), FXSELID(sel), data};
    messages.push_back(m);
    if (onMessage) onMessage(m);
    auto it = answers.find(sel);
    return it != answers.end() ? it->second : defaultAnswer;
  }

  /// The messages of one type (and id, when not negative).
  std::vector<Message> of(FXuint type, int id = -1) const {
    std::vector<Message> out;
    for (const Message& m : messages)
      if (m.type == type && (id < 0 || m.id == static_cast<FXuint>(id))) out.push_back(m);
    return out;
  }

  void answer(FXuint type, FXuint id, long value) { answers[FXSEL(type, id)] = value; }

  std::vector<Message> messages;
  /// Called with each message as it arrives.
  std::function<void(const Message&)> onMessage;
  std::map<FX::FXSelector, long> answers;
  long defaultAnswer = 1;
};

}  // namespace vfx_test

#endif
