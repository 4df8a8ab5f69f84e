// The two clipboard exports of the group " Zwischenspeicher ": the diagram as
// the window shows it ("Diagramm", Button3Click) and a grab of the screen
// ("Oberfäche", Button4Click). Each puts a copy of a bitmap on the clipboard,
// replacing whatever it held; later changes to the bitmap do not reach the
// clipboard.
//
// Diagram export, in this order:
//   1. R = (0, 0) .. Image1's size (740 x 500 pixels)
//   2. the pixels the window shows in R, taken from PaintBox1's top-left
//      corner (the diagram's column 40, row 0), pixel for pixel into the
//      ExportBitmap (700 x 500) at R; the part beyond its 700 columns is cut
//      off, so it receives the diagram's columns 40 .. 739 with the
//      measurements, the curve if shown and the title strip
//   3./4. "Rv (m/s) " (with its trailing blank) with its top-left corner at
//      (4, 10) on an opaque box in the diagram's background (238, 238, 238),
//      in the default face (the bundled sans family, 11 px, regular), black
//   5. the ExportBitmap onto the clipboard
//   6. the ExportBitmap redrawn from Image1's picture at (0, 0), so that
//      between exports it holds the picture's columns 0 .. 699
//
// Screen export: GrabScreen(ScreenBitmap) (see ScreenGrabber), then the
// ScreenBitmap onto the clipboard.
//
// Failures end the export with a message (critical icon, OK button) and leave
// the clipboard as it was; the program goes on:
//   - the clipboard does not hold the new picture after it was put there:
//     "Zwischenablage kann nicht geöffnet werden."
//   - the screen cannot be read: "Der Bildschirm kann nicht gelesen werden."
//     (nothing is put on the clipboard; a black or empty picture is never
//     exported as a screen grab)
#pragma once

#include "ui/ScreenGrabber.h"

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace sw {

class ClipboardExport
{
public:
    // The clipboard as the exports use it: put a picture, read it back.
    class Clipboard
    {
    public:
        virtual ~Clipboard() = default;
        // Replaces the clipboard's content with a copy of image.
        virtual void SetImage(const QImage& image) = 0;
        // The picture the clipboard holds; a null image if it holds none.
        virtual QImage Image() const = 0;
    };

    // Shows one failure to the user.
    using ErrorReport = std::function<void(const QString& message)>;

    static const QString ClipboardFailure; // "Zwischenablage kann nicht geöffnet werden."
    static const QString ScreenFailure;    // "Der Bildschirm kann nicht gelesen werden."

    // The system clipboard, the primary screen, and failures in a message box
    // over messageParent (may be null).
    explicit ClipboardExport(QWidget* messageParent = nullptr);
    ~ClipboardExport();

    ClipboardExport(const ClipboardExport&) = delete;
    ClipboardExport& operator=(const ClipboardExport&) = delete;

    void SetClipboard(std::unique_ptr<Clipboard> clipboard);
    void SetErrorReport(ErrorReport report);
    ScreenGrabber& Grabber() { return grabber_; }

    // "Diagramm": window is the widget whose rendering the user sees (the
    // layout's client area), origin PaintBox1's top-left corner in it,
    // picture Image1's picture (its size gives R). Returns false after a
    // reported failure, or for a released (null) bitmap.
    bool ExportDiagram(QWidget& window, QPoint origin, const QImage& picture, QImage& exportBitmap);

    // "Oberfäche": GrabScreen(screenBitmap), then onto the clipboard. Returns
    // false after a reported failure.
    bool ExportScreen(QImage& screenBitmap);

    // The clipboard of the application (QGuiApplication::clipboard()).
    static std::unique_ptr<Clipboard> SystemClipboard();

    // A message box with the critical icon, an OK button and the program's
    // name as its title.
    static void ShowCritical(QWidget* parent, const QString& message);

private:
    // Puts a copy of bitmap on the clipboard; true if it arrived there.
    bool PutOnClipboard(const QImage& bitmap);
    void Report(const QString& message) const;

    std::unique_ptr<Clipboard> clipboard_;
    ErrorReport report_;
    ScreenGrabber grabber_;
};

} // namespace sw
