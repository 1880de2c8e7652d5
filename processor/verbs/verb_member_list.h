#ifndef VELMORA_PROCESSOR_VERBS_VERB_MEMBER_LIST_H
#define VELMORA_PROCESSOR_VERBS_VERB_MEMBER_LIST_H

#include "processor/ref/interface_ref.h"
#include "processor/reflection/member_list.h"

namespace Processor {

class VerbProcessorImpl;

// The reflection view of a verb processor: a member list whose members are
// its verbs, each a method "Processor:VerbProcessor" offers with one string
// parameter "verbString"; invoking one executes the verb with that text.
// The list holds a reference to the processor. Answers a MemberList
// reference holding the new list's first count.
InterfaceRef MakeVerbMemberList(VerbProcessorImpl* processor);

} // namespace Processor

#endif
