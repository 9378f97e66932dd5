#pragma once
// The program's pictures, compiled in as XPM data. They are decoded straight from that data:
// reading them as files or resources would first make Qt look through every image format
// plug-in installed, which costs more than the window's whole start-up can spare.

#include <QPixmap>
#include <string_view>

namespace parumin {

// The picture of that name ("icon", "yattane", "gaan", "smile"), or a null pixmap for any other.
QPixmap PictureNamed(std::string_view name);

}  // namespace parumin
