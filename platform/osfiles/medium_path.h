// Resolving a medium path onto the host folder that plays the medium.
//
// The path is checked before any look at the host: every part must be a
// plain FAT-style name. Then each part is matched against the folder's
// entries without regard to ASCII case (an exact match wins over others).
// Symbolic links are never followed, so nothing outside the folder can be
// reached, whatever names a menu file, a configuration or the network hands
// in.
#pragma once

#include <string>

namespace OSFilesStandIn {

enum class PathVerdict {
  Found,    // `hostPath` names a plain file inside the medium
  Missing,  // a well-formed path that names no plain file
  Refused,  // a path that could lead off the medium, or a malformed one
};

struct ResolvedPath {
  PathVerdict verdict = PathVerdict::Refused;
  std::string hostPath;
};

// The bytes of a 16-bit path: U+F880..U+F8FF carry the bytes 0x80..0xFF,
// other units below 0x100 stand for themselves; any other unit cannot be a
// byte of a medium name and makes the path refused (`ok` false).
std::string MediumPathBytes(const char16_t* path, bool& ok);

// Resolves `path` (the bytes above) below `root`, the host folder of the
// medium whose drive letter is `drive`. With `mayCreate`, a last part that
// names nothing yet is found too, under the name as given, for a file to be
// made there.
ResolvedPath ResolveMediumPath(const std::string& root, char drive, const std::string& path,
                               bool mayCreate = false);

}  // namespace OSFilesStandIn
