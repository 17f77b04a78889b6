#pragma once
// A record's picture (its kind and the bytes of its file format) as an image to show, and a picture
// file read for a record.
#include <QImage>
#include <QString>

#include "UnitUserInfo.h"

// The picture decoded; a null image when it is empty or not in a format Qt reads (metafiles).
QImage PictureToImage(const TPicture& picture);

// Reads a picture file into `picture`. Its kind follows the file name's extension (BMP, JPEG, PNG;
// an icon is shown but not kept in the book's file); the file must decode as that kind, or it is
// refused as Damaged. On failure `picture` is as it was.
ReadResult LoadPictureFile(const QString& path, TPicture& picture);
// What the window tells the user when a picture file was not taken.
QString PictureFileMessage(const ReadResult& result);
