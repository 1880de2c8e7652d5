#ifndef VELMORA_PROCESSOR_FORMAT_PLURAL_FORM_H
#define VELMORA_PROCESSOR_FORMAT_PLURAL_FORM_H

namespace Processor {

// The grammatical form a number takes in the interface language: 0, 1 or
// 2, the index of the form a "concord" placeholder writes.
//
// Languages of rule kind 0 (Slavic three-form plurals) use 0 for 1, 21,
// 101..., 1 for 2-4, 22-24... and for fractions, 2 for the rest; every
// other language uses 0 for exactly 1 and 1 for everything else.
int GetPluralForm(double value);

// The number at the start of the current catalogue's plural-rule entry.
int getPluralRuleKind();

// The rule itself, for a given kind.
int GetPluralFormOfKind(int kind, double value);

} // namespace Processor

#endif
