// The curve overlay: an off-screen copy of the diagram picture with the
// synthesised curve drawn on it. The diagram picture itself never receives
// curve pixels; the window paints Bitmap() into PaintBox1 at (-40, 0).
//
// Draw, in this order:
//   1. copy the diagram picture into the bitmap at (0, 0) (into the existing
//      740 x 500 buffer, never reallocated; erases the previous curve; what a
//      smaller picture does not cover keeps its pixels)
//   2. pen colour RGB(180, 0, 0)
//   3. LineWidthMode 1: pen width 1; 2: pen width 2; any other value leaves
//      the width as it is (1 for a new overlay); the width persists
//   4. move to (X + 40, Y) of sample 1
//   5. for samples 1 .. Count: skip a sample whose X equals its predecessor's
//      X, else a line from the pen position to (X + 40, Y), which becomes the
//      new pen position (line-to semantics: the end point is not drawn; the
//      line for sample 1 has zero length and draws nothing)
//
// Lines follow LineRaster.h: a 1-pixel pen covers the line's pixels, a
// 2-pixel pen adds the neighbour below (x-major) or to the right (y-major) of
// each; zero-length lines draw nothing with either width, so a table with a
// single sample leaves the copy unchanged. Everything outside the bitmap is
// clipped; lines wholly outside cost a few comparisons, so the thousands of
// samples of a long period on a short time axis are cheap.
#pragma once

#include "model/CurveTable.h"
#include "pixels/PixelImage.h"

#include <cstdint>

namespace sw {

class CurveOverlay
{
public:
    static constexpr int32_t CurveOffset = 40; // bitmap column of sample X = 0

    // A 740 x 500 bitmap in the background colour, pen width 1.
    CurveOverlay();
    // The same, holding a copy of the diagram picture.
    explicit CurveOverlay(const PixelImage& diagramPicture);

    // Copies the picture and draws the curve (see above).
    void Draw(const PixelImage& diagramPicture, const CurveTable& curve, int32_t lineWidthMode);

    // The OverlayBitmap, 740 x 500. Its buffer stays in place for the
    // overlay's lifetime, so a front end may show it without copying.
    const PixelImage& Bitmap() const { return bitmap_; }

    // The pen width the next curve is drawn with unless the mode changes it.
    int32_t PenWidth() const { return penWidth_; }

private:
    void CopyPicture(const PixelImage& diagramPicture);

    PixelImage bitmap_;
    int32_t penWidth_ = 1;
};

} // namespace sw
