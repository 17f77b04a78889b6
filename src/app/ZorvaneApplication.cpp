#include "ZorvaneApplication.h"

#include <exception>

#include "Messages.h"

bool ZorvaneApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        Messages::instance().error(activeWindow(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        Messages::instance().error(activeWindow(), QStringLiteral("予期しないエラーが発生しました"));
    }
    return false;
}
