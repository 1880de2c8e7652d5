// Printing: the document laid out for the page width and painted page by
// page; a line that crosses a page's bottom starts the next page.
#include "text_format/document/FXKTextLayout.h"

void FXKTextLayout::print(FX::FXDC& dc) {
  auto* target = dynamic_cast<vfx::FXPrintTarget*>(&dc);
  if (!target) return;
  const vfx::FXRect32 page = target->getPageRect();
  if (page.w <= 0 || page.h <= 0) return;
  const TextRect visible = visibleRect_;
  const int scrollX = scrollX_, scrollY = scrollY_;
  const int width = lastRequestWidth_, height = lastRequestHeight_;

  layout(page.w, 0, true);
  setViewRect(page.x, page.y, page.w, page.h);
  setScrollOffset(0, 0);
  const int total = getHeight();
  int pages = total / page.h + (total % page.h ? 1 : 0);
  printContext_ = std::make_unique<PrintContext>();
  printContext_->rect = TextRect{page.x, 0, page.w, page.h};
  bool extra = false;
  for (int number = 0; number < pages; ++number) {
    printContext_->page = number;
    vfx::FXDrawContext onPage(dc);
    onPage.setOrigin(0, -printContext_->rect.y);
    onPage.setClipRectangle(page.x, printContext_->rect.y, page.w, page.h);
    const FXColor foreground = onPage.getForeground();
    onPage.setForeground(0xffffffff);
    onPage.fillRectangle(page.x, printContext_->rect.y, page.w, page.h);
    onPage.setForeground(foreground);
    paint(onPage, printContext_->rect, false, PaintPrint);
    const long long next = static_cast<long long>(printContext_->rect.y) + printContext_->carry + page.h;
    // Lines carried down may need one page more than the height gave.
    if (number + 1 == pages && !extra && next < total) {
      extra = true;
      ++pages;
    }
    if (number + 1 < pages) {
      target->endPage();
      target->beginPage();
    }
    printContext_->rect.y = static_cast<int>(next);
    printContext_->carry = 0;
  }
  printContext_.reset();
  layout(width, height, true);
  setViewRect(visible.x, visible.y, visible.w, visible.h);
  setScrollOffset(scrollX, scrollY);
}
