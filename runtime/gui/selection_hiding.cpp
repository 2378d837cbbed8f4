/*
 * Hides a text widget's unfocused selection by setting its Inactive highlight brushes to the
 * Inactive base and text brushes. It saves the original brushes when hiding starts and restores
 * them when it stops. An event filter on the widget reapplies this after each palette change.
 */
#include "runtime/gui/selection_hiding.h"

#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace rt {

SelectionHiding::SelectionHiding(QWidget& widget) : widget_(widget) {
  widget_.installEventFilter(this);
}

void SelectionHiding::SetOn(bool on) {
  if (on == on_) return;
  if (on) {
    const QPalette& palette = widget_.palette();
    // These are read while on_ is still false, so the saved brushes are the visible ones, not the
    // hidden ones.
    shownHighlight_ = palette.brush(QPalette::Inactive, QPalette::Highlight);
    shownHighlightedText_ = palette.brush(QPalette::Inactive, QPalette::HighlightedText);
  }
  on_ = on;
  ApplyColours();
}

bool SelectionHiding::eventFilter(QObject* watched, QEvent* event) {
  // A newly set palette may bring back highlight colours, or change the base and text brushes the
  // hidden selection must match.
  if (on_ && event->type() == QEvent::PaletteChange) ApplyColours();
  // The event is always passed on, never filtered out.
  return QObject::eventFilter(watched, event);
}

void SelectionHiding::ApplyColours() {
  constexpr QPalette::ColorGroup kWithoutFocus = QPalette::Inactive;
  QPalette palette = widget_.palette();
  palette.setBrush(kWithoutFocus, QPalette::Highlight,
                   on_ ? palette.brush(kWithoutFocus, QPalette::Base) : shownHighlight_);
  palette.setBrush(kWithoutFocus, QPalette::HighlightedText,
                   on_ ? palette.brush(kWithoutFocus, QPalette::Text) : shownHighlightedText_);
  // Setting the palette brings a palette change of its own, which finds nothing left to do.
  if (palette != widget_.palette()) widget_.setPalette(palette);
}

}  // namespace rt
