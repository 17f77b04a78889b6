#include "ThCommonUtils.h"

#include "PictureFormat.h"
#include "UnitUserInfo.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace {

std::int32_t checkedLength(std::size_t size) {
    if (size > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("data too large for a 32-bit length");
    return static_cast<std::int32_t>(size);
}

// The length before a string's bytes. One of zero or less is an empty string, which `out` then
// already is; false when the length itself cannot be read.
bool readLength(ByteReader& in, std::string& out, std::size_t& length) {
    std::int32_t stored = 0;
    if (!in.ReadInt32(stored))
        return false;
    length = stored > 0 ? static_cast<std::size_t>(stored) : 0;
    if (length == 0)
        out.clear();
    return true;
}

bool isStoredKind(int kind) {
    return kind >= TPicture::Bitmap && kind <= TPicture::Png;
}

} // namespace

std::string TthCommonUtils::Scramble(std::string_view text) {
    std::string out(text);
    ScrambleTo(out.data(), out.size(), out.data());
    return out;
}

void TthCommonUtils::WriteString(std::string_view scrambled, ByteWriter& out) {
    out.WriteInt32(checkedLength(scrambled.size()));
    out.WriteBytes(scrambled);
}

bool TthCommonUtils::ReadString(ByteReader& in, std::string& out) {
    std::size_t length = 0;
    if (!readLength(in, out, length))
        return false;
    return length == 0 || in.ReadBytes(length, out);
}

void TthCommonUtils::WriteText(std::string_view text, ByteWriter& out) {
    out.WriteInt32(checkedLength(text.size()));
    ScrambleTo(text.data(), text.size(), out.Extend(text.size()));
}

bool TthCommonUtils::ReadText(ByteReader& in, std::string& out) {
    std::size_t length = 0;
    if (!readLength(in, out, length))
        return false;
    if (length == 0)
        return true;
    // Straight from the read buffer into the text, unscrambled on the way.
    std::string_view bytes;
    if (!in.ReadView(length, bytes))
        return false;
    out.assign(bytes);
    ScrambleTo(out.data(), out.size(), out.data());
    return true;
}

void TthCommonUtils::WritePicture(const TPicture& picture, ByteWriter& out) {
    // Only a graphic that loads back is kept: a block that does not would make the whole file
    // unreadable from this record on.
    if (!isStoredKind(picture.kind) || !PictureDataMatchesKind(picture.kind, picture.data)) {
        out.WriteInt32(0);
        return;
    }
    out.WriteInt32(checkedLength(picture.data.size()));
    out.WriteInt32(picture.kind);
    out.WriteBytes(picture.data);
}

bool TthCommonUtils::ReadPicture(TPicture& picture, ByteReader& in) {
    picture.clear();
    std::int32_t size = 0;
    if (!in.ReadInt32(size) || size < 0)
        return false;
    if (size == 0)
        return true;
    std::int32_t kind = 0;
    if (!in.ReadInt32(kind))
        return false;
    if (!isStoredKind(kind))
        return in.Skip(static_cast<std::size_t>(size));
    std::string data;
    if (!in.ReadBytes(static_cast<std::size_t>(size), data) || !PictureDataMatchesKind(kind, data))
        return false;
    picture.kind = kind;
    picture.data = std::move(data);
    return true;
}
