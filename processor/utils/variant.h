#ifndef VELMORA_PROCESSOR_UTILS_VARIANT_H
#define VELMORA_PROCESSOR_UTILS_VARIANT_H

#include "processor/ref/interface_ref.h"
#include "processor/ref/string.h"

#include <cstdint>
#include <string>

namespace Common {
class ErrorRecord;
}

namespace Processor {

class BinaryBuffer;
class MetaClass;

// The framework's tagged value: message-format arguments, error-record
// properties, verb parameters and reflection results.
//
// A payload followed by a 32-bit type. Owned payloads (strings,
// identifiers, interfaces, binary buffers, error chains) are copied with the
// variant: texts get a payload of their own from the recycling allocator,
// counted payloads one more reference.
class Variant {
public:
  // The type numbers are part of the framework's contract with stored
  // values and reflection; keep the order.
  enum Type : std::uint32_t {
    TDate = 0,     // double: a date as the ICU date formatter takes it (0: none)
    TDouble,       // double
    TLong,         // signed 32 bits
    TULong,        // unsigned 32 bits
    TString,       // owned Processor::String
    TLong64,       // signed 64 bits
    TULong64,      // unsigned 64 bits
    TInterface,    // an interface reference holding one count
    TBinary,       // a BinaryBuffer holding one count
    TIdentifier,   // owned 8-bit string
    TBool,         // one byte, 0 false
    TVariant,      // not interpreted: copied bit for bit, never converted
    TError,        // an error-record chain holding one count
    TEmpty,        // nothing
  };
  static constexpr std::uint32_t kTypeCount = TEmpty + 1;

  class Error;
  class Allocator;

  Variant() noexcept : m_payload{} {}
  Variant(double value) noexcept : Variant() { SetPlain(TDouble).d = value; }
  Variant(std::int32_t value) noexcept : Variant() { SetPlain(TLong).l = value; }
  Variant(std::uint32_t value) noexcept : Variant() { SetPlain(TULong).ul = value; }
  Variant(std::int64_t value) noexcept : Variant() { SetPlain(TLong64).l64 = value; }
  Variant(std::uint64_t value) noexcept : Variant() { SetPlain(TULong64).ul64 = value; }
  Variant(bool value) noexcept : Variant() { SetPlain(TBool).b = value ? 1 : 0; }
  Variant(const icu::UnicodeString& text);
  Variant(const char16_t* text);
  // Text arrives as Processor::String or UTF-16; an 8-bit pointer would
  // otherwise silently become a TBool.
  Variant(const char*) = delete;
  // Shares the reference's count.
  explicit Variant(const InterfaceRef& ref);

  static Variant Date(double value) noexcept;
  static Variant Identifier(const std::string& text);
  // Adds a reference to `buffer` (null gives TEmpty).
  static Variant Binary(BinaryBuffer* buffer);
  // Adds a reference to the chain's head (null gives TEmpty).
  static Variant FromError(Common::ErrorRecord* chain);
  // A value of a type this build does not own a payload for (TVariant, or a
  // number outside the table, as arriving from stored data): its bits are
  // kept and never interpreted. Owning types give TEmpty.
  static Variant Raw(std::uint32_t type, std::uint64_t bits) noexcept;

  Variant(const Variant& other);
  Variant(Variant&& other) noexcept;
  Variant& operator=(const Variant& other);
  Variant& operator=(Variant&& other) noexcept;
  ~Variant() { Clear(); }

  // Releases the payload and leaves TEmpty.
  void Clear() noexcept;
  void swap(Variant& other) noexcept;

  std::uint32_t GetType() const noexcept { return m_type; }
  bool IsEmpty() const noexcept { return m_type == TEmpty; }

  // Typed reads; each demands exactly its type (CheckType).
  double GetDate() const;
  double GetDouble() const;
  std::int32_t GetLong() const;
  std::uint32_t GetULong() const;
  const String& GetString() const;
  std::int64_t GetLong64() const;
  std::uint64_t GetULong64() const;
  InterfaceRef GetInterface() const;
  BinaryBuffer* GetBinary() const;
  const std::string& GetIdentifier() const;
  bool GetBool() const;
  Common::ErrorRecord* GetError() const;
  // The raw payload bits, for the types Raw accepts and for the scalars.
  std::uint64_t GetRawBits() const noexcept { return m_payload.bits; }

  // Throws Error "FormatGetValueError" unless `variant` is of `expected`.
  static void CheckType(const Variant& variant, std::uint32_t expected);

  // Conversions; each throws Error "FormatConversionError" for a type it
  // cannot convert and leaves the variant unchanged.
  double ToDouble() const;
  String ToString() const;
  std::string ToStdString() const;

  // The error chain of a failed conversion of `variant` to `target`.
  static Error MakeConversionError(const Variant& variant, std::uint32_t target);
  // "TDate" ... "TEmpty"; a number outside the table raises the string
  // enumeration's error.
  static std::string TypeName(std::uint32_t type);

private:
  struct InterfacePayload {
    void* object;
    MetaClass* metaClass;
  };
  union Payload {
    InterfacePayload ref;  // first, so that {} clears the widest member
    double d;
    std::int32_t l;
    std::uint32_t ul;
    String* s;
    std::int64_t l64;
    std::uint64_t ul64;
    BinaryBuffer* bin;
    std::string* id;
    unsigned char b;
    Common::ErrorRecord* err;
    std::uint64_t bits;
  };

  Payload& SetPlain(std::uint32_t type) noexcept {
    m_type = type;
    return m_payload;
  }
  void CopyFrom(const Variant& other);

  Payload m_payload;
  std::uint32_t m_type = TEmpty;
};

// The payload is 8 bytes on the module's 32-bit target, which makes a
// variant 12 bytes there; on a 64-bit build the interface payload (two
// pointers) widens it to 16 bytes and alignment rounds the whole to 24.
static_assert(sizeof(void*) != 4 || sizeof(Variant) == 12, "a variant is 12 bytes on the 32-bit target");
static_assert(sizeof(void*) != 8 || sizeof(Variant) == 24, "a variant is 24 bytes on a 64-bit build");

inline void swap(Variant& a, Variant& b) noexcept { a.swap(b); }

} // namespace Processor

#endif
