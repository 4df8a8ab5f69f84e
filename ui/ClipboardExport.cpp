#include "ui/ClipboardExport.h"

#include "pixels/PixelImage.h"
#include "program/Program.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include <string>
#include <utility>

namespace sw {

const QString ClipboardExport::ClipboardFailure =
    QStringLiteral("Zwischenablage kann nicht geöffnet werden.");
const QString ClipboardExport::ScreenFailure =
    QStringLiteral("Der Bildschirm kann nicht gelesen werden.");

namespace {

// The application's clipboard; looked up at each use, so it is the one of
// the running application.
class SystemClipboardAccess : public ClipboardExport::Clipboard
{
public:
    void SetImage(const QImage& image) override
    {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setImage(image, QClipboard::Clipboard);
    }

    QImage Image() const override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        return clipboard ? clipboard->image(QClipboard::Clipboard) : QImage();
    }
};

// The program's export caption "Rv (m/s) " on its opaque box, drawn at
// (x, y): the same pixels for every front end.
void DrawCaption(QImage& bitmap, int x, int y)
{
    const PixelImage box = Program::ExportCaption();
    if (box.IsNull())
        return;
    const QImage view(reinterpret_cast<const uchar*>(box.Bits()), box.Width(), box.Height(),
                      static_cast<qsizetype>(box.BytesPerLine()), QImage::Format_RGB32);
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, view);
}

// Both pictures in one pixel format, compared pixel for pixel.
bool SamePixels(const QImage& held, const QImage& put)
{
    if (held.isNull() || held.size() != put.size())
        return false;
    return held.convertToFormat(QImage::Format_RGB32) == put.convertToFormat(QImage::Format_RGB32);
}

} // namespace

ClipboardExport::ClipboardExport(QWidget* messageParent)
    : clipboard_(SystemClipboard()),
      report_([messageParent](const QString& message) { ShowCritical(messageParent, message); })
{
}

ClipboardExport::~ClipboardExport() = default;

void ClipboardExport::SetClipboard(std::unique_ptr<Clipboard> clipboard)
{
    clipboard_ = clipboard ? std::move(clipboard) : SystemClipboard();
}

void ClipboardExport::SetErrorReport(ErrorReport report)
{
    report_ = std::move(report);
}

bool ClipboardExport::ExportDiagram(QWidget& window, QPoint origin, const QImage& picture,
                                    QImage& exportBitmap)
{
    if (exportBitmap.isNull())
        return false;

    // 1. R: the diagram picture's size, from the paint box's top-left corner.
    const QRect shown(origin, picture.size());

    // 2. What the window shows there, pixel for pixel; the bitmap cuts off
    // what lies beyond its columns.
    window.render(&exportBitmap, QPoint(0, 0), QRegion(shown),
                  QWidget::DrawWindowBackground | QWidget::DrawChildren);

    // 3./4. The velocity caption on the diagram's background colour.
    DrawCaption(exportBitmap, Program::ExportCaptionLeft, Program::ExportCaptionTop);

    // 5. Onto the clipboard.
    const bool put = PutOnClipboard(exportBitmap);

    // 6. Back to the clean picture's columns 0 .. 699, also after a failure,
    // so the bitmap always holds what it holds between exports. Done before
    // a failure is shown: the message box runs its own event loop.
    {
        QPainter painter(&exportBitmap);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, picture);
    }
    if (!put)
        Report(ClipboardFailure);
    return put;
}

bool ClipboardExport::ExportScreen(QImage& screenBitmap)
{
    if (!grabber_.GrabScreen(screenBitmap)) {
        Report(ScreenFailure);
        return false;
    }
    if (!PutOnClipboard(screenBitmap)) {
        Report(ClipboardFailure);
        return false;
    }
    return true;
}

bool ClipboardExport::PutOnClipboard(const QImage& bitmap)
{
    // A copy of its own: later drawing on the bitmap must not reach it.
    const QImage copy = bitmap.copy();
    clipboard_->SetImage(copy);
    return SamePixels(clipboard_->Image(), copy);
}

void ClipboardExport::Report(const QString& message) const
{
    if (report_)
        report_(message);
}

std::unique_ptr<ClipboardExport::Clipboard> ClipboardExport::SystemClipboard()
{
    return std::make_unique<SystemClipboardAccess>();
}

void ClipboardExport::ShowCritical(QWidget* parent, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Sternwippe"), message, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace sw
