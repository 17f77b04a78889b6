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

PictureFileResult LoadPictureFile(const QString& path) {
    PictureFileResult result;
    const QString name = QFileInfo(path).fileName();
    const QString suffix = QFileInfo(path).suffix().toLower();
    const KindOfExtension* kind = nullptr;
    for (const KindOfExtension& k : kKinds)
        if (suffix == QLatin1String(k.extension))
            kind = &k;
    if (!kind) {
        result.error =
            QStringLiteral("「%1」は読み込める画像の種類（BMP、JPEG、PNG）ではありません").arg(name);
        return result;
    }
    TPicture picture;
    picture.kind = kind->kind;
    if (const ReadResult read = readWholeFile(toLocalPath(path), picture.data); !read) {
        result.error = QStringLiteral("「%1」を開けません\r\n%2").arg(name, QString::fromUtf8(read.message));
        return result;
    }
    const bool storedKind = kind->kind != kIconKind;
    if ((storedKind && !PictureDataMatchesKind(picture.kind, picture.data)) ||
        PictureToImage(picture).isNull()) {
        result.error = QStringLiteral("「%1」は画像ファイルとして読み込めません").arg(name);
        return result;
    }
    result.ok = true;
    result.picture = std::move(picture);
    return result;
}
