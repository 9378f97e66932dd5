// The written sum's 133-pixel numbers are bold: they carry as much more ink than regular text
// of their size as bold text carries at the sizes Qt emboldens by itself, at device pixel
// ratio 1 and 2 alike.

#include <QImage>
#include <QLabel>

#include "WindowFixture.h"

namespace parumin::testing {
namespace {

// Ink of a label drawn at a device pixel ratio: each pixel counts by how far it is from the
// background towards the text colour, so antialiased edges count in part.
double Ink(QWidget& label, qreal ratio) {
    QImage image(label.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    label.render(&image);
    const QColor background = label.palette().color(QPalette::Window);
    const QColor text = label.palette().color(QPalette::WindowText);
    auto distance = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    const double full = distance(text, background);
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += std::min(1.0, distance(image.pixelColor(x, y), background) / full);
    return ink;
}

// A plain label with the same text, colours and size, in the same face at `pixels` high.
std::unique_ptr<QLabel> Reference(const QLabel& like, int pixels, bool bold) {
    auto label = std::make_unique<QLabel>(like.text());
    QFont font = like.font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->setPalette(like.palette());
    label->setAutoFillBackground(true);
    label->resize(label->sizeHint());
    return label;
}

double BoldGain(QLabel& like, int pixels, qreal ratio) {
    return Ink(*Reference(like, pixels, true), ratio) / Ink(*Reference(like, pixels, false), ratio);
}

using BoldNumbers = WindowTest;

TEST_F(BoldNumbers, TheWrittenSumIsAsBoldAsSmallerBoldText) {
    Open();
    PassWelcome();
    for (qreal ratio : {1.0, 2.0}) {
        for (const char* name : {"Label1", "Label7", "Label8", "Label10"}) {
            auto* label = Find<QLabel>(name);
            ASSERT_EQ(label->font().pixelSize(), 133);
            const double smallGain = BoldGain(*label, 48, ratio);
            ASSERT_GT(smallGain, 1.2) << "bold at 48 px is visibly bolder";
            const double gain = Ink(*label, ratio) / Ink(*Reference(*label, 133, false), ratio);
            EXPECT_NEAR(gain, smallGain, 0.2 * smallGain) << name << " at ratio " << ratio;
        }
    }
}

}  // namespace
}  // namespace parumin::testing
