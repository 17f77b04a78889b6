#include "PictureImage.h"

#include <QFileInfo>

#include "PictureFormat.h"
#include "QtText.h"
#include "fileio.h"

namespace {

// Kinds beyond the four the book's file keeps are held in memory only.
constexpr int kIconKind = 5;

struct KindOfExtension {
    const char* extension;
    int kind;
    const char* format; // Qt's image format name
};

constexpr KindOfExtension kKinds[] = {
    {"bmp", TPicture::Bitmap, "BMP"}, {"jpg", TPicture::Jpeg, "JPEG"}, {"jpeg", TPicture::Jpeg, "JPEG"},
    {"png", TPicture::Png, "PNG"},    {"ico", kIconKind, "ICO"},
};

const char* formatOfKind(int kind) {
    for (const KindOfExtension& k : kKinds)
        if (k.kind == kind)
            return k.format;
    return nullptr;
}

} // namespace

QImage PictureToImage(const TPicture& picture) {
    if (picture.empty())
        return {};
    const QByteArray bytes =
        QByteArray::fromRawData(picture.data.data(), static_cast<qsizetype>(picture.data.size()));
    QImage image;
    image.loadFromData(bytes, formatOfKind(picture.kind));
    return image;
}

ReadResult LoadPictureFile(const QString& path, TPicture& picture) {
    const std::string file = toLocalPath(path);
    const QString suffix = QFileInfo(path).suffix().toLower();
    const KindOfExtension* kind = nullptr;
    for (const KindOfExtension& k : kKinds)
        if (suffix == QLatin1String(k.extension))
            kind = &k;
    if (!kind)
        return ReadResult::Failure(ReadResult::Status::Damaged, file,
                                   "読み込める画像の種類（BMP、JPEG、PNG）ではありません");
    TPicture read;
    read.kind = kind->kind;
    if (ReadResult opened = readWholeFile(file, read.data); !opened)
        return opened;
    const bool storedKind = kind->kind != kIconKind;
    if ((storedKind && !PictureDataMatchesKind(read.kind, read.data)) || PictureToImage(read).isNull())
        return ReadResult::Failure(ReadResult::Status::Damaged, file, "画像ファイルとして読み込めません");
    picture = std::move(read);
    return ReadResult::Success(file);
}

QString PictureFileMessage(const ReadResult& result) {
    const QString name = QFileInfo(QString::fromLocal8Bit(result.file.c_str())).fileName();
    const QString reason = QString::fromUtf8(result.message);
    if (result.status == ReadResult::Status::Damaged)
        return QStringLiteral("「%1」は%2").arg(name, reason);
    return QStringLiteral("「%1」を開けません\r\n%2").arg(name, reason);
}
