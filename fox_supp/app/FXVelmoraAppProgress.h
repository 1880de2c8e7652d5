// FXVelmoraAppProgress: the application's receiver of progress reports made
// through the framework's Progress interface.
//
// It is reference counted and may outlive the application: the application
// detaches it when it is destroyed, after which every report answers false.
#ifndef VELMORA_FOX_SUPP_FXVELMORAAPPPROGRESS_H
#define VELMORA_FOX_SUPP_FXVELMORAAPPPROGRESS_H

#include "processor/progress/progress.h"

class FXVelmoraApp;

class FXVelmoraAppProgress : public Processor::Progress {
public:
  explicit FXVelmoraAppProgress(FXVelmoraApp* app) : app_(app) {}

  /// Hands the record to the application's reportProgress; false once the
  /// application is gone or when it refused the report.
  bool Report(const Processor::ProgressRecord& record) override;

  FXVelmoraApp* getApp() const { return app_; }
  void detach() { app_ = nullptr; }

private:
  FXVelmoraApp* app_;
};

#endif
