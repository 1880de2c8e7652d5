// Test hooks of the resource stand-in: they make the layer fail the way a
// damaged medium or archive would, without preparing such a file.
//
// Not part of the interface the module relies on (resource_api.h).
#pragma once

namespace ResourceTestHooks {

enum class Operation { Read, Size, Rewind };

// The next `count` calls of `operation`, on any open file, fail. With
// `withBlob` each failure leaves an error chain that ResourceApi::GetFileError
// hands out; without it GetFileError answers false after the failure.
void InjectFailure(Operation operation, int count, bool withBlob);
void ClearInjectedFailures();

// The language back to "en", and no subscribers.
void ResetLanguage();

// Calls of OpenModule (answered or not) and of CloseModule with a module,
// since the process started.
struct ModuleCalls {
  int opens = 0;
  int closes = 0;
};
ModuleCalls ModuleCallsSoFar();

}  // namespace ResourceTestHooks
