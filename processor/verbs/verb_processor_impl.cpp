/*
 * Resolves verb names to ids and sends each id either to a listener or to the local handler. Calls
 * by name pass through getVerbId, which registers unknown names, so even an update can add a verb.
 * Both forms of execute meet in doExecute and both forms of update in doUpdate, which are virtual,
 * as is getHandler.
 */
#include "processor/verbs/verb_processor_impl.h"

#include "core/common/safe_assert.h"
#include "processor/ref/interface_meta_class.h"
#include "processor/ref/ref_ptr.h"
#include "processor/verbs/verb_control.h"
#include "processor/verbs/verb_handler.h"
#include "processor/verbs/verb_member_list.h"

namespace Processor {

VerbProcessorImpl::VerbProcessorImpl() : m_listener(this) {}

VerbProcessorImpl::~VerbProcessorImpl() {
  // Handlers go in id order.
  while (!m_handlers.empty())
    m_handlers.erase(m_handlers.begin());
  m_listener.Clear();
}

InterfaceRef VerbProcessorImpl::QueryInterface(InterfaceId iid) {
  switch (iid) {
  // Each request makes a new list, which holds a reference to this processor.
  case MemberList::kInterfaceId:
    return MakeVerbMemberList(this);
  case VerbProcessor::kInterfaceId:
    return InterfaceRef::Share<VerbProcessor>(this);
  default:
    return InterfaceRef();
  }
}

VerbId VerbProcessorImpl::getVerbId(const std::string& verb) {
  if (verb.empty())
    SafeAssert("!Verb.empty()", "processor/verb_processor", __LINE__);
  auto found = m_verbs.find(verb);
  if (found != m_verbs.end())
    return found->second;
  // Unique only because no entry is ever erased from m_verbs: with two verbs registered, the next
  // gets 3.
  const VerbId id = static_cast<VerbId>(m_verbs.size() + 1);
  m_verbs.emplace(verb, id);
  return id;
}

VerbId VerbProcessorImpl::setHandler(const std::string& verb, VerbHandler* handler) {
  const VerbId id = getVerbId(verb);
  // Creates an empty slot if there is none. A null handler leaves the slot in place with a null
  // pointer, which getHandler reports just like a missing entry.
  std::unique_ptr<VerbHandler>& slot = m_handlers[id];
  // Installing the handler that is already there changes nothing: deleting it
  // would leave the processor holding a dead handler.
  if (slot.get() != handler)
    slot.reset(handler);
  return id;
}

bool VerbProcessorImpl::execute(const std::string& verb, const std::string& argument) {
  return doExecute(getVerbId(verb), argument);
}

bool VerbProcessorImpl::execute(VerbId verb, const std::string& argument) { return doExecute(verb, argument); }

void VerbProcessorImpl::update(const std::string& verb, VerbControl* control) {
  doUpdate(getVerbId(verb), control);
}

void VerbProcessorImpl::update(VerbId verb, VerbControl* control) { doUpdate(verb, control); }

void VerbProcessorImpl::setListener(VerbProcessor* listener) {
  // Letting go of the old listener may release the last reference to this processor, so one is
  // held until the link is set.
  RefPtr<VerbProcessorImpl> self(this);
  m_listener.Set(RefPtr<VerbProcessor>(listener));
}

VerbHandler* VerbProcessorImpl::getHandler(VerbId verb) {
  auto found = m_handlers.find(verb);
  return found == m_handlers.end() ? nullptr : found->second.get();
}

// The pointer leads to the key inside the map and stays valid when further verbs are added.
const std::string* VerbProcessorImpl::FindVerbName(VerbId verb) const {
  for (const auto& entry : m_verbs) {
    if (entry.second == verb)
      return &entry.first;
  }
  return nullptr;
}

// The listener is addressed by name because it numbers its verbs itself. Its answer is final:
// false does not lead on to the local handler, which is reached only without a listener or for an
// id that has no name.
bool VerbProcessorImpl::doExecute(VerbId verb, const std::string& argument) {
  // Keeps the processor alive if the handler or listener drops the last outside reference during
  // the call.
  RefPtr<VerbProcessorImpl> self(this);
  RefPtr<VerbProcessor> listener = m_listener.Get();
  if (listener) {
    if (const std::string* name = FindVerbName(verb))
      return listener->execute(*name, argument);
  }
  VerbHandler* handler = getHandler(verb);
  return handler ? handler->execute(argument, this) : false;
}

void VerbProcessorImpl::doUpdate(VerbId verb, VerbControl* control) {
  RefPtr<VerbProcessorImpl> self(this);
  RefPtr<VerbProcessor> listener = m_listener.Get();
  if (listener) {
    // A forwarding processor leaves its controls to the listener.
    if (const std::string* name = FindVerbName(verb))
      listener->update(*name, control);
    // Unlike doExecute, an id without a name is not tried locally here; its control stays as it
    // is.
    return;
  }
  // A verb that nobody handles shows as disabled.
  if (VerbHandler* handler = getHandler(verb))
    handler->update(control, this);
  else if (control)
    control->enable(false);
}

} // namespace Processor
