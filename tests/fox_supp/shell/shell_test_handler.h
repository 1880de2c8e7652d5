// A verb handler for the shell window's tests: counts its runs, enables its
// controls or not, and answers as told.
#ifndef TESTS_FOX_SUPP_SHELL_SHELL_TEST_HANDLER_H
#define TESTS_FOX_SUPP_SHELL_SHELL_TEST_HANDLER_H

#include "fox_supp/verb_processor/FXKVerbHandler.h"

namespace shell_test {

class CountingHandler : public FXKVerbHandler {
public:
  explicit CountingHandler(int* runs, bool enabled = true, long answer = 1)
      : runs_(runs), enabled_(enabled), answer_(answer) {}
  long doExecute(void*) override {
    ++*runs_;
    return answer_;
  }
  long doUpdate(Processor::VerbControl* control, void*) override {
    if (control) control->enable(enabled_);
    return 1;
  }

private:
  int* runs_;
  bool enabled_;
  long answer_;
};

}  // namespace shell_test

#endif
