/*
 * Turns one error record into display text, without following its cause. The record's own message
 * wins; otherwise its code selects a catalogue message id from a table ordered by code, and that
 * id is translated. A null record, a code outside the table or an entry of 0 gives an empty
 * string.
 */
#include "processor/format/error_format.h"

#include "core/common/error_record.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

#include <iterator>

namespace Processor {

namespace {

// The file errors of facility 4, from code 0x40001 on; 0 has no text.
constexpr std::uint32_t kFileErrorTexts[] = {
    Common::Msg::FileReadError,           Common::Msg::FileEndOfFile,      Common::Msg::FileWriteError,
    Common::Msg::FileDiskFull,            Common::Msg::FileSeekError,      Common::Msg::FileOutOfMemory,
    Common::Msg::FileOpenError,           Common::Msg::FileDeleteError,    Common::Msg::FileRenameError,
    Common::Msg::FileCreateError,         Common::Msg::FileDriveNotReady,  Common::Msg::FileReadOnly,
    Common::Msg::FileCorrupted,           Common::Msg::FileNotSupported,   Common::Msg::FileCanceled,
    Common::Msg::FileDeviceBusy,          Common::Msg::FileDoesNotExist,   Common::Msg::FileNotLastVolume,
    Common::Msg::FileAlreadyExists,       Common::Msg::FileAccessDenied,   Common::Msg::FileNetworkDisconnected,
    Common::Msg::FileNetworkTimeout,      Common::Msg::FileLockFailed,     0,
    Common::Msg::FileBackupFailed,        Common::Msg::FileRecoverFailed,
};
// Table entries are found by their distance from this code, so their order must not change:
// 0x40004 is index 3, FileDiskFull.
constexpr std::uint32_t kFirstFileError = 0x40001;

} // namespace

String GetFileErrorText(const Common::ErrorRecord* chain) {
  if (!chain)
    return String();
  const std::u16string own = chain->Message();
  if (!own.empty())
    return String(own.data(), static_cast<std::int32_t>(own.size()));
  // Unsigned, so a smaller code wraps to a huge index; the range checks below must come before the
  // table is read. Code 0x40018 gives 23, the entry of 0.
  const std::uint32_t index = chain->code - kFirstFileError;
  if (chain->code < kFirstFileError || index >= std::size(kFileErrorTexts) || kFileErrorTexts[index] == 0)
    return String();
  return String(Common::translateMessage(kFileErrorTexts[index]));
}

} // namespace Processor
