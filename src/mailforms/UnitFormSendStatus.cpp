#include "UnitFormSendStatus.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "DialogParts.h"

TFormSendStatus::TFormSendStatus(QWidget* parent) : QDialog(parent) {
    setObjectName("FormSendStatus");
    setWindowTitle(QStringLiteral("送信状況"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    LblStatus = new QLabel(this);
    LblStatus->setObjectName("LblStatus");
    LblStatus->setMinimumWidth(380);
    GaugeStatus = new QProgressBar(this);
    GaugeStatus->setObjectName("GaugeStatus");
    GaugeStatus->setTextVisible(false);
    BtnCancel = NamedButton(this, QStringLiteral("キャンセル"), "BtnCancel");
    BtnCancel->setAutoDefault(false);
    connect(BtnCancel, &QPushButton::clicked, this, &TFormSendStatus::RequestCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LblStatus);
    layout->addWidget(GaugeStatus);
    layout->addLayout(ButtonRow({BtnCancel}));
}

void TFormSendStatus::SetRange(int minimum, int maximum) {
    GaugeStatus->setRange(minimum, maximum);
}

void TFormSendStatus::SetPosition(int position) {
    GaugeStatus->setValue(position);
}

void TFormSendStatus::SetStatusText(const QString& text) {
    LblStatus->setText(text);
}

void TFormSendStatus::showEvent(QShowEvent* event) {
    // Not again when the window system reports the showing (or a restore from an icon).
    if (!event->spontaneous()) {
        FCancelRequested = false;
        BtnCancel->setEnabled(true);
    }
    QDialog::showEvent(event);
}

void TFormSendStatus::closeEvent(QCloseEvent* event) {
    RequestCancel();
    event->ignore();
}

void TFormSendStatus::reject() {
    RequestCancel();
}

void TFormSendStatus::RequestCancel() {
    FCancelRequested = true;
    // Taken: the run stops before its next mail.
    BtnCancel->setEnabled(false);
}
