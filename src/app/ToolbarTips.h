#pragma once
// A toolbar button's tool tip says what it does and, while the button is disabled, why: Qt shows
// tool tips of disabled buttons too, and a greyed button without a reason leaves the user guessing.
#include <QString>

class QAbstractButton;

// Sets the tip of the enabled button, and the reason shown below it while the button is disabled.
// The tip follows every later change of the enabled state.
void SetToolbarTip(
    QAbstractButton* button, const QString& tip,
    const QString& disabledReason = QStringLiteral("この機能はまだ組み込まれていないため使用できません"));
