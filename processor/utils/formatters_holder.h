#ifndef VELMORA_PROCESSOR_UTILS_FORMATTERS_HOLDER_H
#define VELMORA_PROCESSOR_UTILS_FORMATTERS_HOLDER_H

#include "core/common/mutex.h"
#include "processor/format/number_format.h"
#include "processor/ref/ref_object.h"
#include "processor/ref/ref_ptr.h"

#include <memory>

namespace Processor {

// The number formats variant conversions share, made once when the holder
// is first needed (so the locale one follows the default locale of that
// moment) and kept until the framework shuts down.
//
// The formats keep no state between calls apart from their settings, but
// ICU's formatters are not meant to be used from two threads at once:
// callers go through Use, which holds the holder's lock for the call.
class FormattersHolder : public RefObject {
public:
  FormattersHolder();
  ~FormattersHolder() override;

  static RefPtr<FormattersHolder> Instance();

  // Runs `work` with the three formats while holding the holder's lock.
  template <class Work> auto Use(Work&& work) {
    Common::MutexLock lock(m_mutex);
    return work(*m_radix16, *m_radix10, *m_locale);
  }

private:
  Common::Mutex m_mutex;
  std::unique_ptr<NumberFormat> m_radix16;
  std::unique_ptr<NumberFormat> m_radix10;
  std::unique_ptr<NumberFormat> m_locale;
};

} // namespace Processor

#endif
