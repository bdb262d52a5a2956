// The score colour dialog: text and background colour of every category and the bold par-on
// flag, edited on a copy and stored into the settings on OK.
#pragma once

#include "core/settings/Settings.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;

namespace ll::app {

class CScoreColor : public QDialog {
    Q_OBJECT
  public:
    CScoreColor(CSettings::SheetColor& colors, QWidget* parent = nullptr);
    const CSettings::SheetColor& Copy() const { return copy_; }
    // The colour chooser; tests replace it. Returns an invalid colour when cancelled.
    using Chooser = std::function<QColor(QWidget*, const QColor&)>;
    static Chooser SetChooser(Chooser chooser);

  public slots:
    void accept() override;

  private:
    void Choose(int category, bool text);
    void Reset();
    CSettings::SheetColor& colors_;
    CSettings::SheetColor copy_;
    std::array<QLabel*, CSettings::SheetColor::kCategoryCount> swatches_{};
    QCheckBox* bold_ = nullptr;
};

} // namespace ll::app
