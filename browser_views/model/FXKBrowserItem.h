// FXKBrowserItem: the handle of one item of a browser model.
//
// An item carries no text or icon of its own: the model answers every
// question about it, and the item only identifies itself, compares itself
// with other handles and copies itself. Items are not counted: whoever keeps
// one keeps its clone() and deletes it through the virtual destructor; an
// item passed as an argument is only lent for the call.
//
// compare answers how two items relate: 0 unrelated, 1 the same item, 2 the
// receiver is an ancestor of the argument. isSame is the identity test of
// the whole toolkit (lists, views and the model's tree logic use it).
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERITEM_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKBROWSERITEM_H

#include "platform/fox/vfx.h"

class FXKBrowserItem : public FX::FXObject {
  FXDECLARE_ABSTRACT(FXKBrowserItem)
public:
  /// Answers of compare.
  enum : vfx::FXint {
    UNRELATED = 0,
    SAME = 1,
    ANCESTOR = 2   /// the receiver lies above the argument in the item tree
  };

  FXKBrowserItem() = default;
  FXKBrowserItem(vfx::FXuint ownerKey, vfx::FXuint extra) : ownerKey_(ownerKey), extra_(extra) {}
  ~FXKBrowserItem() override = default;

  virtual vfx::FXWString getText() const;
  virtual vfx::FXWString getSecondText() const;
  virtual vfx::FXuint getValue() const;
  /// The base item is the same only as itself: its identity is its address.
  virtual vfx::FXint compare(const FXKBrowserItem* other) const;
  virtual bool isSame(const FXKBrowserItem* other) const;
  /// A new copy with both words; the caller owns it.
  virtual FXKBrowserItem* clone() const;
  virtual bool hasChildren() const;
  virtual bool queryFlag1() const;
  virtual bool queryFlag2() const;
  /// Called before a view rebuilds the element that shows the item.
  virtual void update();
  virtual void auxHook();
  /// The item that stands for the item's group, or null.
  virtual FXKBrowserItem* getGroupItem() const;

  /// The key under which a mounted browser owns the item (0: the browser itself).
  vfx::FXuint getOwnerKey() const { return ownerKey_; }
  void setOwnerKey(vfx::FXuint key) { ownerKey_ = key; }
  /// A word every copy carries along; the model does not read it.
  vfx::FXuint getExtra() const { return extra_; }
  void setExtra(vfx::FXuint extra) { extra_ = extra; }

protected:
  FXKBrowserItem(const FXKBrowserItem&) = default;
  FXKBrowserItem& operator=(const FXKBrowserItem&) = default;

private:
  vfx::FXuint ownerKey_ = 0;
  vfx::FXuint extra_ = 0;
};

/// An item of a simple list: its row.
class FXKSimpleBrowserItem : public FXKBrowserItem {
public:
  explicit FXKSimpleBrowserItem(vfx::FXuval row = 0) : row_(row) {}

  /// The same item when the other is a simple item of the same row; an item
  /// of another class is never the same.
  vfx::FXint compare(const FXKBrowserItem* other) const override;
  FXKBrowserItem* clone() const override;

  vfx::FXuval getRow() const { return row_; }

private:
  vfx::FXuval row_;
};

#endif
