#include "Messages.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

// The product name, also for a box shown before the application has its name (a second start).
QString caption() {
    return QStringLiteral("Hakumo");
}

class BoxMessages : public Messages {
public:
    void information(QWidget* parent, const QString& text) override {
        CreateMessageBox(MessageKind::Information, parent, text)->exec();
    }
    void error(QWidget* parent, const QString& text) override {
        CreateMessageBox(MessageKind::Error, parent, text)->exec();
    }
    bool question(QWidget* parent, const QString& text) override {
        return CreateMessageBox(MessageKind::Question, parent, text)->exec() == QMessageBox::Yes;
    }
    int choose(QWidget* parent, const QString& text, const QStringList& buttons, int defaultButton) override {
        const std::unique_ptr<QMessageBox> made = CreateMessageBox(MessageKind::Question, parent, text);
        QMessageBox& box = *made;
        box.setStandardButtons(QMessageBox::NoButton);
        box.setIcon(QMessageBox::Warning);
        std::vector<QPushButton*> pushButtons;
        for (const QString& name : buttons)
            pushButtons.push_back(
                box.addButton(name, pushButtons.size() + 1 == static_cast<std::size_t>(buttons.size())
                                        ? QMessageBox::RejectRole
                                        : QMessageBox::AcceptRole));
        if (pushButtons.empty())
            return -1;
        if (defaultButton >= 0 && defaultButton < static_cast<int>(pushButtons.size()))
            box.setDefaultButton(pushButtons[static_cast<std::size_t>(defaultButton)]);
        box.setEscapeButton(pushButtons.back());
        box.exec();
        for (std::size_t i = 0; i < pushButtons.size(); ++i)
            if (box.clickedButton() == pushButtons[i])
                return static_cast<int>(i);
        return static_cast<int>(pushButtons.size()) - 1;
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, title, dir, filter);
    }
    QString saveFileName(QWidget* parent, const QString& title, const QString& dir,
                         const QString& filter) override {
        return QFileDialog::getSaveFileName(parent, title, dir, filter);
    }
};

// Qt wraps a message wider than half the screen (at most 500 pixels) and breaks Japanese at any
// character, which cuts phrases apart (「よろし／いですか」). The text label is made as wide as the
// longest line, as far as the screen allows; the messages carry their own line breaks.
void KeepLinesWhole(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label)
        return;
    const QFontMetrics metrics(label->font());
    int longest = 0;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))))
        longest = std::max(longest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    // Qt's own limit for the whole box is the screen width less 480, at most 1000; the icon and the
    // margins take about 100 of it.
    const int limit = screen ? std::min(screen->availableGeometry().width() - 480, 1000) - 100 : longest;
    // A box as narrow as a short message leaves the window manager no room for the caption beside
    // its buttons, and it cuts the caption ("Ha…mo"): the box is at least this wide.
    const int captionRoom = metrics.horizontalAdvance(caption()) + 160;
    label->setMinimumWidth(std::clamp(std::max(longest + 2, captionRoom), 0, std::max(limit, 0)));
}

Messages* g_messages = nullptr;
FileDialogs* g_dialogs = nullptr;

} // namespace

std::unique_ptr<QMessageBox> CreateMessageBox(MessageKind kind, QWidget* parent, const QString& text) {
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(caption());
    box->setText(text);
    KeepLinesWhole(*box, text);
    switch (kind) {
    case MessageKind::Information:
    case MessageKind::Error:
        box->setIcon(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Information);
        box->setStandardButtons(QMessageBox::Ok);
        box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        break;
    case MessageKind::Question:
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(QStringLiteral("はい(&Y)"));
        box->button(QMessageBox::No)->setText(QStringLiteral("いいえ(&N)"));
        box->setDefaultButton(QMessageBox::No);
        break;
    }
    return box;
}

int Messages::choose(QWidget*, const QString&, const QStringList& buttons, int) {
    return static_cast<int>(buttons.size()) - 1;
}

Messages& Messages::instance() {
    static BoxMessages boxes;
    return g_messages ? *g_messages : boxes;
}

void Messages::install(Messages* messages) {
    g_messages = messages;
}

FileDialogs& FileDialogs::instance() {
    static QtFileDialogs dialogs;
    return g_dialogs ? *g_dialogs : dialogs;
}

void FileDialogs::install(FileDialogs* dialogs) {
    g_dialogs = dialogs;
}
