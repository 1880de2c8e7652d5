// FXKChooseDetailsDialog: the modal dialog behind the icon list's "Column
// Selection..." entry.
//
// It lists the columns of a header in header order, each with a check box
// (ticked: shown). Up and Down move the selected column; OK applies the
// order and the visibility to the header, telling the header's target.
// Columns the column menu does not offer (the check-box column) neither
// appear nor move; always-shown columns appear ticked and cannot be
// changed.
//
//   FXKChooseDetailsDialog dialog(list->getShell(), list->getHeader());
//   dialog.execute(PLACEMENT_SCREEN);
#ifndef VELMORA_BROWSER_VIEWS_ICON_LIST_FXKCHOOSEDETAILSDIALOG_H
#define VELMORA_BROWSER_VIEWS_ICON_LIST_FXKCHOOSEDETAILSDIALOG_H

#include <vector>

#include "browser_views/icon_list/FXKHeader.h"

class FXKSimpleList;
class FXKIconItem;

class FXKChooseDetailsDialog : public vfx::FXDialogBox {
  FXDECLARE(FXKChooseDetailsDialog)
public:
  long onCmdAccept(FX::FXObject*, FX::FXSelector, void*);
  long onCmdUp(FX::FXObject*, FX::FXSelector, void*);
  long onCmdDown(FX::FXObject*, FX::FXSelector, void*);
  long onCmdHelp(FX::FXObject*, FX::FXSelector, void*);

  enum {
    ID_HELP = vfx::FXDialogBox::ID_LAST + 1,  /// the framework's Help buttons' id
    ID_UP,
    ID_DOWN,
    ID_LIST,                                  /// the row list's notices
    ID_LAST
  };

  /// The help topic of the dialog.
  static constexpr vfx::FXint HELP_ID = 1000;

  FXKChooseDetailsDialog(FX::FXWindow* owner, FXKHeader* header);
  ~FXKChooseDetailsDialog() override;

  vfx::FXint getMinimalWidth() override { return 300; }
  vfx::FXint getMinimalHeight() override { return 350; }

  FXKSimpleList* getList() const { return list_; }
  /// The rows, top to bottom.
  const std::vector<FXKIconItem*>& getRows() const { return rows_; }
  /// The column number a row stands for now.
  vfx::FXint getRowColumn(std::size_t row) const { return columns_[row]; }
  bool isRowChecked(std::size_t row) const;
  bool isRowEnabled(std::size_t row) const;

protected:
  FXKChooseDetailsDialog() = default;

private:
  /// Moves the current row's contents one row up or down.
  void move(bool down);
  void exchange(std::size_t a, std::size_t b);
  std::size_t currentRow() const;
  /// Applies the rows' order and checks to the header.
  void apply();

  FXKHeader* header_ = nullptr;
  FXKSimpleList* list_ = nullptr;
  std::vector<FXKIconItem*> rows_;
  // The column each row stands for, kept here by number (the rows' items
  // have no room for a pointer).
  std::vector<vfx::FXint> columns_;
  FX::FXIcon* helpIcon_ = nullptr;   // owned
};

#endif
