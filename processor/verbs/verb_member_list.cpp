/*
 * Presents the verb table of a processor through the reflection interfaces, with each verb turned
 * into a callable method object. The list makes method objects on demand, by id, by name or
 * through its iterator, and caches none, so two lookups of one verb give separate objects with
 * separate argument text. A caller sets the text on the method's parameter first and then invokes
 * the method, which hands id and text to the processor's execute. List, iterator and methods each
 * hold a counted reference, so the table they read stays alive with them.
 */
#include "processor/verbs/verb_member_list.h"

#include "processor/ref/interface_meta_class.h"
#include "processor/ref/ref_link.h"
#include "processor/ref/ref_ptr.h"
#include "processor/reflection/method.h"
#include "processor/reflection/parameter.h"
#include "processor/verbs/verb_processor_impl.h"

#include <string>
#include <utility>

namespace Processor {

namespace {

// The one parameter of a verb method: the argument text of the verb.
class VerbParameter final : public Parameter {
public:
  std::string GetName() override { return "verbString"; }
  TypeDescriptor GetType() override { return {Variant::TIdentifier, 0}; }
  Variant GetDefaultValue() override { return Variant(String()); }
  bool GetFlag() override { return true; }
  Variant GetValue() override { return Variant::Identifier(m_value); }
  // Refuses no kind of value: whatever comes is turned into text, and that text is what Invoke
  // later passes on.
  bool SetValue(const Variant& value) override {
    m_value = value.ToStdString();
    return true;
  }

  const std::string& GetText() const noexcept { return m_value; }

private:
  std::string m_value;
};

class VerbProcessorMethod final : public Method {
public:
  // Name and id are fixed here; they stay right because the processor adds verbs to its table but
  // does not renumber them.
  VerbProcessorMethod(RefPtr<VerbProcessorImpl> processor, std::string verb, VerbId id)
      : m_processor(std::move(processor)), m_verb(std::move(verb)), m_parameter(this), m_id(id) {
    m_parameter.Set(MakeRef<VerbParameter>());
  }

  std::uint32_t GetId() override { return m_id; }
  std::string GetName() override { return m_verb; }
  TypeDescriptor GetType() override { return {Variant::TBool, 0}; }

  RefPtr<ParameterInfo> GetParameterInfo() override { return m_parameter.Get(); }
  RefPtr<Parameter> GetParameter() override { return m_parameter.Get(); }
  std::uint32_t GetParameterCount() override { return 1; }

  std::unique_ptr<InterfaceIterator> CreateIterator() override {
    std::vector<RefPtr<VerbParameter>> parameters;
    if (RefPtr<VerbParameter> parameter = m_parameter.Get())
      parameters.push_back(std::move(parameter));
    return std::make_unique<StlIterator<VerbParameter>>(std::move(parameters));
  }

  // The verb's own outcome goes into result; the return value only says that the call was made. A
  // verb without a handler therefore gives true here with false in result.
  bool Invoke(Variant& result) override {
    RefPtr<VerbParameter> parameter = m_parameter.Get();
    // A copy, so a handler that changes the parameter while it runs does not alter the argument it
    // was given.
    const std::string argument = parameter ? parameter->GetText() : std::string();
    result = Variant(m_processor->execute(m_id, argument));
    return true;
  }

private:
  RefPtr<VerbProcessorImpl> m_processor;
  std::string m_verb;
  Link<VerbParameter> m_parameter;
  VerbId m_id;
};

RefPtr<Member> MakeMethod(const RefPtr<VerbProcessorImpl>& processor, const std::string& verb, VerbId id) {
  return MakeRef<VerbProcessorMethod>(processor, verb, id);
}

class VerbMemberListIterator final : public InterfaceIterator {
public:
  // Walks the live table, starting on its first entry. Map iterators survive insertion, so verbs
  // registered during the walk do no harm.
  explicit VerbMemberListIterator(RefPtr<VerbProcessorImpl> processor)
      : m_processor(std::move(processor)), m_verbs(&m_processor->GetVerbTable()), m_current(m_verbs->begin()) {}

  bool Previous() override {
    if (m_current == m_verbs->begin())
      return false;
    --m_current;
    return true;
  }
  // Stepping off the last entry still answers true, so check IsValid before using the position.
  // With one verb, the first call gives true and leaves the position invalid; the second gives
  // false.
  bool Next() override {
    if (m_current == m_verbs->end())
      return false;
    ++m_current;
    return true;
  }
  bool IsValid() const override { return m_current != m_verbs->end(); }
  RefPtr<Interface> GetCurrent() override {
    if (!IsValid())
      return nullptr;
    RefPtr<Member> method = MakeMethod(m_processor, m_current->first, m_current->second);
    return RefPtr<Interface>(method.get());
  }

private:
  // Must stay declared before m_verbs and m_current, which are initialised through it.
  RefPtr<VerbProcessorImpl> m_processor;
  const VerbProcessorImpl::VerbTable* m_verbs;
  VerbProcessorImpl::VerbTable::const_iterator m_current;
};

class VerbMemberList final : public MemberList {
public:
  explicit VerbMemberList(VerbProcessorImpl* processor) : m_processor(processor) {}

  std::unique_ptr<InterfaceIterator> CreateIterator() override {
    // The iterator reads the table in its constructor, so a null processor has to be caught before
    // it is made.
    if (!m_processor)
      ThrowNullReference();
    return std::make_unique<VerbMemberListIterator>(m_processor);
  }
  std::string GetName() override { return "Processor:VerbProcessor"; }
  std::uint32_t GetFlags() override { return 0; }

  RefPtr<Member> FindMember(std::uint32_t id) override {
    // The table is keyed by name, so an id needs a full scan. Ids start at 1, so 0 finds nothing.
    for (const auto& entry : m_processor->GetVerbTable()) {
      if (entry.second == id)
        return MakeMethod(m_processor, entry.first, entry.second);
    }
    return nullptr;
  }
  // Unlike getVerbId, this does not register an unknown name; asking for one answers null and
  // leaves the table as it was.
  RefPtr<Member> FindMember(const std::string& name) override {
    const auto& verbs = m_processor->GetVerbTable();
    auto found = verbs.find(name);
    return found == verbs.end() ? nullptr : MakeMethod(m_processor, found->first, found->second);
  }

  RefPtr<MemberListInfo> GetInfo() override { return RefPtr<MemberListInfo>(this); }

private:
  RefPtr<VerbProcessorImpl> m_processor;
};

} // namespace

InterfaceRef MakeVerbMemberList(VerbProcessorImpl* processor) {
  return InterfaceRef::Adopt<MemberList>(new VerbMemberList(processor));
}

} // namespace Processor
