// The link and anchor entries of FXKTextLayout.
#include "text_format/document/FXKTextLayout.h"

LinkEntry& FXKTextLayout::findOrAddAnchor(int& currentAnchor, int position, FXuint kind) {
  LinkEntry* entry;
  if (currentAnchor < 0 && !anchors_.empty()) {
    entry = &anchors_.front();
  } else {
    anchors_.emplace_back();
    entry = &anchors_.back();
  }
  entry->start = position;
  entry->end = -1;
  entry->kind = kind;
  entry->box = currentBox_;
  currentAnchor = static_cast<int>(entry - anchors_.data());
  return *entry;
}

LinkEntry& FXKTextLayout::findOrAddLink(int& currentLink, int position, FXuint kind) {
  links_.emplace_back();
  LinkEntry& entry = links_.back();
  entry.start = position;
  entry.end = -1;
  entry.firstBoxId = boxCounter_ + 1;
  entry.endBoxId = -1;
  entry.kind = kind;
  entry.box = currentBox_;
  currentLink = static_cast<int>(links_.size()) - 1;
  return entry;
}

void FXKTextLayout::closeLinkEntry(int position) {
  // The innermost open link: the last one whose end is still open. The
  // document's own entry (the first) is never closed.
  for (int i = static_cast<int>(links_.size()) - 1; i >= 1; --i) {
    LinkEntry& entry = links_[i];
    if (entry.end != -1) continue;
    entry.end = position;
    entry.endBoxId = boxCounter_ + 1;
    if (entry.endBoxId == entry.firstBoxId) entry.firstBoxId = entry.endBoxId = -1;
    return;
  }
}

void FXKTextLayout::setAnchorEnd(int index, int position) {
  if (index >= 0 && index < static_cast<int>(anchors_.size())) anchors_[index].end = position;
}
