#include "SaveFileName.h"

#include <QFileInfo>

#include "Messages.h"

QString AskSaveFileName(QWidget* parent, const QString& caption, const QString& proposal,
                        const QString& filter, const QString& suffix) {
    QString path = FileDialogs::instance().saveFileName(parent, caption, proposal, filter);
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    path += suffix;
    if (QFileInfo::exists(path) &&
        !Messages::instance().question(
            parent,
            QStringLiteral("「%1」は既に存在します。上書きしますか？").arg(QFileInfo(path).fileName())))
        return {};
    return path;
}
