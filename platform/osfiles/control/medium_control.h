// Control of the boot-medium stand-in, for the host's scenarios and for
// tests: which host folder plays the medium, its drive letter, the trace of
// every open, and failures injected into reads.
//
// Not part of the interface the module relies on (osfiles_api.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace OSFilesControl {

// The host folder that plays the medium; empty means no medium (OpenOSFiles
// answers null). Until it is set, the folder named by the environment
// variable VELMORA_BOOT_MEDIUM is used, if any.
void SetMediumRoot(const std::string& hostFolder);
std::string GetMediumRoot();

// The medium's drive letter ('C' unless set): "C:\x" names the medium's "\x",
// any other drive is refused.
void SetMediumDrive(char letter);

// Whether the medium takes writes; it does not until this is set.
void SetMediumWritable(bool writable);

enum class OpenOutcome { Opened, Missing, Refused };

struct OpenRecord {
  std::string path;  // as the module gave it, in UTF-8
  uint32_t mode;     // 0 for reading; kWriteMode for an open for writing
  OpenOutcome outcome;
};

constexpr uint32_t kWriteMode = 0x100;

// Every open since the last ClearOpenTrace, in order.
std::vector<OpenRecord> GetOpenTrace();
void ClearOpenTrace();

// The next `count` reads, of any open file, fail; with `withBlob` each
// failure leaves an error chain that File::GetError hands out.
void InjectReadFailures(int count, bool withBlob);
void ClearInjectedFailures();

}  // namespace OSFilesControl
