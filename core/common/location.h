// Source locations of raised errors.
//
// A location id is a 64-bit constant fixed per source file plus the line
// number, so two raises in one file differ by the difference of their lines
// and the id alone tells where an error came from. The constant is a hash of
// the file's last two path components (its folder and its name), so it does
// not depend on where the tree was checked out.
#ifndef VELMORA_CORE_COMMON_LOCATION_H
#define VELMORA_CORE_COMMON_LOCATION_H

#include <cstdint>
#include <type_traits>

namespace Common {

// FNV-1a over the part of `path` after its second-last separator.
constexpr uint64_t SourceFileConstant(const char* path) {
  const char* tail = path;
  const char* last = nullptr;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '/' || *p == '\\') {
      tail = last ? last + 1 : path;
      last = p;
    }
  }
  uint64_t hash = 0xcbf29ce484222325ull;
  for (const char* p = tail; *p != '\0'; ++p) {
    const char c = *p == '\\' ? '/' : *p;
    hash = (hash ^ uint64_t(static_cast<unsigned char>(c))) * 0x100000001b3ull;
  }
  return hash;
}

// Where an error was raised.
struct SourceLocation {
  uint64_t id;           // SourceFileConstant(file) + line
  const char* file;      // a literal
  const char* function;  // a literal
  int32_t line;
};

}  // namespace Common

// The location of the expansion site. The file constant is computed at
// compile time.
#define VELMORA_SOURCE_LOCATION()                                                        \
  (::Common::SourceLocation{                                                             \
      std::integral_constant<uint64_t, ::Common::SourceFileConstant(__FILE__)>::value +  \
          uint64_t(__LINE__),                                                            \
      __FILE__, __func__, __LINE__})

#endif  // VELMORA_CORE_COMMON_LOCATION_H
