#include "processor/utils/variant_allocator.h"

#include "processor/ref/ref_ptr.h"
#include "processor/singleton/singleton.h"

namespace Processor {

namespace {

RefPtr<Variant::Allocator> Instance() { return Singleton<Variant::Allocator>::Instance(); }

} // namespace

Variant::Allocator::~Allocator() {
  for (std::uint32_t i = 0; i < m_spareStringCount; ++i)
    delete m_spareStrings[i];
  for (std::uint32_t i = 0; i < m_spareIdentifierCount; ++i)
    delete m_spareIdentifiers[i];
}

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

String* Variant::Allocator::TakeString(const icu::UnicodeString& text) {
  String* spare = nullptr;
  {
    Common::MutexLock lock(m_mutex);
    if (m_spareStringCount > 0)
      spare = m_spareStrings[--m_spareStringCount];
  }
  if (!spare)
    return new String(text);
  *spare = text;
  return spare;
}

std::string* Variant::Allocator::TakeIdentifier(const std::string& text) {
  std::string* spare = nullptr;
  {
    Common::MutexLock lock(m_mutex);
    if (m_spareIdentifierCount > 0)
      spare = m_spareIdentifiers[--m_spareIdentifierCount];
  }
  if (!spare)
    return new std::string(text);
  // A spare popped is never lost: should the copy throw, it is given back.
  try {
    *spare = text;
  } catch (...) {
    GiveBackIdentifier(spare);
    throw;
  }
  return spare;
}

void Variant::Allocator::GiveBackString(String* payload) noexcept {
  if (!payload)
    return;
  if (SpareStrings() < kSpareCount) {
    if (payload->isBogus())
      *payload = icu::UnicodeString();
    payload->remove();
    {
      Common::MutexLock lock(m_mutex);
      if (m_spareStringCount < kSpareCount) {
        m_spareStrings[m_spareStringCount++] = payload;
        return;
      }
    }
  }
  delete payload;
}

void Variant::Allocator::GiveBackIdentifier(std::string* payload) noexcept {
  if (!payload)
    return;
  if (SpareIdentifiers() < kSpareCount) {
    payload->clear();
    {
      Common::MutexLock lock(m_mutex);
      if (m_spareIdentifierCount < kSpareCount) {
        m_spareIdentifiers[m_spareIdentifierCount++] = payload;
        return;
      }
    }
  }
  delete payload;
}

std::uint32_t Variant::Allocator::SpareStrings() {
  Common::MutexLock lock(m_mutex);
  return m_spareStringCount;
}

std::uint32_t Variant::Allocator::SpareIdentifiers() {
  Common::MutexLock lock(m_mutex);
  return m_spareIdentifierCount;
}

} // namespace Processor
