#pragma once
// The reading of what the user types through a Japanese input method. While a composition runs the
// input method shows its pre-edit text, first in kana and then converted; the last pre-edit that is
// all kana before the text is committed is the reading of the committed text.
#include <QObject>
#include <QString>

class QWidget;

class InputMethodReading : public QObject {
    Q_OBJECT
public:
    // Watches the input-method events of field; the field handles them as usual.
    explicit InputMethodReading(QWidget* field);

signals:
    // A composition was committed; kana is its reading as the input method showed it.
    void reading(const QString& kana);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString FLastKana;
};

// Hiragana, katakana (full or half width), the prolonged sound mark and the voiced marks only.
bool IsAllKana(const QString& text);
// The reading as a reading field keeps it: hiragana become katakana, half-width katakana and ASCII
// become full width.
QString FullWidthReading(const QString& kana);
// The reading appended to a reading field, and then every ASCII double quote, apostrophe, back quote
// and comma taken out of the whole field.
QString AppendReading(const QString& field, const QString& reading);
