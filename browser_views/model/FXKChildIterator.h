// FXKChildIterator: a walk over the children of one item of a browser
// model. A model makes one through its createIterator; the caller deletes it
// when done.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKCHILDITERATOR_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKCHILDITERATOR_H

class FXKBrowserItem;

class FXKChildIterator {
public:
  virtual void reserved0() {}
  virtual ~FXKChildIterator() = default;
  virtual void reserved2() {}
  /// Moves to the next child.
  virtual void next() = 0;
  /// Whether the iterator stands on a child.
  virtual bool isValid() const = 0;
  /// Called once before use when the walk was asked for with flag bit 0.
  virtual void prepare() {}
  /// The child at the iterator, lent.
  virtual FXKBrowserItem* current() const = 0;
  virtual void reserved7() {}
  /// The node at the iterator, whose hasChildren decides whether walks go
  /// below it; by default the child itself.
  virtual FXKBrowserItem* currentNode() const { return current(); }
};

#endif
