// The main window's client: the list of all rounds, one line per round, with a check box on
// every line. Sorting, selection and check commands work on the core round list; the view
// keeps the widget's selection and the lines' selection flags the same.
#pragma once

#include <QStringList>
#include <QTableView>

#include <functional>
#include <vector>

class QFontMetricsF;

namespace ll::app {

class CLinksLedgerApp;
class CRoundListModel;

// One printed page: rows of cell texts, the header row first.
using CPrintPage = std::vector<QStringList>;

// How the last printout of the list was laid out.
struct CListPrintLayout {
    int rowsPerPage = 0;                        // rows a page (the header row included)
    int fontPixels = 0;                         // the font's size in device pixels
    int resolution = 0;                         // device pixels an inch
    std::vector<std::vector<int>> columnGroups; // the column positions of each page across
    int pages = 0;
};

class CGolfView : public QTableView {
    Q_OBJECT
  public:
    CGolfView(CLinksLedgerApp& app, QWidget* parent = nullptr);

    CRoundListModel* Model() const { return model_; }

    // Lines and columns.
    // Runs a change of the document's rounds, the lines or the column order as one reset of the
    // list (the view asks nothing while the change runs); the selection follows the lines.
    void ChangeList(const std::function<void()>& change);
    void FillList();          // one line per round, check states per "SaveCheck"
    void InsertColumns();     // the shown columns' widths from the widths table
    void StoreColumnWidths(); // current widths of the shown columns into the widths table
    // The room of the check box that the first column gets on top of its width (none when the
    // first column is "No", whose width has it), and the width a column leaves its texts.
    int CheckBoxExtra() const;
    int TextWidth(int position) const;
    // A new column order (the column-choice dialog's OK): widths kept, columns rebuilt.
    void SetColumnOrder(std::vector<int> order);
    void TextsChanged(); // the rounds changed; repaint the cells

    // Sorting.
    void SortByColumn(int position);
    void SortListByDate();

    // Selection and checks (the commands of the main window).
    void SelectAll();
    void InvertSelection();
    void ClearSelection();
    // Checks or unchecks the selected lines (all lines when none is selected); returns the
    // number of lines whose check changed.
    int SetChecks(bool on);
    // Makes the first selected line current and brings it into view.
    void ShowFirstSelected();
    // Rows selected, top to bottom.
    std::vector<int> SelectedRows() const;
    // Space: the check of the current line, or of every selected line when the current line is
    // one of them, turns to the opposite of the current line's check. Returns the number of
    // lines whose check changed.
    int ToggleChecks();

    // Printing the checked lines as a table (the printout is CListPrintout).
    // Rows per page (header included) for a page of this height and a line height.
    static int RowsPerPage(int printableHeight, int lineHeight);
    static int PageCount(int rowsPerPage, int lines);
    // The texts of every printed page down the list, as they will be drawn.
    std::vector<CPrintPage> PrintPages(int rowsPerPage) const;
    // Rows per page of the last printout.
    int PrintedRowsPerPage() const { return printed_.rowsPerPage; }
    // Pixel size of the last printout's font.
    int PrintedFontPixelSize() const { return printed_.fontPixels; }
    const CListPrintLayout& LastPrintLayout() const { return printed_; }
    void NotePrintLayout(CListPrintLayout layout) { printed_ = std::move(layout); }
    // The average width of a half-width character of a font: the unit the printout's geometry
    // counts in.
    static double HalfWidthAverage(const QFontMetricsF& metrics);
    // The screen's average character width × 2 ÷ 3, taken when the view was made: the column
    // widths over it give the printout's character units.
    double CharUnit() const { return averageCharWidth_; }

    // Brings a line into view without scrolling sideways.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

  signals:
    void correctRequested();
    void checksChangedByUser();

  private:
    // The user turned over the check marks of these rounds' lines: one undo step.
    void RecordFlippedChecks(std::vector<int> rounds);
    void PushSelectionToView();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void OnHeaderClicked(int section);
    void UpdateSortIndicator();

    CLinksLedgerApp& app_;
    CRoundListModel* model_;
    double averageCharWidth_ = 1; // screen average character width × 2 ÷ 3
    bool syncing_ = false;
    CListPrintLayout printed_;
};

} // namespace ll::app
