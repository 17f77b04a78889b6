#include "StderrMessages.h"

#include <cstdio>

namespace {
void print(const char* kind, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", kind, text.toUtf8().constData());
    std::fflush(stderr);
}
} // namespace

void StderrMessages::information(QWidget*, const QString& text) {
    print("information", text);
}
void StderrMessages::error(QWidget*, const QString& text) {
    print("error", text);
}
bool StderrMessages::question(QWidget*, const QString& text) {
    print("question (answered No)", text);
    return false;
}
int StderrMessages::choose(QWidget*, const QString& text, const QStringList& buttons, int) {
    print(("question (answered " + buttons.value(buttons.size() - 1) + ")").toUtf8().constData(), text);
    return static_cast<int>(buttons.size()) - 1;
}
