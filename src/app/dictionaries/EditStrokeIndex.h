// The stroke indexes of one half of a course ("ｽﾄﾛｰｸ ｲﾝﾃﾞｯｸｽ"): nine fields under the holes'
// numbers and pars, each empty (not entered) or 1 to 18, none twice within the half.
#pragma once

#include "core/records/Course.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;

namespace ll::app {

class CMainFrame;

class CEditStrokeIndex : public QDialog {
    Q_OBJECT
  public:
    CEditStrokeIndex(const CCourse& course, int half, CMainFrame* frame, QWidget* parent = nullptr);

    // The values as accepted.
    const std::array<std::int8_t, 9>& StrokeIndexes() const { return values_; }
    QLineEdit* Field(int hole) const { return fields_[static_cast<std::size_t>(hole)]; }

    void accept() override;

  private:
    std::array<std::int8_t, 9> values_{};
    std::array<QLineEdit*, 9> fields_{};
};

} // namespace ll::app
