#include "Pictures.h"

// The XPM files are C sources: each defines one array of lines.
#include "pictures/gaan.xpm"
#include "pictures/icon.xpm"
#include "pictures/smile.xpm"
#include "pictures/yattane.xpm"

namespace parumin {

namespace {

struct PictureData {
    std::string_view name;
    const char* const* xpm;
};

constexpr PictureData kPictures[] = {
    {"icon", icon_xpm},
    {"yattane", yattane_xpm},
    {"gaan", gaan_xpm},
    {"smile", smile_xpm},
};

}  // namespace

QPixmap PictureNamed(std::string_view name) {
    for (const PictureData& picture : kPictures)
        if (picture.name == name) return QPixmap(picture.xpm);
    return QPixmap();
}

}  // namespace parumin
