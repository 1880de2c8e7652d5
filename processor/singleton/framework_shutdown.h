#ifndef VELMORA_PROCESSOR_SINGLETON_FRAMEWORK_SHUTDOWN_H
#define VELMORA_PROCESSOR_SINGLETON_FRAMEWORK_SHUTDOWN_H

namespace Processor {

// The framework's run time counts as in use from the first allocation of a
// reference-counted object (or the first singleton) until the framework
// shutdown.
void MarkFrameworkRuntimeInUse() noexcept;
bool IsFrameworkRuntimeInUse() noexcept;

// When the run time is in use: releases every listed singleton, newest first
// (SingletonBase::ShutdownAll), and marks the run time unused. Runs by itself
// at process exit, after the ordinary static destructors.
void ShutdownFramework();

} // namespace Processor

#endif
