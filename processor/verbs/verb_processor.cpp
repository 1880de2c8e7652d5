/*
 * Makes the concrete verb processor behind the abstract interface, so callers need only the
 * interface's header.
 */
#include "processor/verbs/verb_processor.h"

#include "processor/ref/interface_meta_class.h"
#include "processor/verbs/verb_processor_impl.h"

namespace Processor {

MetaClass* VerbProcessor::GetMetaClass() const { return MetaClassOf<VerbProcessor>(); }

void createVerbProcessor(VerbProcessor** out) { *out = new VerbProcessorImpl(); }

} // namespace Processor
