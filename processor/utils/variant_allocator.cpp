/*
 * Hands out and takes back heap-allocated texts, keeping emptied ones on two small stacks for
 * reuse. A payload leaves through a Take method, which fills a popped spare or allocates, and
 * returns through GiveBack, which empties and stores it or deletes it. One mutex guards both
 * stacks but is held only while a stack is read or changed.
 */
#include "processor/utils/variant_allocator.h"

#include "processor/ref/ref_ptr.h"
#include "processor/singleton/singleton.h"

namespace Processor {

namespace {

RefPtr<Variant::Allocator> Instance() { return Singleton<Variant::Allocator>::Instance(); }

} // namespace

Variant::Allocator::~Allocator() = default;

String* Variant::Allocator::AllocString(const icu::UnicodeString& text) { return Instance()->TakeString(text); }

std::string* Variant::Allocator::AllocIdentifier(const std::string& text) {
  return Instance()->TakeIdentifier(text);
}

void Variant::Allocator::FreeString(String* payload) noexcept {
  if (!payload)
    return;
  // Taking the instance only allocates when none exists; should even that
  // fail, the payload is simply deleted.
  try {
    Instance()->GiveBackString(payload);
  } catch (...) {
    // GiveBackString is noexcept, so an exception can come only from taking the instance; the
    // payload has not been handed over yet and this is its single delete.
    delete payload;
  }
}

void Variant::Allocator::FreeIdentifier(std::string* payload) noexcept {
  if (!payload)
    return;
  try {
    Instance()->GiveBackIdentifier(payload);
  } catch (...) {
    delete payload;
  }
}

template <typename Item> Item* Variant::Allocator::Pop(Spares<Item>& spares) {
  Common::MutexLock lock(m_mutex);
  // Last in, first out: with count 3 this returns items[2] and leaves count 2. Entries at or above
  // count are stale and no longer owned.
  return spares.count > 0 ? spares.items[--spares.count] : nullptr;
}

template <typename Item> std::uint32_t Variant::Allocator::Count(Spares<Item>& spares) {
  Common::MutexLock lock(m_mutex);
  return spares.count;
}

// With nine spares, two threads can both see room and empty their payloads; the first stores at
// items[9], the second then finds count 10 and deletes its own after the mutex is released.
template <typename Item, typename Empty>
void Variant::Allocator::GiveBack(Spares<Item>& spares, Item* payload, Empty empty) noexcept {
  if (!payload)
    return;
  // Emptying happens only when a place seems free; the place is checked
  // again under the mutex.
  if (Count(spares) < kSpareCount) {
    empty(*payload);
    Common::MutexLock lock(m_mutex);
    if (spares.count < kSpareCount) {
      spares.items[spares.count++] = payload;
      return;
    }
  }
  delete payload;
}

String* Variant::Allocator::TakeString(const icu::UnicodeString& text) {
  String* spare = Pop(m_strings);
  if (!spare)
    return new String(text);
  *spare = text;
  return spare;
}

std::string* Variant::Allocator::TakeIdentifier(const std::string& text) {
  std::string* spare = Pop(m_identifiers);
  if (!spare)
    return new std::string(text);
  // A spare popped is never lost: should the copy throw, it is given back.
  try {
    *spare = text;
  } catch (...) {
    // If the stack has filled up meanwhile, this deletes the spare instead.
    GiveBackIdentifier(spare);
    throw;
  }
  return spare;
}

void Variant::Allocator::GiveBackString(String* payload) noexcept {
  GiveBack(m_strings, payload, [](String& text) {
    if (text.isBogus())
      text = icu::UnicodeString();
    text.remove();
  });
}

void Variant::Allocator::GiveBackIdentifier(std::string* payload) noexcept {
  GiveBack(m_identifiers, payload, [](std::string& text) { text.clear(); });
}

std::uint32_t Variant::Allocator::SpareStrings() { return Count(m_strings); }

std::uint32_t Variant::Allocator::SpareIdentifiers() { return Count(m_identifiers); }

} // namespace Processor
