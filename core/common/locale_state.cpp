/*
 * Keeps one process-wide state holding two ICU converters, opened on first use, and the code page
 * names behind them. A rebuild drops the old state, sets ICU's defaults and reads the catalogue's
 * code page. The converter getters build a state when none exists, while the plain queries only
 * look. Pointers from those getters belong to the state and die with it, whereas
 * OpenDefaultConverter gives its caller a converter of its own.
 */
#include "core/common/locale_state.h"

#include <unicode/uloc.h>

#include <memory>

#include "core/common/dos_services.h"
#include "core/common/message_catalogue.h"
#include "core/common/message_ids.h"

namespace Common {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using ConverterHandle = std::unique_ptr<UConverter, ConverterCloser>;

std::string CatalogueCodePage() {
  const char* name = translateMessageBytes(Msg::DosCodePage);
  return name ? name : "";
}

ConverterHandle OpenConverter(const std::string& name) {
  if (name.empty()) return nullptr;
  UErrorCode status = U_ZERO_ERROR;
  ConverterHandle converter(ucnv_open(name.c_str(), &status));
  if (U_FAILURE(status)) converter.reset();
  return converter;
}

struct LocaleState {
  ConverterHandle codePageConverter;
  ConverterHandle utf8Converter;
  std::string codePage;
  std::string defaultConverter;
};

// Destroyed at process exit with whatever state is left.
std::unique_ptr<LocaleState>& Holder() {
  static std::unique_ptr<LocaleState> state;
  return state;
}

LocaleState& EnsureState() {
  // The null code page skips the default-name step, so a state built here has an empty
  // defaultConverter.
  if (!Holder()) RebuildLocaleState(nullptr, nullptr);
  return *Holder();
}

}  // namespace

void RebuildLocaleState(const char* localeId, const char* codePage) {
  DestroyLocaleState();
  auto state = std::make_unique<LocaleState>();

  UErrorCode status = U_ZERO_ERROR;
  uloc_setDefault(localeId, &status);
  // Only the loader's DOS environment has 8-bit text in the language's code
  // page; anywhere else the host's own default converter stays.
  if (codePage && GetTrueDosVersion() == LoaderDosVersion) {
    ucnv_setDefaultName(codePage);
    state->defaultConverter = codePage;
  }
  state->codePage = CatalogueCodePage();

  // Stored only once filled, so an exception on the way leaves no state rather than a partly built
  // one.
  Holder() = std::move(state);
}

void DestroyLocaleState() { Holder().reset(); }

UConverter* GetDefaultCodepageConverter() {
  LocaleState& state = EnsureState();
  // A failed open leaves this handle null, so the next call tries again.
  if (!state.codePageConverter) {
    state.codePageConverter = OpenConverter(state.codePage);
    if (!state.codePageConverter) {
      const std::string catalogue = CatalogueCodePage();
      // The catalogue may have changed language since the build; an unchanged name is not tried a
      // second time.
      if (catalogue != state.codePage) {
        state.codePage = catalogue;
        state.codePageConverter = OpenConverter(state.codePage);
      }
    }
  }
  return state.codePageConverter.get();
}

UConverter* GetUtf8Converter() {
  LocaleState& state = EnsureState();
  if (!state.utf8Converter) state.utf8Converter = OpenConverter("utf-8");
  return state.utf8Converter.get();
}

bool HasLocaleState() { return Holder() != nullptr; }

std::string GetLocaleStateCodePage() { return Holder() ? Holder()->codePage : std::string(); }

std::string GetLocaleStateDefaultConverter() {
  return Holder() ? Holder()->defaultConverter : std::string();
}

UConverter* OpenDefaultConverter() {
  if (Holder() && !Holder()->defaultConverter.empty()) {
    // A recorded name that ICU cannot open falls through to ICU's own default below.
    if (ConverterHandle converter = OpenConverter(Holder()->defaultConverter)) return converter.release();
  }
  UErrorCode status = U_ZERO_ERROR;
  ConverterHandle converter(ucnv_open(nullptr, &status));
  if (U_FAILURE(status)) return nullptr;
  return converter.release();
}

}  // namespace Common
