#pragma once
// An optional image owned by a control. Copying a picture copies its image;
// the object itself stays where it is.

#include <QImage>
#include <QString>

namespace parumin {

class TPicture {
public:
    // The image, or nullptr when the picture is empty.
    const QImage* Graphic() const { return FImage.isNull() ? nullptr : &FImage; }
    int Width() const { return FImage.width(); }
    int Height() const { return FImage.height(); }

    void SetImage(const QImage& image) { FImage = image; }
    bool LoadFromFile(const QString& path) { return FImage.load(path); }
    // Copies the other picture's image; nullptr empties this one.
    void Assign(const TPicture* other) { FImage = other ? other->FImage : QImage(); }

private:
    QImage FImage;
};

}  // namespace parumin
