// The facade: OpenOSFiles and the medium's file system over the host folder
// that plays the medium.
#include "platform/osfiles/osfiles_api.h"

#include <new>

#include "platform/osfiles/host_file.h"
#include "platform/osfiles/medium_path.h"
#include "platform/osfiles/medium_state.h"

namespace OSFilesStandIn {

namespace {

// Encodes each 16-bit unit by itself, for the trace only. U+F881, which carries the byte 0x81,
// comes out as EF A2 81, so the trace shows the path as the caller spelled it rather than its
// medium bytes. A null path gives empty text, which lets refused calls be logged too.
std::string Utf8Of(const char16_t* path) {
  std::string out;
  for (const char16_t* p = path; p && *p; ++p) {
    char32_t c = *p;
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += char(0xC0 | (c >> 6));
      out += char(0x80 | (c & 0x3F));
    } else {
      out += char(0xE0 | (c >> 12));
      out += char(0x80 | ((c >> 6) & 0x3F));
      out += char(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// Keeps its own copies of the folder and drive letter, so later changes to MediumState do not move
// a file system already handed out. The write permission is not copied: OpenForWrite reads it
// afresh on each call.
class MediumFileSystem final : public OSFiles::FileSystem {
 public:
  MediumFileSystem(std::string root, char drive) : root_(std::move(root)), drive_(drive) {}

  OSFiles::File* Open(const char16_t* path, uint32_t mode) override {
    using OSFilesControl::OpenOutcome;
    // Stays Refused unless the path resolves: a unit that is no byte, or a mode other than 0,
    // skips the host lookup but is still traced.
    OpenOutcome outcome = OpenOutcome::Refused;
    OSFiles::File* file = nullptr;
    bool ok = false;
    std::string bytes = MediumPathBytes(path, ok);
    if (ok && mode == 0) {
      ResolvedPath resolved = ResolveMediumPath(root_, drive_, bytes);
      if (resolved.verdict == PathVerdict::Found) {
        file = HostFile::Open(resolved.hostPath, bytes);
        // A file that resolved but that the host will not open counts as Missing, not Refused.
        outcome = file ? OpenOutcome::Opened : OpenOutcome::Missing;
      } else if (resolved.verdict == PathVerdict::Missing) {
        outcome = OpenOutcome::Missing;
      }
    }
    MediumState& state = MediumState::Instance();
    // Taken only after the host file work, so the shared mutex is not held during disk access.
    std::lock_guard<std::mutex> lock(state.mutex);
    state.trace.push_back({Utf8Of(path), mode, outcome});
    return file;
  }

  OSFiles::WritableFile* OpenForWrite(const char16_t* path, uint32_t attributes,
                                      uint32_t flags) override {
    using OSFilesControl::OpenOutcome;
    OpenOutcome outcome = OpenOutcome::Refused;
    OSFiles::WritableFile* file = nullptr;
    bool ok = false;
    std::string bytes = MediumPathBytes(path, ok);
    MediumState& state = MediumState::Instance();
    bool writable;
    {
      // This lock needs its own block: the mutex is not recursive, and the function locks it again
      // below to add the trace record.
      std::lock_guard<std::mutex> lock(state.mutex);
      writable = state.writable;
    }
    if (ok && writable) {
      // With `true`, a last part that names nothing still resolves, so "\new.cfg" gives a host
      // path to create, while a missing folder before it gives Missing.
      ResolvedPath resolved = ResolveMediumPath(root_, drive_, bytes, true);
      if (resolved.verdict == PathVerdict::Found) {
        file = HostWritableFile::Create(resolved.hostPath, bytes);
        outcome = file ? OpenOutcome::Opened : OpenOutcome::Missing;
      } else if (resolved.verdict == PathVerdict::Missing) {
        outcome = OpenOutcome::Missing;
      }
    }
    std::lock_guard<std::mutex> lock(state.mutex);
    state.trace.push_back({Utf8Of(path), OSFilesControl::kWriteMode, outcome});
    return file;
  }

  void Release() override { delete this; }

 private:
  ~MediumFileSystem() override = default;

  std::string root_;
  char drive_;
};

}  // namespace

}  // namespace OSFilesStandIn

namespace OSFiles {

// RootLocked takes no lock itself, so it is called with the mutex held, and folder and drive are
// read as one consistent pair. An empty folder means no medium; a failed allocation also returns
// null.
FileSystem* OpenOSFiles() {
  OSFilesStandIn::MediumState& state = OSFilesStandIn::MediumState::Instance();
  std::string root;
  char drive;
  {
    std::lock_guard<std::mutex> lock(state.mutex);
    root = state.RootLocked();
    drive = state.drive;
  }
  if (root.empty()) return nullptr;
  return new (std::nothrow) OSFilesStandIn::MediumFileSystem(root, drive);
}

}  // namespace OSFiles
