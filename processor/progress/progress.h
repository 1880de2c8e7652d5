#ifndef VELMORA_PROCESSOR_PROGRESS_PROGRESS_H
#define VELMORA_PROCESSOR_PROGRESS_PROGRESS_H

#include "processor/ref/interface.h"
#include "processor/ref/string.h"

#include <cstdint>

namespace Processor {

// One step of a long operation, as reported through Progress.
struct ProgressRecord {
  std::uint32_t flags = 0;  // what the report carries; the receiver defines the bits
  std::uint32_t value = 0;  // the progress bar's value
  String title;
  String text;
};

// The interface through which long operations report their progress; the
// application base implements it.
class Progress : public virtual Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x22584A10;
  using BaseInterfaces = InterfaceBases<>;

  MetaClass* GetMetaClass() const override;
  InterfaceRef QueryInterface(InterfaceId iid) override;
  // False when the report reached no one (or the receiver refused it).
  virtual bool Report(const ProgressRecord& record) = 0;
};

} // namespace Processor

#endif
