/*
 * Binds ICU's formatting functions at run time instead of at link time. The first request opens
 * the library and looks up each function by its versioned name, filling one table that all threads
 * share. Callers get that table only if every lookup succeeded, so they need one null check and
 * not one per function.
 */
#include "processor/format/icu_formats.h"

#include <dlfcn.h>

#include <mutex>

namespace Processor {

namespace {

// The library's functions carry ICU's version in their names, as the
// headers' renaming macros give them.
#define VELMORA_ICU_SYMBOL_TEXT(name) #name
// The extra step lets the argument expand first: unum_open becomes its versioned name and only
// then a string. Applying # directly would give the plain name.
#define VELMORA_ICU_SYMBOL(name) VELMORA_ICU_SYMBOL_TEXT(name)

template <typename Function>
bool Find(void* library, Function& slot, const char* name) {
  // The slot's own type drives the cast, so it must match the function named; dlsym itself knows
  // no types.
  slot = reinterpret_cast<Function>(::dlsym(library, name));
  return slot != nullptr;
}

#define VELMORA_ICU_FIND(slot, function) Find(library, calls.slot, VELMORA_ICU_SYMBOL(function))

bool Load(IcuFormats& calls) {
  // The library of the same ICU as the common one the program is linked
  // with; a second load of a library already there only counts it again.
  void* library = ::dlopen("libicui18n.so." U_ICU_VERSION_SHORT, RTLD_NOW | RTLD_LOCAL);
  // No handle is kept or closed, so the library stays mapped and the pointers stay valid.
  if (!library)
    return false;
  // The chain stops at the first missing name and leaves later slots null; the false result keeps
  // such a partly filled table from being handed out.
  return VELMORA_ICU_FIND(numberOpen, unum_open) && VELMORA_ICU_FIND(numberClose, unum_close) &&
         VELMORA_ICU_FIND(formatLong, unum_format) && VELMORA_ICU_FIND(formatInt64, unum_formatInt64) &&
         VELMORA_ICU_FIND(formatDouble, unum_formatDouble) &&
         VELMORA_ICU_FIND(parseNumber, unum_parseToUFormattable) &&
         VELMORA_ICU_FIND(setNumberAttribute, unum_setAttribute) &&
         VELMORA_ICU_FIND(formattableOpen, ufmt_open) && VELMORA_ICU_FIND(formattableClose, ufmt_close) &&
         VELMORA_ICU_FIND(formattableType, ufmt_getType) && VELMORA_ICU_FIND(formattableLong, ufmt_getLong) &&
         VELMORA_ICU_FIND(formattableInt64, ufmt_getInt64) &&
         VELMORA_ICU_FIND(formattableDouble, ufmt_getDouble) && VELMORA_ICU_FIND(dateOpen, udat_open) &&
         VELMORA_ICU_FIND(dateClose, udat_close) && VELMORA_ICU_FIND(applyDatePattern, udat_applyPattern) &&
         VELMORA_ICU_FIND(formatDate, udat_format) && VELMORA_ICU_FIND(formatCalendar, udat_formatCalendar) &&
         VELMORA_ICU_FIND(parseCalendar, udat_parseCalendar) && VELMORA_ICU_FIND(dateCalendar, udat_getCalendar) &&
         VELMORA_ICU_FIND(calendarOpen, ucal_open) && VELMORA_ICU_FIND(clearCalendar, ucal_clear) &&
         VELMORA_ICU_FIND(calendarClone, ucal_clone) && VELMORA_ICU_FIND(calendarClose, ucal_close) &&
         VELMORA_ICU_FIND(setCalendarZone, ucal_setTimeZone) &&
         VELMORA_ICU_FIND(setCalendarMillis, ucal_setMillis) &&
         VELMORA_ICU_FIND(calendarMillis, ucal_getMillis) && VELMORA_ICU_FIND(setCalendarField, ucal_set) &&
         VELMORA_ICU_FIND(calendarField, ucal_get);
}

} // namespace

const IcuFormats* GetIcuFormats() {
  static IcuFormats calls;
  static bool loaded = false;
  static std::once_flag once;
  // Runs once per process, and threads arriving meanwhile wait for it. A failed load is remembered
  // too, so later calls return null without trying again.
  std::call_once(once, [] { loaded = Load(calls); });
  return loaded ? &calls : nullptr;
}

} // namespace Processor
