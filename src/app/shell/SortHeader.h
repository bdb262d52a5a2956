// A table header whose sort mark points the way the rows run in every widget style: down when
// the largest (or newest) value comes first, up when the smallest does. Styles disagree on
// which way Qt's ascending and descending marks point, so the mark is drawn here.
#pragma once

#include <QHeaderView>

namespace ll::app {

class CSortHeader : public QHeaderView {
    Q_OBJECT
  public:
    explicit CSortHeader(QWidget* parent = nullptr);

    // The sort mark on a column (-1: none), pointing down or up.
    void SetSortMark(int column, bool down);
    int SortMarkColumn() const { return column_; }
    bool SortMarkDown() const { return down_; }

  protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override;

  private:
    int column_ = -1;
    bool down_ = false;
};

} // namespace ll::app
