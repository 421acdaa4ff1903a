#pragma once

class QWidget;

// Captions in boxes of a fixed size: a caption longer than its box (a translation, mostly) takes a
// smaller size of the control's own face, half a point at a time down to 6 points; a caption that
// fits keeps the control's size. The room is what the control's style gives its text: a check
// box's or push button's contents, a label's contents rectangle.
namespace CaptionFit {

// Fits the control's caption (a button's, check box's or label's text) to its box. The first call
// notes the control's own font, which later calls start from.
void fit(QWidget *control);

} // namespace CaptionFit
