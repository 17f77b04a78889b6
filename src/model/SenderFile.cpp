#include "SenderFile.h"

#include "ByteReader.h"
#include "ByteWriter.h"
#include "fileio.h"
#include "sjis.h"

#include <cstdint>

namespace {

// Value types of the component stream that a sender uses.
enum ValueType : std::uint8_t {
    vaNull = 0x00,
    vaIdent = 0x07,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaString = 0x06,
    vaLString = 0x0C,
    vaWString = 0x12,
    vaUTF8String = 0x14,
};

constexpr std::string_view Signature = "TPF0";
constexpr std::string_view ClassName = "TSenderInfo";

struct StringProperty {
    std::string_view name;
    std::string TSenderInfo::*member;
};

struct ItemProperty {
    std::string_view name;
    TInputSetObject TSenderInfo::*member;
};

// In the order the images hold them.
constexpr StringProperty StringProperties[] = {
    {"SenderName_1", &TSenderInfo::SenderName_1},       {"SenderName_2", &TSenderInfo::SenderName_2},
    {"SenderZip_1", &TSenderInfo::SenderZip_1},         {"SenderZip_2", &TSenderInfo::SenderZip_2},
    {"SenderAddress_1", &TSenderInfo::SenderAddress_1}, {"SenderAddress_2", &TSenderInfo::SenderAddress_2},
};

constexpr ItemProperty ItemProperties[] = {
    {"SenderTel_1", &TSenderInfo::SenderTel_1},
    {"SenderFax_1", &TSenderInfo::SenderFax_1},
    {"SenderMail_1", &TSenderInfo::SenderMail_1},
    {"SenderHomePage", &TSenderInfo::SenderHomePage},
    {"PersonalJointNameObj_1", &TSenderInfo::PersonalJointNameObj_1},
    {"PersonalJointNameObj_2", &TSenderInfo::PersonalJointNameObj_2},
    {"PersonalJointNameObj_3", &TSenderInfo::PersonalJointNameObj_3},
    {"PersonalJointNameObj_4", &TSenderInfo::PersonalJointNameObj_4},
    {"OfficeName", &TSenderInfo::OfficeName},
    {"OfficePost", &TSenderInfo::OfficePost},
    {"OfficeOfficialPosition", &TSenderInfo::OfficeOfficialPosition},
};

// ---- writing ----

void writeShortString(ByteWriter& out, std::string_view s) {
    out.WriteByte(static_cast<std::uint8_t>(s.size()));
    out.WriteBytes(s);
}

void writeAnsi(ByteWriter& out, std::string_view bytes) {
    if (bytes.size() <= 255) {
        out.WriteByte(vaString);
        out.WriteByte(static_cast<std::uint8_t>(bytes.size()));
    } else {
        out.WriteByte(vaLString);
        out.WriteInt32(static_cast<std::int32_t>(bytes.size()));
    }
    out.WriteBytes(bytes);
}

// The smallest of the encodings: ASCII as a short (or long) string, other text as UTF-8 when that
// is shorter than UTF-16, else as UTF-16.
void writeStringValue(ByteWriter& out, std::string_view sjisText) {
    std::u16string utf16 = sjis::toUtf16(sjisText);
    std::string back;
    if (!sjis::fromUtf16(utf16, back) || back != sjisText) {
        // Bytes that are no CP932 text (never typed, only read from a file) would change on the way
        // through Unicode; the ANSI form keeps them as they are.
        writeAnsi(out, sjisText);
        return;
    }
    std::string utf8 = sjis::utf16ToUtf8(utf16);
    if (utf8.size() < utf16.size() * 2) {
        if (utf8.size() == utf16.size()) {
            writeAnsi(out, utf8);
        } else {
            out.WriteByte(vaUTF8String);
            out.WriteInt32(static_cast<std::int32_t>(utf8.size()));
            out.WriteBytes(utf8);
        }
        return;
    }
    out.WriteByte(vaWString);
    out.WriteInt32(static_cast<std::int32_t>(utf16.size()));
    for (char16_t unit : utf16) {
        out.WriteByte(static_cast<std::uint8_t>(unit & 0xFF));
        out.WriteByte(static_cast<std::uint8_t>(unit >> 8));
    }
}

void writeImage(ByteWriter& out, const TSenderInfo& sender) {
    out.WriteBytes(Signature);
    writeShortString(out, ClassName);
    writeShortString(out, ""); // component name
    for (const StringProperty& p : StringProperties) {
        const std::string& value = sender.*p.member;
        if (value.empty())
            continue;
        writeShortString(out, p.name);
        writeStringValue(out, value);
    }
    for (const ItemProperty& p : ItemProperties) {
        const TInputSetObject& item = sender.*p.member;
        if (item.PrintData) {
            writeShortString(out, std::string(p.name) + ".PrintData");
            out.WriteByte(vaTrue);
        }
        if (!item.Content.empty()) {
            writeShortString(out, std::string(p.name) + ".Content");
            writeStringValue(out, item.Content);
        }
    }
    out.WriteByte(vaNull); // end of the properties
    out.WriteByte(vaNull); // end of the contained components
}

// ---- reading ----

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z')
            x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z')
            y = static_cast<char>(y - 'a' + 'A');
        if (x != y)
            return false;
    }
    return true;
}

// A property name as it may be shown: anything but printable ASCII becomes "?".
std::string printable(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c < 0x20 || c > 0x7E)
            c = '?';
    return out;
}

class ImageReader {
public:
    ImageReader(ByteReader& in, int number) : FIn(in), FNumber(number) {}

    // Where the image broke, after Read failed.
    std::uint64_t FailedAt() const { return FFailedAt; }

    bool Read(TSenderInfo& sender, std::string& reason) {
        std::string signature;
        if (!FIn.ReadBytes(Signature.size(), signature))
            return cutShort(reason);
        if (signature != Signature)
            return fail(reason, "の始まりが差出人データの形ではありません");
        std::string className, componentName;
        if (!readShortString(className) || !readShortString(componentName))
            return cutShort(reason);
        for (;;) {
            std::uint8_t length;
            if (!FIn.ReadByte(length))
                return cutShort(reason);
            if (length == vaNull)
                break;
            std::string name;
            if (!FIn.ReadBytes(length, name))
                return cutShort(reason);
            if (!readProperty(sender, name, reason))
                return false;
        }
        std::uint8_t end;
        if (!FIn.ReadByte(end))
            return cutShort(reason);
        if (end != vaNull)
            return fail(reason, "に差出人には無い部品が含まれています");
        return true;
    }

private:
    bool readShortString(std::string& out) {
        std::uint8_t length;
        return FIn.ReadByte(length) && FIn.ReadBytes(length, out);
    }

    bool readProperty(TSenderInfo& sender, const std::string& name, std::string& reason) {
        for (const StringProperty& p : StringProperties)
            if (sameName(name, p.name))
                return readString(sender.*p.member, name, reason);
        std::size_t dot = name.find('.');
        if (dot != std::string::npos) {
            std::string_view owner = std::string_view(name).substr(0, dot);
            std::string_view field = std::string_view(name).substr(dot + 1);
            for (const ItemProperty& p : ItemProperties) {
                if (!sameName(owner, p.name))
                    continue;
                TInputSetObject& item = sender.*p.member;
                if (sameName(field, "PrintData"))
                    return readBoolean(item.PrintData, name, reason);
                if (sameName(field, "Content"))
                    return readString(item.Content, name, reason);
            }
        }
        return fail(reason, "に知らない項目「" + printable(name) + "」があります");
    }

    bool readString(std::string& out, const std::string& name, std::string& reason) {
        std::uint8_t type;
        if (!FIn.ReadByte(type))
            return cutShort(reason);
        std::int32_t length = 0;
        switch (type) {
        case vaString: {
            std::uint8_t shortLength;
            if (!FIn.ReadByte(shortLength))
                return cutShort(reason);
            length = shortLength;
            break;
        }
        case vaLString:
        case vaUTF8String:
        case vaWString:
            if (!FIn.ReadInt32(length))
                return cutShort(reason);
            if (length < 0)
                return fail(reason, "の項目「" + printable(name) + "」の長さが正しくありません");
            break;
        default:
            return wrongType(reason, name);
        }
        std::size_t bytes = static_cast<std::size_t>(length) * (type == vaWString ? 2 : 1);
        std::string raw;
        if (!FIn.ReadBytes(bytes, raw))
            return cutShort(reason);
        if (type == vaString || type == vaLString) {
            out = std::move(raw); // ANSI: the CP932 bytes themselves
            return true;
        }
        bool converted;
        if (type == vaUTF8String) {
            converted = sjis::fromUtf8(raw, out);
        } else {
            std::u16string utf16;
            utf16.reserve(static_cast<std::size_t>(length));
            for (std::size_t i = 0; i < bytes; i += 2)
                utf16.push_back(static_cast<char16_t>(static_cast<unsigned char>(raw[i]) |
                                                      static_cast<unsigned char>(raw[i + 1]) << 8));
            converted = sjis::fromUtf16(utf16, out);
        }
        if (!converted)
            return fail(reason, "の項目「" + printable(name) + "」にShift-JISで表せない文字があります");
        return true;
    }

    bool readBoolean(bool& out, const std::string& name, std::string& reason) {
        std::uint8_t type;
        if (!FIn.ReadByte(type))
            return cutShort(reason);
        switch (type) {
        case vaFalse:
            out = false;
            return true;
        case vaTrue:
            out = true;
            return true;
        case vaIdent: {
            std::string ident;
            if (!readShortString(ident))
                return cutShort(reason);
            if (sameName(ident, "True") || sameName(ident, "False")) {
                out = sameName(ident, "True");
                return true;
            }
            return wrongType(reason, name);
        }
        default:
            return wrongType(reason, name);
        }
    }

    bool wrongType(std::string& reason, const std::string& name) {
        return fail(reason, "の項目「" + printable(name) + "」の値の種類が正しくありません");
    }

    bool cutShort(std::string& reason) { return fail(reason, "の途中でファイルが終わっています"); }

    // what: UTF-8 text that follows "差出人n".
    bool fail(std::string& reason, const std::string& what) {
        reason = "差出人" + std::to_string(FNumber) + what;
        FFailedAt = FIn.Position();
        return false;
    }

    ByteReader& FIn;
    int FNumber;
    std::uint64_t FFailedAt = 0;
};

} // namespace

std::string WriteSenderImages(const TSenderInfoList& senders) {
    ByteWriter out;
    for (int i = 0; i < senders.Count(); ++i)
        writeImage(out, *senders.Items(i));
    return out.Take();
}

ReadResult ReadSenderImages(std::string_view data, TSenderInfoList& out) {
    ByteReader in(data);
    while (in.Remaining() > 0) {
        auto sender = std::make_unique<TSenderInfo>();
        ImageReader image(in, out.Count() + 1);
        std::string reason;
        if (!image.Read(*sender, reason))
            return ReadResult::DamagedAt({}, static_cast<std::int64_t>(image.FailedAt()), reason);
        out.Add(std::move(sender));
    }
    return ReadResult::Success();
}

ReadResult LoadSenderFile(const std::string& path, TSenderInfoList& senders) {
    std::string data;
    if (ReadResult read = readWholeFile(path, data); !read)
        return read;
    if (data.empty())
        return ReadResult::Failure(ReadResult::Status::Empty, path, "ファイルが空です");
    TSenderInfoList read;
    ReadResult result = ReadSenderImages(data, read);
    result.file = path;
    if (!result)
        return result;
    read.FillToDefaultCount();
    senders.TakeFrom(read);
    return result;
}

WriteResult SaveSenderFile(const std::string& path, const TSenderInfoList& senders) {
    return writeFileAtomic(path, WriteSenderImages(senders));
}

ReadResult LoadSendersAtStart(const std::string& path, TSenderInfoList& senders) {
    ReadResult result = LoadSenderFile(path, senders);
    if (result)
        return result;
    senders.Clear();
    senders.FillToDefaultCount();
    if (result.status == ReadResult::Status::Missing) {
        if (const WriteResult written = SaveSenderFile(path, senders); !written)
            return ReadResult::Failure(ReadResult::Status::IoError, path, written.message);
    }
    return result;
}
