#pragma once
// The print list beside the preview: a narrow box, so it shows the reading, the name and the
// honorific and sizes them to its width instead of scrolling sideways. The honorific and the name
// take what their texts need, the reading the rest; a cell that still does not fit is elided and
// shows its whole text as a tool tip.
#include <QTableView>

class PrintListView : public QTableView {
    Q_OBJECT
public:
    explicit PrintListView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    // The leading columns the list shows; the others stay in the model, hidden.
    static constexpr int kShownColumns = 3;
    void FitColumns();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    int WantedWidth(int column) const;
};
