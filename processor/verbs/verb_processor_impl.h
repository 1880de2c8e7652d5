#ifndef VELMORA_PROCESSOR_VERBS_VERB_PROCESSOR_IMPL_H
#define VELMORA_PROCESSOR_VERBS_VERB_PROCESSOR_IMPL_H

#include "processor/ref/protected_object.h"
#include "processor/ref/ref_link.h"
#include "processor/verbs/verb_processor.h"

#include <map>
#include <memory>
#include <string>

namespace Processor {

// The verb processor that createVerbProcessor makes.
//
// It takes no lock: it serves the GUI thread only. Its counts (its own and
// its listener's) are atomic like every count of the framework.
class VerbProcessorImpl : public VerbProcessor, public ProtectedObject {
public:
  // Ordered by byte comparison of the names.
  using VerbTable = std::map<std::string, VerbId>;

  VerbProcessorImpl();
  ~VerbProcessorImpl() override;

  InterfaceRef QueryInterface(InterfaceId iid) override;

  VerbId setHandler(const std::string& verb, VerbHandler* handler) override;
  VerbId getVerbId(const std::string& verb) override;
  bool execute(const std::string& verb, const std::string& argument) override;
  bool execute(VerbId verb, const std::string& argument) override;
  void update(const std::string& verb, VerbControl* control) override;
  void update(VerbId verb, VerbControl* control) override;
  void setListener(VerbProcessor* listener) override;

  virtual bool doExecute(VerbId verb, const std::string& argument);
  virtual void doUpdate(VerbId verb, VerbControl* control);
  virtual VerbHandler* getHandler(VerbId verb);

  const VerbTable& GetVerbTable() const noexcept { return m_verbs; }
  // The name registered for an id, or null.
  const std::string* FindVerbName(VerbId verb) const;

private:
  VerbTable m_verbs;
  std::map<VerbId, std::unique_ptr<VerbHandler>> m_handlers;
  Link<VerbProcessor> m_listener;
};

} // namespace Processor

#endif
