// FXKIterator: an empty base of the browser model, kept for the model's
// place among its bases.
#ifndef VELMORA_BROWSER_VIEWS_MODEL_FXKITERATOR_H
#define VELMORA_BROWSER_VIEWS_MODEL_FXKITERATOR_H

class FXKIterator {};

#endif
