#pragma once
// The kana tab strip of the main window. The list is rebuilt on every mouse press on a tab, also
// on the tab that is already selected, so the bar reports presses as well as changes.
#include <QTabBar>

class KanaTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit KanaTabBar(QWidget* parent = nullptr);

signals:
    // A tab was pressed with the mouse, or chosen with the keyboard.
    void tabActivated(int index);

protected:
    QSize tabSizeHint(int index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool FPressing = false;
};
