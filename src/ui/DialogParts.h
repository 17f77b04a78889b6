#pragma once
// Pieces that every small dialog of the program builds the same way.
#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A push button carrying its control name.
QPushButton* NamedButton(QWidget* parent, const QString& text, const char* name);
// The buttons side by side at the right edge, in the given order.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);
// A line edit that takes only text code page 932 can hold; maxLength > 0 limits what the user
// types without cutting a longer text the program puts in.
QLineEdit* Cp932LineEdit(QWidget* parent, const QString& name, int maxLength = 0);
// A label for a control (its mnemonic moves the focus there).
QLabel* BuddyLabel(QWidget* parent, const QString& text, QWidget* buddy, const char* name = nullptr);
// A masked entry that takes only text code page 932 can hold.
QLineEdit* PasswordEdit(QWidget* parent, const char* name, int minimumWidth);
