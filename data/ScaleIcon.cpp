// Scales the program's pixel-art icon to one of the usual icon sizes, pixel for pixel.
// Usage: scale_icon SOURCE.xpm SIZE OUTPUT.png
//
// Nearest-neighbour keeps every pixel a hard-edged block of one of the source's colours, so
// the XPM stays the one source of the icon. Qt's PNG writer adds no time stamp: two builds
// give the same bytes.

#include <QImage>
#include <QString>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SOURCE.xpm SIZE OUTPUT.png\n", argv[0]);
        return 2;
    }
    const QImage source(QString::fromLocal8Bit(argv[1]));
    bool isNumber = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
    if (source.isNull() || !isNumber || size <= 0) {
        std::fprintf(stderr, "scale_icon: cannot read %s, or %s is no size\n", argv[1], argv[2]);
        return 1;
    }
    const QImage scaled =
        source.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "scale_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
