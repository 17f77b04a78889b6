#pragma once
// Writing the README's pictures: false with the path on stderr when one cannot be written, so that
// a docs run that lost a picture fails.
#include <QApplication>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>

inline bool ReportUnwritten(const QString& path) {
    std::fprintf(stderr, "cannot write %s\n", path.toLocal8Bit().constData());
    return false;
}

inline bool SavePicture(const QImage& image, const QString& path) {
    return image.save(path) || ReportUnwritten(path);
}

// The window as it shows once the events waiting have run.
inline bool SaveWindow(QWidget& window, const QString& path) {
    QApplication::processEvents();
    return window.grab().save(path) || ReportUnwritten(path);
}
