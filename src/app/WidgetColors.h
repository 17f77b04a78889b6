#pragma once
class QWidget;

// Input controls of the record area are white while they can be edited and in the button-face
// colour while they cannot.
void PaintInputColor(QWidget* control, bool enabled);
