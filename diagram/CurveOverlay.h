// The curve overlay: an off-screen copy of the diagram picture with the
// synthesised curve drawn on it. The diagram picture itself never receives
// curve pixels; the window paints Bitmap() into PaintBox1 at (-40, 0).
//
// Draw, in this order:
//   1. copy the diagram picture into the bitmap at (0, 0) (into the existing
//      740 x 500 buffer, never reallocated; erases the previous curve; what a
//      smaller picture does not cover keeps its pixels). When the caller says
//      the picture is the one of the last drawing (the same picture version
//      and size), only the rectangle the previous curve covered is copied:
//      everywhere else the bitmap holds the picture already, so the result is
//      the same.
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
//
// Changes: the overlay keeps the rectangle of bitmap pixels that may have
// changed since a front end last took it (TakeChanges), so a front end that
// shows the bitmap as a copy updates only that part. A drawing over the same
// picture changes pixels only inside the previous curve's bounding
// rectangle and the new one's; any other drawing counts as the whole bitmap,
// and so does a new overlay.
#pragma once

#include "model/CurveTable.h"
#include "pixels/PixelImage.h"
#include "pixels/PixelRect.h"

#include <cstdint>
#include <optional>

namespace sw {

class CurveOverlay
{
public:
    static constexpr int32_t CurveOffset = 40; // bitmap column of sample X = 0

    // A 740 x 500 bitmap in the background colour, pen width 1.
    CurveOverlay();
    // The same, holding a copy of the diagram picture.
    explicit CurveOverlay(const PixelImage& diagramPicture);

    // Copies the picture and draws the curve (see above). pictureVersion: a
    // number the caller changes whenever the picture's pixels change; without
    // one, the whole picture is copied.
    void Draw(const PixelImage& diagramPicture, const CurveTable& curve, int32_t lineWidthMode,
              std::optional<uint64_t> pictureVersion = std::nullopt);

    // The OverlayBitmap, 740 x 500. Its buffer stays in place for the
    // overlay's lifetime, so a front end may show it without copying.
    const PixelImage& Bitmap() const { return bitmap_; }

    // The pen width the next curve is drawn with unless the mode changes it.
    int32_t PenWidth() const { return penWidth_; }

    // The rectangle of the bitmap that may differ from the bitmap as it was
    // at the previous call (the whole bitmap at the first call), and a fresh
    // start of that record. Pixels inside may also be unchanged; pixels
    // outside are the same.
    PixelRect TakeChanges();

private:
    void CopyPicture(const PixelImage& diagramPicture);
    PixelRect Whole() const { return {0, 0, bitmap_.Width(), bitmap_.Height()}; }

    PixelImage bitmap_;
    int32_t penWidth_ = 1;
    // The bounding rectangle of the last curve's pixels: outside it the
    // bitmap holds the picture it was drawn over.
    PixelRect curve_;
    // The version of the picture copied last, if the caller gave one.
    std::optional<uint64_t> pictureVersion_;
    PixelRect changed_;
};

} // namespace sw
