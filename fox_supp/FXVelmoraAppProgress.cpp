/*
 * Wraps a progress record in a report for the application; without an application, answers false.
 */
#include "fox_supp/FXVelmoraAppProgress.h"

#include "fox_supp/FXVelmoraApp.h"

bool FXVelmoraAppProgress::Report(const Processor::ProgressRecord& record) {
  if (!app_) return false;
  FXKProgressReport report;
  report.record = record;
  return app_->reportProgress(report);
}
