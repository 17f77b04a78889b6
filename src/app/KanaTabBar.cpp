#include "KanaTabBar.h"

#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>

KanaTabBar::KanaTabBar(QWidget* parent) : QTabBar(parent) {
    setExpanding(false);
    setDrawBase(true);
    // The scroll arrows are for the mouse; the arrow keys switch tabs, so Tab passes them by.
    for (QToolButton* arrow : findChildren<QToolButton*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (!FPressing && index >= 0)
            emit tabActivated(index);
    });
}

QSize KanaTabBar::tabSizeHint(int index) const {
    QSize size = QTabBar::tabSizeHint(index);
    size.setWidth(std::max(size.width(), 42));
    return size;
}

void KanaTabBar::mousePressEvent(QMouseEvent* event) {
    const int hit = tabAt(event->position().toPoint());
    FPressing = true;
    QTabBar::mousePressEvent(event);
    FPressing = false;
    if (event->button() == Qt::LeftButton && hit >= 0 && isTabEnabled(hit))
        emit tabActivated(currentIndex());
}

// Scrolling over the strip must not silently switch the list.
void KanaTabBar::wheelEvent(QWheelEvent* event) {
    event->ignore();
}
