// The text viewer's printout: the file as text in the fixed-pitch Japanese font, at the size
// at which a line of the layout (80 half-width columns, or the file's widest line up to 132)
// fills the width within the margins, on as many pages as the lines need, each with the file
// name and "n / N" at its foot.
#pragma once

#include "app/shell/Printing.h"

#include <QFont>
#include <QStringList>

namespace ll::app {

class CTextPrintout : public CPrintout {
  public:
    static constexpr int kLayoutColumns = 80;
    static constexpr int kWidestColumns = 132;

    // text: the file's decoded contents; fileName: its name as shown in the footer.
    CTextPrintout(const QString& text, QString fileName, QString folder);

    // The half-width columns a text takes, as the file's bytes count them: a full-width
    // character takes two.
    static int Columns(QStringView text);
    // The text's lines with tabs expanded; a line wider than `columns` goes on in the next.
    static QStringList Rows(const QString& text, int columns);

    QString Subject() const override;
    QString Folder() const override { return folder_; }
    // Upright: the layouts are made for a portrait page.
    std::optional<QPageLayout::Orientation> PreferredOrientation(const QSizeF&,
                                                                 const QSizeF&) override {
        return QPageLayout::Portrait;
    }
    int Layout(QPagedPaintDevice& device, const QRect& area) override;
    void PaintPage(QPainter& painter, int page) override;

    // Of the last layout: the columns of a line, the text font and the lines on a page.
    int LineColumns() const { return columns_; }
    const QFont& TextFont() const { return font_; }
    int RowsPerPage() const { return rowsPerPage_; }

  private:
    QString text_;
    QString fileName_;
    QString folder_;
    QStringList rows_;
    QFont font_;
    QFont footFont_;
    QRect area_;
    int columns_ = kLayoutColumns;
    int lineHeight_ = 1;
    int baseline_ = 1;
    int rowsPerPage_ = 1;
    int pages_ = 1;
};

} // namespace ll::app
