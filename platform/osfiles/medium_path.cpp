#include "platform/osfiles/medium_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <vector>

namespace OSFilesStandIn {

namespace {

char Lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

bool EqualIgnoringCase(const std::string& a, const char* b) {
  std::size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (std::size_t i = 0; i < n; ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

// A part of a medium path: no empty name, no "." or "..", none of the
// characters a FAT name cannot hold, no control bytes.
bool IsPlainName(const std::string& part) {
  if (part.empty() || part == "." || part == "..") return false;
  for (unsigned char c : part) {
    if (c < 0x20 || std::strchr("/\\:*?\"<>|", c)) return false;
  }
  // "..." and the like: names made of dots only are never real files and
  // mean parent folders to some systems.
  return part.find_first_not_of('.') != std::string::npos;
}

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};

// The entry of `folder` that matches `part`, or empty.
std::string FindEntry(const std::string& folder, const std::string& part) {
  std::unique_ptr<DIR, DirCloser> dir(opendir(folder.c_str()));
  if (!dir) return std::string();
  std::string match;
  while (dirent* entry = readdir(dir.get())) {
    if (std::strcmp(entry->d_name, part.c_str()) == 0) return part;
    if (EqualIgnoringCase(part, entry->d_name) && (match.empty() || match > entry->d_name))
      match = entry->d_name;  // the least of several, so the answer is repeatable
  }
  return match;
}

}  // namespace

std::string MediumPathBytes(const char16_t* path, bool& ok) {
  ok = path != nullptr;
  std::string out;
  for (const char16_t* p = path; ok && *p; ++p) {
    char16_t unit = *p;
    if (unit >= 0xF880 && unit <= 0xF8FF)
      out += char(unit - 0xF800);
    else if (unit < 0x100)
      out += char(unit);
    else
      ok = false;
  }
  return out;
}

ResolvedPath ResolveMediumPath(const std::string& root, char drive, const std::string& path,
                               bool mayCreate) {
  ResolvedPath result;
  if (root.empty() || path.empty()) return result;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (Lower(rest[0]) != Lower(drive)) return result;  // another drive
    rest.erase(0, 2);
  }
  // Parts between backslashes; a leading backslash is the root, which is
  // also where relative paths start.
  std::vector<std::string> parts;
  std::size_t start = rest.empty() || rest[0] != '\\' ? 0 : 1;
  while (start <= rest.size()) {
    std::size_t end = rest.find('\\', start);
    if (end == std::string::npos) end = rest.size();
    std::string part = rest.substr(start, end - start);
    if (!IsPlainName(part)) return result;
    parts.push_back(part);
    start = end + 1;
  }
  if (parts.empty()) return result;

  std::string host = root;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string entry = FindEntry(host, parts[i]);
    if (entry.empty()) {
      if (mayCreate && i + 1 == parts.size()) {
        result.verdict = PathVerdict::Found;
        result.hostPath = host + "/" + parts[i];
        return result;
      }
      result.verdict = PathVerdict::Missing;
      return result;
    }
    host += "/" + entry;
    struct stat info {};
    if (lstat(host.c_str(), &info) != 0) {
      result.verdict = PathVerdict::Missing;
      return result;
    }
    if (S_ISLNK(info.st_mode)) return result;  // could point anywhere
    bool last = i + 1 == parts.size();
    if (last ? !S_ISREG(info.st_mode) : !S_ISDIR(info.st_mode)) {
      result.verdict = PathVerdict::Missing;
      return result;
    }
  }
  result.verdict = PathVerdict::Found;
  result.hostPath = host;
  return result;
}

}  // namespace OSFilesStandIn
