#include "DialogFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <array>

namespace {

std::array<QString, 6> g_last;

QString& lastOf(DialogFileKind kind) {
    return g_last.at(static_cast<std::size_t>(kind));
}

} // namespace

namespace DialogFolders {

QString FirstExistingFolder(const QStringList& candidates) {
    for (const QString& folder : candidates)
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    return QDir::homePath();
}

QString StartFolder(DialogFileKind kind) {
    return FirstExistingFolder(
        {lastOf(kind), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
}

QString Proposal(DialogFileKind kind, const QString& fileName) {
    const QString folder = StartFolder(kind);
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

void Remember(DialogFileKind kind, const QString& chosenPath) {
    if (!chosenPath.isEmpty())
        lastOf(kind) = QFileInfo(chosenPath).absolutePath();
}

void Reset() {
    g_last.fill(QString());
}

} // namespace DialogFolders
