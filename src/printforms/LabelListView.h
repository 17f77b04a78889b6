#pragma once
// The label list of the label tab: a narrow box, so its first view holds whole columns only. The
// 型番 takes what its longest text needs, the sizes follow as far as they fit whole, and the first
// column takes the room left over; the margins, counts and direction follow to the right, each as
// wide as its texts. A 型番 longer than the whole box is elided; its item's tool tip shows all of it.
#include <QTreeWidget>

class LabelListView : public QTreeWidget {
    Q_OBJECT
public:
    explicit LabelListView(QWidget* parent = nullptr);

    // After the rows change: the columns sized to the texts and the list's width.
    void FitColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int WantedWidth(int column) const;
};
