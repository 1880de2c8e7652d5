#ifndef VELMORA_PROCESSOR_VERBS_VERB_PROCESSOR_H
#define VELMORA_PROCESSOR_VERBS_VERB_PROCESSOR_H

#include "processor/ref/interface.h"

#include <cstdint>
#include <string>

namespace Processor {

class VerbControl;
class VerbHandler;

// Verb ids are numbered 1, 2, 3, ... in order of first use; 0 is no verb.
using VerbId = std::uint32_t;

// Maps verb names (commands such as "execute") to ids and ids to handlers,
// carries out verbs and asks their handlers to bring controls up to date.
//
// A processor may forward to a listener: verbs that have a name then go to
// the listener instead of the local handlers. Asked for MemberList, a
// processor describes its verbs as methods (see verb_reflection.h).
class VerbProcessor : public Interface {
public:
  static constexpr InterfaceId kInterfaceId = 0x250A0610;
  using BaseInterfaces = InterfaceBases<>;

  InterfaceRef QueryInterface(InterfaceId iid) override = 0;
  MetaClass* GetMetaClass() const override;

  // Installs the handler of a verb, which passes into the processor's
  // ownership; the handler installed before is deleted. Null removes the
  // verb's handler. Answers the verb's id.
  virtual VerbId setHandler(const std::string& verb, VerbHandler* handler) = 0;
  // The id of a verb, given on first use.
  virtual VerbId getVerbId(const std::string& verb) = 0;
  virtual bool execute(const std::string& verb, const std::string& argument) = 0;
  virtual bool execute(VerbId verb, const std::string& argument) = 0;
  virtual void update(const std::string& verb, VerbControl* control) = 0;
  virtual void update(VerbId verb, VerbControl* control) = 0;
  // The processor to forward to, or null for none; it is held counted.
  virtual void setListener(VerbProcessor* listener) = 0;
};

// Makes a new processor and stores it in *out; the caller holds its first
// reference. A failed construction leaves *out untouched and passes the
// exception on.
void createVerbProcessor(VerbProcessor** out);

} // namespace Processor

#endif
