#include "ToolbarTips.h"

#include <QAbstractButton>
#include <QEvent>

namespace {

class TipFollowsState : public QObject {
public:
    TipFollowsState(QAbstractButton* button, const QString& tip, const QString& reason)
        : QObject(button), FTip(tip), FReason(reason) {
        button->installEventFilter(this);
        Apply(button);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            Apply(static_cast<QAbstractButton*>(watched));
        return false;
    }

private:
    void Apply(QAbstractButton* button) const {
        button->setToolTip(
            button->isEnabled() ? FTip : FTip + QStringLiteral("\n（") + FReason + QStringLiteral("）"));
    }

    QString FTip, FReason;
};

} // namespace

void SetToolbarTip(QAbstractButton* button, const QString& tip, const QString& disabledReason) {
    new TipFollowsState(button, tip, disabledReason);
}
