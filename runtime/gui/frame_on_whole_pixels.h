#pragma once

class QFrame;

namespace rt {

// Has the frame's border drawn so that each of its lines shows at every scale factor.
//
// The style strokes a one-pixel frame along the middle of the widget's outermost logical pixel.
// At a fractional device pixel ratio that stroke lands on a device pixel that the widget's
// children (an editor's viewport and scroll bars) paint over, or on one just outside the
// widget's rounded device rectangle: at 1.25 and 1.5 a line or two go missing. There the style
// draws the frame at one device pixel a logical pixel, and each of its lines goes on the
// widget's outermost device pixels, which no child reaches. At a whole ratio, 1 included, the
// style draws the frame as it always does.
void DrawFrameOnWholePixels(QFrame& frame);

}  // namespace rt
