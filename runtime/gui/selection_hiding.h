#pragma once

#include <QBrush>
#include <QObject>

class QWidget;

namespace rt {

// While on, a text widget shows no selection whenever it does not have the focus, also when its
// window is not the active one; the selection itself stays, and shows again with the focus.
//
// Qt paints the selection of a text widget without the focus in the palette's Inactive
// highlight colours; hiding makes those the plain text's colours, which leaves the selection,
// the document and its undo history alone. Colours set later (text, background) are followed.
class SelectionHiding : public QObject {
 public:
  explicit SelectionHiding(QWidget& widget);

  void SetOn(bool on);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ApplyColours();

  QWidget& widget_;
  bool on_ = false;
  // The Inactive highlight colours from before hiding, for when it stops.
  QBrush shownHighlight_;
  QBrush shownHighlightedText_;
};

}  // namespace rt
