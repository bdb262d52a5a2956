// A data page: the item's table (columns, rows, sorting by a header click with the column and
// direction kept for the run), the note above it, and under it the captions and distribution
// bars of the selected row. The hole table adds the course chooser above the list.
#pragma once

#include "app/analysis/AnalysisPage.h"
#include "core/analysis/AnalysisTable.h"

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QTableView;
class QVBoxLayout;

namespace ll::app {

class CDistributionBar;

class CAnalysisTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit CAnalysisTableModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
    void SetTable(const CAnalysisTable* table);
    // Runs a change of the table's rows (a sort) inside a model reset.
    template <class F> void Change(F f) {
        beginResetModel();
        f();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation o, int role) const override;

  private:
    const CAnalysisTable* table_ = nullptr;
};

class CTablePage : public CAnalysisPage {
    Q_OBJECT
  public:
    CTablePage(int item, CAnalysisInput& input, QWidget* parent = nullptr);
    ~CTablePage() override;

    const CAnalysisTable& Table() const { return *table_; }
    QTableView* View() const { return view_; }
    QComboBox* CourseCombo() const { return combo_; }
    // The table as tab-separated text: the column titles, then every row as shown.
    QString TableText() const;
    void CopyTable() const;

    // The remembered sort of an item's table for this run (column -1: as the table opens).
    static CSortState RememberedSort(int item);

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void BuildTable();
    void FillCaptionsAndBars();
    void ShowRow(int displayIndex);
    void OnHeaderClicked(int column);
    void OnCourseChosen(int index);
    void UpdateSortIndicator();

    std::unique_ptr<CAnalysisTable> table_;
    CAnalysisTableModel* model_;
    QTableView* view_;
    QComboBox* combo_ = nullptr;
    std::vector<std::string> choices_;
    QWidget* below_;
    QVBoxLayout* belowLayout_;
    std::vector<QLabel*> captions_;
    std::vector<CDistributionBar*> bars_;
};

} // namespace ll::app
