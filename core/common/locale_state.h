// The locale state: what the interface language decides besides the texts.
//
// One process-wide state, rebuilt by the application when it is created from
// the current catalogue's locale id and DOS code page. It sets ICU's default
// locale (which every formatter made afterwards follows), sets ICU's default
// converter to the DOS code page when the module runs under its boot loader,
// and hands out two shared converters: one for the language's DOS code page
// and one for UTF-8.
//
// Built, used and destroyed on the GUI thread; no lock.
#ifndef VELMORA_CORE_COMMON_LOCALE_STATE_H
#define VELMORA_CORE_COMMON_LOCALE_STATE_H

#include <unicode/ucnv.h>

#include <string>

namespace Common {

// Replaces the state: ICU's default locale becomes `localeId` (null: ICU's
// own default); under the boot loader ICU's default converter name becomes
// `codePage` (when given); the code page the converters use is the current
// catalogue's entry, read now. ICU errors are not reported: an unknown locale
// leaves ICU's fallback in effect.
void RebuildLocaleState(const char* localeId, const char* codePage);

// Closes the converters and drops the state (also done at process exit).
void DestroyLocaleState();

// The converter of the language's DOS code page, opened on first request
// (building a state first when there is none). When the code page cannot be
// opened and differs from the current catalogue's entry, that entry is tried
// once more. Null when ICU knows neither. Valid until the state is rebuilt or
// destroyed; the caller must not close it.
UConverter* GetDefaultCodepageConverter();

// The UTF-8 converter, opened on first request; the same lifetime rules.
UConverter* GetUtf8Converter();

// Whether a state exists, and the code page it uses ("" without one).
bool HasLocaleState();
std::string GetLocaleStateCodePage();
// The code page the last build handed to ICU as its default converter name:
// empty when it handed none (no boot loader, or no code page given). Hosts
// whose ICU fixes its default converter at UTF-8 ignore the request.
std::string GetLocaleStateDefaultConverter();

// A new converter for "the default converter", which the caller owns and
// closes: the code page the last build handed to ICU when there is one, else
// ICU's own default. Decoding through this rather than ICU's default name
// keeps the loader's 8-bit text right on hosts whose ICU ignores a new
// default name. Null when nothing opens.
UConverter* OpenDefaultConverter();

}  // namespace Common

#endif  // VELMORA_CORE_COMMON_LOCALE_STATE_H
