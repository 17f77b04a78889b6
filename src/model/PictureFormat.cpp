#include "PictureFormat.h"

#include "UnitUserInfo.h"

#include <cstdint>

namespace {

std::uint32_t uint32At(std::string_view data, std::size_t offset) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.data() + offset);
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool isBitmap(std::string_view d) {
    return d.size() >= 2 && d.substr(0, 2) == "BM";
}

bool isMetafile(std::string_view d) {
    // EMF: the first record is the header (type 1) and carries " EMF" at offset 40.
    if (d.size() >= 44 && uint32At(d, 0) == 1 && d.substr(40, 4) == " EMF")
        return true;
    // WMF as loaded from a file: the placeable header's key.
    return d.size() >= 4 && uint32At(d, 0) == 0x9AC6CDD7u;
}

bool isJpeg(std::string_view d) {
    return d.size() >= 2 && d.substr(0, 2) == "\xFF\xD8";
}

bool isPng(std::string_view d) {
    return d.size() >= 8 && d.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8);
}

} // namespace

bool PictureDataMatchesKind(int kind, std::string_view data) {
    switch (kind) {
    case TPicture::Bitmap:
        return isBitmap(data);
    case TPicture::Metafile:
        return isMetafile(data);
    case TPicture::Jpeg:
        return isJpeg(data);
    case TPicture::Png:
        return isPng(data);
    default:
        return false;
    }
}

int PictureKindOfData(std::string_view data) {
    for (int kind : {TPicture::Bitmap, TPicture::Metafile, TPicture::Jpeg, TPicture::Png})
        if (PictureDataMatchesKind(kind, data))
            return kind;
    return TPicture::None;
}
