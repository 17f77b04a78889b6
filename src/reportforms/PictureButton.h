#pragma once
// A picture button of the print-kind choice: our own artwork, drawn in three states (normal,
// hover, pressed) and greyed when disabled, without a frame.
#include <QAbstractButton>
#include <QColor>

class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    enum class Glyph { Envelope, Sheet, List, Fax, None };

    PictureButton(QWidget* parent, const QString& caption, const QString& note, Glyph glyph, QColor accent);

    // The picture of one state, as painted (for tests and screenshots).
    enum class State { Normal, Hover, Pressed, Disabled };
    QImage Picture(State state) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Paint(QPainter& painter, State state) const;

    QString FNote;
    Glyph FGlyph;
    QColor FAccent;
    bool FHover = false;
};
