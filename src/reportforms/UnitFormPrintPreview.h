#pragma once
// The print preview ("印刷プレビュー"): the pages of a report one at a time, scaled to the window
// in A4 proportion, with arrows to step through them. It owns the pages handed to it.
#include <QDialog>
#include <vector>

#include "PagePicture.h"

class QLabel;
class QPushButton;

class TFormPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrintPreview(QWidget* parent = nullptr);

    void ClearPages();
    void AddPage(PagePicture page);
    int PageCount() const { return static_cast<int>(FPages.size()); }
    int Current() const { return FCurrent; }

    // The counter "(n / m)".
    QString CounterText() const;
    // The picture shown now (for tests and screenshots).
    QImage ShownImage() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowPage();
    void UpdateNavigation();
    void BtnPrevClick();
    void BtnNextClick();
    void BtnCloseClick();

    std::vector<PagePicture> FPages;
    int FCurrent = 0;
    QImage FImage;

    QWidget* PanelControl = nullptr;
    QPushButton* BtnPrev = nullptr;
    QLabel* lblPageNum = nullptr;
    QPushButton* BtnNext = nullptr;
    QPushButton* BtnClose = nullptr;
    QLabel* ImgPreview = nullptr;
};
