#pragma once
// Window tests find controls by their names and print QStrings readably in failures.
#include <gtest/gtest.h>

#include <QString>
#include <QWidget>
#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// The control of that name and type inside parent; a missing one fails the test.
template <class T> T* child(QWidget& parent, const char* name) {
    T* widget = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}
