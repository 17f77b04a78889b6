#pragma once
// A record's picture (its kind and the bytes of its file format) as an image to show, and a picture
// file read for a record.
#include <QImage>
#include <QString>

#include "UnitUserInfo.h"

// The picture decoded; a null image when it is empty or not in a format Qt reads (metafiles).
QImage PictureToImage(const TPicture& picture);

struct PictureFileResult {
    bool ok = false;
    TPicture picture;
    QString error; // for the user: why the file was not taken
};

// Reads a picture file. Its kind follows the file name's extension (BMP, JPEG, PNG; an icon is
// shown but not kept in the book's file); the file must decode as that kind, or it is refused.
PictureFileResult LoadPictureFile(const QString& path);
