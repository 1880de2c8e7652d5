// Names of the catalogue entries the code uses. The English texts stand in
// resources/catalogue/en.txt, each with a note on where it is shown; the
// translations keep the same indexes.
#pragma once

#include <cstdint>

namespace Common {
namespace Msg {

// The language's own settings, 8-bit (read with translateMessageBytes).
inline constexpr uint32_t WindowsCodePage = 262;    // "windows-1252"
inline constexpr uint32_t DosCodePage = 263;        // "windows-850"
inline constexpr uint32_t LanguageTag = 264;        // "en-US"
inline constexpr uint32_t PluralRuleKind = 845;     // "1"
inline constexpr uint32_t WindowsLanguageId = 863;  // "0x0409"
inline constexpr uint32_t LocaleId = 1339;          // "en_US"
inline constexpr uint32_t LocaleTag = 1340;         // "en-US"
inline constexpr uint32_t FontEncodings = 1491;     // "iso10646-1,iso8859-1"

// The language's own name ("English US").
inline constexpr uint32_t LanguageName = 843;

// Boot menu.
inline constexpr uint32_t PasswordIncorrect = 13;
inline constexpr uint32_t NorrowZonePasswordPrompt = 39;
inline constexpr uint32_t OemZonePasswordPrompt = 41;
inline constexpr uint32_t PasswordLabel = 1128;
inline constexpr uint32_t PasswordFieldHelp = 1146;
inline constexpr uint32_t SecretQuestionButton = 96;
inline constexpr uint32_t SecretAnswerLabel = 1292;
inline constexpr uint32_t BootmenuTitle = 43;
inline constexpr uint32_t KernelCommandLinePrompt = 40;
inline constexpr uint32_t LanguageLabel = 42;
inline constexpr uint32_t TurnOffMachine = 101;
inline constexpr uint32_t ExitCommand = 77;
inline constexpr uint32_t MouseKeysHint = 1000;
inline constexpr uint32_t StatusLineText = 146;
inline constexpr uint32_t ToolbarsCascade = 961;

// Dialog buttons.
inline constexpr uint32_t ButtonOk = 86;
inline constexpr uint32_t ButtonCancel = 62;
inline constexpr uint32_t ButtonApply = 58;
inline constexpr uint32_t ButtonHelp = 78;
inline constexpr uint32_t ButtonYes = 104;
inline constexpr uint32_t ButtonNo = 84;
inline constexpr uint32_t ButtonQuit = 89;
inline constexpr uint32_t ButtonReboot = 90;
inline constexpr uint32_t ButtonShutdown = 97;
inline constexpr uint32_t ButtonRetry = 94;
inline constexpr uint32_t ButtonIgnore = 80;
inline constexpr uint32_t ButtonIgnoreAll = 81;
inline constexpr uint32_t OkButtonHelp = 1142;
inline constexpr uint32_t CancelButtonHelp = 1138;
inline constexpr uint32_t HelpButtonHelp = 1140;

// Message box.
inline constexpr uint32_t MessageBoxErrorTitle = 976;
inline constexpr uint32_t MessageBoxInformationTitle = 977;
inline constexpr uint32_t MessageBoxConfirmationTitle = 975;
inline constexpr uint32_t MessageBoxWarningTitle = 978;
inline constexpr uint32_t DontShowAgain = 981;
inline constexpr uint32_t RevertingCountdown = 1275;
inline constexpr uint32_t RemainingCountdown = 1134;

// Progress, splash and error windows.
inline constexpr uint32_t Processing = 135;
inline constexpr uint32_t ErrorDialogTitle = 181;
inline constexpr uint32_t ErrorMessagePattern = 198;
inline constexpr uint32_t ErrorDefaultAdvice = 427;
inline constexpr uint32_t ErrorDetailsButton = 561;
inline constexpr uint32_t CopyDetailsTooltip = 218;

// Error values, variants and the error format.
inline constexpr uint32_t InternalError = 428;
inline constexpr uint32_t InternalErrorPattern = 426;
inline constexpr uint32_t CompletedWithErrors = 438;
inline constexpr uint32_t EnumeratorToStringFailed = 453;
inline constexpr uint32_t ConversionFailed = 466;
inline constexpr uint32_t GetValueFailed = 468;
inline constexpr uint32_t ErrorCodeLabel = 390;

// Size format unit names.
inline constexpr uint32_t SizeUnitBytes = 285;
inline constexpr uint32_t SizeUnitKB = 287;
inline constexpr uint32_t SizeUnitMB = 288;
inline constexpr uint32_t SizeUnitGB = 286;
inline constexpr uint32_t SizeUnitTB = 289;

// Settings file failures.
inline constexpr uint32_t TheDiskIsFull = 493;
inline constexpr uint32_t EndOfFileReached = 496;

// File-error texts, by error code.
inline constexpr uint32_t FileReadError = 1174;          // 0x40001
inline constexpr uint32_t FileEndOfFile = 1162;          // 0x40002
inline constexpr uint32_t FileWriteError = 1180;         // 0x40003
inline constexpr uint32_t FileDiskFull = 1161;           // 0x40004
inline constexpr uint32_t FileSeekError = 1178;          // 0x40005
inline constexpr uint32_t FileOutOfMemory = 1172;        // 0x40006
inline constexpr uint32_t FileOpenError = 1171;          // 0x40007
inline constexpr uint32_t FileDeleteError = 1175;        // 0x40008
inline constexpr uint32_t FileRenameError = 1176;        // 0x40009
inline constexpr uint32_t FileCreateError = 1159;        // 0x4000A
inline constexpr uint32_t FileDriveNotReady = 1169;      // 0x4000B
inline constexpr uint32_t FileReadOnly = 1173;           // 0x4000C
inline constexpr uint32_t FileCorrupted = 1158;          // 0x4000D
inline constexpr uint32_t FileNotSupported = 1179;       // 0x4000E
inline constexpr uint32_t FileCanceled = 1157;           // 0x4000F
inline constexpr uint32_t FileDeviceBusy = 1160;         // 0x40010
inline constexpr uint32_t FileDoesNotExist = 1167;       // 0x40011
inline constexpr uint32_t FileNotLastVolume = 1168;      // 0x40012
inline constexpr uint32_t FileAlreadyExists = 1155;      // 0x40013
inline constexpr uint32_t FileAccessDenied = 1154;       // 0x40014
inline constexpr uint32_t FileNetworkDisconnected = 1164;  // 0x40015
inline constexpr uint32_t FileNetworkTimeout = 1165;     // 0x40016
inline constexpr uint32_t FileLockFailed = 1163;         // 0x40017
inline constexpr uint32_t FileBackupFailed = 1156;       // 0x40019
inline constexpr uint32_t FileRecoverFailed = 1177;      // 0x4001A

// The file family's answer to a call its files do not offer (device
// controls, locks, starting a medium file again). Not the file-error text of
// 0x4000E, which the error format shows.
inline constexpr uint32_t OperationNotSupported = 1181;

// Rich-text view context menu.
inline constexpr uint32_t MenuCopy = 952;
inline constexpr uint32_t MenuCopyAll = 953;
inline constexpr uint32_t MenuSelectAll = 959;

// Browser model and explorer tool bars.
inline constexpr uint32_t MenuProperties = 197;
inline constexpr uint32_t ViewSmallIcons = 1406;
inline constexpr uint32_t ViewMediumIcons = 1405;
inline constexpr uint32_t ViewLargeIcons = 1404;
inline constexpr uint32_t ViewTextLabels = 1407;

// Icon list.
inline constexpr uint32_t EmptyListText = 816;
inline constexpr uint32_t ColumnName = 476;
inline constexpr uint32_t ColumnDetails = 475;
inline constexpr uint32_t ViewStyleList = 972;
inline constexpr uint32_t ViewStyleDetails = 969;
inline constexpr uint32_t ViewStyleIcons = 971;
inline constexpr uint32_t ViewStyleTiles = 974;
inline constexpr uint32_t MenuView = 966;
inline constexpr uint32_t MenuGroupBy = 970;
inline constexpr uint32_t MenuArrangeItemsBy = 967;
inline constexpr uint32_t MenuColumnSelection = 968;
inline constexpr uint32_t MenuRefresh = 973;

// Column selection dialog.
inline constexpr uint32_t ColumnSelectionTitle = 144;
inline constexpr uint32_t ColumnSelectionPrompt = 143;
inline constexpr uint32_t ButtonUp = 145;
inline constexpr uint32_t ButtonDown = 142;
inline constexpr uint32_t ColumnTitle = 141;
inline constexpr uint32_t ColumnListHelp = 1144;
inline constexpr uint32_t MoveLineHelp = 1145;

}  // namespace Msg
}  // namespace Common
