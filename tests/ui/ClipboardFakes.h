// Stand-ins for the clipboard and the screen in the export tests: a clipboard
// that can refuse writes, and screens of any size and content.
#pragma once

#include "ui/ClipboardExport.h"

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace sw::test {

// What a stand-in clipboard does with a picture put on it.
enum class ClipboardFault
{
    None,       // keeps it
    Locked,     // another program holds it open: the old content stays
    Unreadable, // the write is lost and nothing can be read back
};

// The clipboard's content as the test sees it; shared with the stand-in that
// the exporter owns.
struct ClipboardState
{
    QImage held;
    ClipboardFault fault = ClipboardFault::None;
    int writes = 0; // SetImage calls
};

class FakeClipboard : public ClipboardExport::Clipboard
{
public:
    explicit FakeClipboard(std::shared_ptr<ClipboardState> state) : state_(std::move(state)) {}

    void SetImage(const QImage& image) override
    {
        ++state_->writes;
        if (state_->fault == ClipboardFault::None)
            state_->held = image;
    }

    QImage Image() const override
    {
        return state_->fault == ClipboardFault::Unreadable ? QImage() : state_->held;
    }

private:
    std::shared_ptr<ClipboardState> state_;
};

// A picture in which every pixel of the first 4096 x 4096 differs from its
// neighbours and from black, so shifted or scaled copies never match.
inline QImage Pattern(QSize size, int seed = 0)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y,
                           qRgb((x + seed) & 0xff, (y + 3 * seed) & 0xff,
                                0x80 | ((x >> 8) << 4) | ((y >> 8) & 0x0f)));
    return image;
}

inline QImage Filled(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A screen of a given content; remembers the sizes the grabber asked for.
struct FakeScreen
{
    QImage content; // null: the screen cannot be read
    std::shared_ptr<std::vector<QSize>> requests = std::make_shared<std::vector<QSize>>();

    ScreenGrabber::Source Source() const
    {
        return [content = content, requests = requests](QSize size) {
            requests->push_back(size);
            if (content.isNull())
                return QImage();
            return content.copy(0, 0, std::min(size.width(), content.width()),
                                std::min(size.height(), content.height()));
        };
    }
};

// The messages an exporter reported.
struct ReportedMessages
{
    std::shared_ptr<std::vector<QString>> messages = std::make_shared<std::vector<QString>>();

    ClipboardExport::ErrorReport Hook() const
    {
        return [messages = messages](const QString& message) { messages->push_back(message); };
    }
};

} // namespace sw::test
