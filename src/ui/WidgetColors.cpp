#include "WidgetColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

void PaintInputColor(QWidget* control, bool enabled) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Base,
                     enabled ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
    control->setPalette(palette);
}
