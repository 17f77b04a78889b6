#pragma once
// The print list beside the preview: a narrow box, so its first view holds exactly the reading,
// the name and the honorific, sized to its width; the other columns follow to the right. The
// honorific and the name take what their texts need, the reading the rest; a cell that still does
// not fit is elided and shows its whole text as a tool tip.
#include <QTableView>

class PrintListView : public QTableView {
    Q_OBJECT
public:
    explicit PrintListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The leading columns sized to the list's width; the others keep their own widths.
    static constexpr int kShownColumns = 3;
    void FitColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int WantedWidth(int column) const;
};
