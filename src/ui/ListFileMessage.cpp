#include "ListFileMessage.h"

QString ListFileReadFailedText(const ReadResult& result) {
    return QStringLiteral("一覧のファイルを読み込めないため、空の一覧を使います。\r\n") +
           QString::fromUtf8(result.Text());
}
