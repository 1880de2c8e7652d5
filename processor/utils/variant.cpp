/*
 * Manages the lifetime of a tagged value: how its payload is acquired, copied, moved, released and
 * read. The type number decides which union member is live, so CopyFrom and Clear switch over the
 * same owning types, and what one acquires the other gives back. Assignments build a complete
 * temporary first and then swap, and the typed getters pass through CheckType before they touch
 * the payload.
 */
#include "processor/utils/variant.h"

#include "core/common/error_record.h"
#include "processor/ref/meta_class.h"
#include "processor/utils/binary_buffer.h"
#include "processor/utils/variant_allocator.h"
#include "processor/utils/variant_error.h"

#include <utility>

namespace Processor {

Variant::Variant(const icu::UnicodeString& text) : Variant() {
  // The type is set only after the allocation. Once the delegated constructor has finished, a
  // throw here runs the destructor, which must still see TEmpty and free nothing.
  m_payload.s = Allocator::AllocString(text);
  m_type = TString;
}

Variant::Variant(const char16_t* text) : Variant(text ? icu::UnicodeString(text) : icu::UnicodeString()) {}

Variant::Variant(const InterfaceRef& ref) : Variant() {
  m_payload.ref.object = ref.GetObject();
  m_payload.ref.metaClass = ref.GetMetaClass();
  // A count is taken only when both pointers are set; Clear tests the same pair, so the counts
  // stay balanced.
  if (m_payload.ref.object && m_payload.ref.metaClass)
    m_payload.ref.metaClass->AddRef(m_payload.ref.object);
  m_type = TInterface;
}

Variant Variant::Date(double value) noexcept {
  Variant date;
  date.SetPlain(TDate).d = value;
  return date;
}

Variant Variant::Identifier(const std::string& text) {
  Variant identifier;
  identifier.m_payload.id = Allocator::AllocIdentifier(text);
  identifier.m_type = TIdentifier;
  return identifier;
}

Variant Variant::Binary(BinaryBuffer* buffer) {
  Variant binary;
  if (buffer) {
    buffer->AddRef();
    binary.SetPlain(TBinary).bin = buffer;
  }
  return binary;
}

Variant Variant::FromError(Common::ErrorRecord* chain) {
  Variant error;
  if (chain) {
    chain->AddRef();
    error.SetPlain(TError).err = chain;
  }
  return error;
}

Variant Variant::Raw(std::uint32_t type, std::uint64_t bits) noexcept {
  Variant raw;
  // Clear would treat the bits of an owning type as a pointer to release, so such types are
  // refused: type 4 gives TEmpty, while type 11 or 99 keeps its number and bits.
  switch (type) {
  case TString:
  case TInterface:
  case TBinary:
  case TIdentifier:
  case TError:
    return raw;
  default:
    raw.SetPlain(type).bits = bits;
    return raw;
  }
}

Variant::Variant(const Variant& other) : Variant() { CopyFrom(other); }

Variant::Variant(Variant&& other) noexcept : m_payload(other.m_payload), m_type(other.m_type) {
  // The source gives up its payload; without this reset both destructors would release it.
  other.m_payload = Payload{};
  other.m_type = TEmpty;
}

Variant& Variant::operator=(const Variant& other) {
  if (this != &other) {
    // The copy may throw, and does so before this variant is touched. After the swap the temporary
    // holds the old payload and releases it on leaving the block.
    Variant copy(other);
    swap(copy);
  }
  return *this;
}

Variant& Variant::operator=(Variant&& other) noexcept {
  if (this != &other) {
    Variant taken(std::move(other));
    swap(taken);
  }
  return *this;
}

void Variant::swap(Variant& other) noexcept {
  std::swap(m_payload, other.m_payload);
  std::swap(m_type, other.m_type);
}

// Overwrites the payload without releasing it, so the target must be empty. The type is written
// last, as in the constructors, so that a failed allocation leaves TEmpty.
void Variant::CopyFrom(const Variant& other) {
  switch (other.m_type) {
  case TString:
    m_payload.s = Allocator::AllocString(*other.m_payload.s);
    break;
  case TIdentifier:
    m_payload.id = Allocator::AllocIdentifier(*other.m_payload.id);
    break;
  case TInterface:
    m_payload.ref = other.m_payload.ref;
    if (m_payload.ref.object && m_payload.ref.metaClass)
      m_payload.ref.metaClass->AddRef(m_payload.ref.object);
    break;
  case TBinary:
    m_payload.bin = other.m_payload.bin;
    m_payload.bin->AddRef();
    break;
  case TError:
    m_payload.err = other.m_payload.err;
    m_payload.err->AddRef();
    break;
  default:
    m_payload = other.m_payload;
    break;
  }
  m_type = other.m_type;
}

void Variant::Clear() noexcept {
  switch (m_type) {
  case TString:
    Allocator::FreeString(m_payload.s);
    break;
  case TIdentifier:
    Allocator::FreeIdentifier(m_payload.id);
    break;
  case TInterface:
    if (m_payload.ref.object && m_payload.ref.metaClass)
      m_payload.ref.metaClass->Release(m_payload.ref.object);
    break;
  case TBinary:
    m_payload.bin->Release();
    break;
  case TError:
    Common::ErrorRecord::Release(m_payload.err);
    break;
  default:
    break;
  }
  m_payload = Payload{};
  m_type = TEmpty;
}

double Variant::GetDate() const {
  CheckType(*this, TDate);
  return m_payload.d;
}
double Variant::GetDouble() const {
  CheckType(*this, TDouble);
  return m_payload.d;
}
std::int32_t Variant::GetLong() const {
  CheckType(*this, TLong);
  return m_payload.l;
}
std::uint32_t Variant::GetULong() const {
  CheckType(*this, TULong);
  return m_payload.ul;
}
const String& Variant::GetString() const {
  CheckType(*this, TString);
  return *m_payload.s;
}
std::int64_t Variant::GetLong64() const {
  CheckType(*this, TLong64);
  return m_payload.l64;
}
std::uint64_t Variant::GetULong64() const {
  CheckType(*this, TULong64);
  return m_payload.ul64;
}
InterfaceRef Variant::GetInterface() const {
  CheckType(*this, TInterface);
  return InterfaceRef::Share(m_payload.ref.object, m_payload.ref.metaClass);
}
// The pointer is borrowed: no count is added for the caller.
BinaryBuffer* Variant::GetBinary() const {
  CheckType(*this, TBinary);
  return m_payload.bin;
}
const std::string& Variant::GetIdentifier() const {
  CheckType(*this, TIdentifier);
  return *m_payload.id;
}
bool Variant::GetBool() const {
  CheckType(*this, TBool);
  return m_payload.b != 0;
}
Common::ErrorRecord* Variant::GetError() const {
  CheckType(*this, TError);
  return m_payload.err;
}

// The match is exact, with no widening: a TLong holding 5 read through GetULong throws.
void Variant::CheckType(const Variant& variant, std::uint32_t expected) {
  if (variant.m_type != expected)
    throw MakeGetValueError(variant, expected);
}

} // namespace Processor
