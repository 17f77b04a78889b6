#pragma once
class QWidget;

// Input controls are white while they can be edited and in the button-face colour while they
// cannot: the record area, the history list and the settings dialog's fields alike.
void PaintInputColor(QWidget* control, bool enabled);
