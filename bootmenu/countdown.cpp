#include "bootmenu/countdown.h"

#include "fox_supp/app/formatMessageText.h"
#include "processor/utils/variant.h"

void bootmenu_countdown::setDefaultItem(int32_t seconds, const std::u16string& savedHelp) {
  hasDefault_ = true;
  seconds_ = seconds;
  savedHelp_ = savedHelp;
}

void bootmenu_countdown::clearDefaultItem() {
  hasDefault_ = false;
  seconds_ = -1;
  savedHelp_.clear();
}

void bootmenu_countdown::start() {
  if (!hasDefault_ || running_) return;
  site_.selectDefaultItem();
  if (seconds_ == 0) {
    site_.executeDefaultItem();
    return;
  }
  if (seconds_ < 0) return;
  site_.armTimer();
  running_ = true;
  updateCountdownText();
  site_.grabPointer();
}

void bootmenu_countdown::tick() {
  if (!running_) return;
  seconds_ -= 1;
  if (seconds_ > 0) {
    site_.armTimer();
    updateCountdownText();
    return;
  }
  // The timer has fired: nothing to remove.
  running_ = false;
  updateCountdownText();
  site_.ungrabPointer();
  site_.executeDefaultItem();
}

bool bootmenu_countdown::stop() {
  if (!running_) return false;
  site_.removeTimer();
  running_ = false;
  updateCountdownText();
  site_.ungrabPointer();
  return true;
}

void bootmenu_countdown::cancelForDestroy() {
  if (!running_) return;
  site_.removeTimer();
  running_ = false;
}

void bootmenu_countdown::updateCountdownText() {
  if (!hasDefault_) return;
  if (!running_) {
    site_.setDefaultItemHelp(savedHelp_);
    return;
  }
  site_.setDefaultItemHelp(countdownText(site_.countdownPattern(), seconds_));
}

std::u16string bootmenu_countdown::countdownText(const std::u16string& pattern, int32_t seconds) {
  if (pattern.empty()) return std::u16string();
  // The pattern comes from the menu file: one that does not format shows
  // nothing rather than ending the run.
  try {
    const Processor::Variant argument(seconds);
    return formatMessageText(vfx::FXWString(pattern), &argument, 1).toU16String();
  } catch (...) {
    return std::u16string();
  }
}
