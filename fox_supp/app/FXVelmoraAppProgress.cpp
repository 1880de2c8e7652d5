/*
 * Passes a framework progress record on to the application by wrapping it in an FXKProgressReport.
 */
#include "fox_supp/app/FXVelmoraAppProgress.h"

#include "fox_supp/app/FXVelmoraApp.h"

bool FXVelmoraAppProgress::Report(const Processor::ProgressRecord& record) {
  if (!app_) return false;
  FXKProgressReport report;
  report.record = record;
  return app_->reportProgress(report);
}
