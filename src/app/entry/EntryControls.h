// Input controls of the score sheet: the combo that opens its list when it gets the focus, the
// hole fields that paint themselves in their score colours, and the fairway and bunker buttons.
#pragma once

#include "core/settings/Settings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <optional>

namespace ll::app {

class CDropList;

// A combo box that opens its list when it receives the focus ("DropAuto" 1; no dropAuto: an
// ordinary drop-down). An editable combo shows its entries as a list that follows the typing
// (CDropList), so that typing goes on into the field; the shared combo keys apply to both.
class CComboDrop : public QComboBox {
    Q_OBJECT
  public:
    CComboDrop(bool editable, const int* dropAuto, QWidget* parent = nullptr);
    // Replaces the entries; the field's text stays.
    void SetItems(const QStringList& items);
    // Shows a text set by the program from its start (a long name is cut at its end); the
    // whole text is the tool tip.
    void ShowText(const QString& text);
    // Whether its list is open.
    bool ListOpen() const;
    void showPopup() override;

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    const int* dropAuto_;
    CDropList* list_ = nullptr;
};

// What a hole field shows: the colour category (none keeps the platform's colours) and the
// bold font of a par-on score.
struct CFieldLook {
    std::optional<CSettings::SheetColor::ECategory> category;
    bool bold = false;
};

// A hole field coloured by its value. The look is asked from the page, which knows the par and
// putts of the same hole.
class CEditHole : public QLineEdit {
    Q_OBJECT
  public:
    CEditHole(const CSettings::SheetColor* colors, QWidget* parent = nullptr);
    std::function<CFieldLook()> look;
    // Applies the look for the current text.
    void Recolor();
    CFieldLook CurrentLook() const { return current_; }

  protected:
    void changeEvent(QEvent* event) override;

  private:
    const CSettings::SheetColor* colors_;
    CFieldLook current_;
};

// The four kinds of coloured field.
class CEditScore : public CEditHole {
    Q_OBJECT
  public:
    using CEditHole::CEditHole;
};
class CEditPutt : public CEditHole {
    Q_OBJECT
  public:
    using CEditHole::CEditHole;
};
class CEditOB : public CEditHole {
    Q_OBJECT
  public:
    using CEditHole::CEditHole;
};
class CEditPena : public CEditHole {
    Q_OBJECT
  public:
    using CEditHole::CEditHole;
};

// Pictures of the fairway and bunker marks.
enum class EMarkPicture { Grey, Empty, Circle, Cross, UpLeft, UpRight };
// The picture of a fairway mark (-1..3) and of a bunker mark (-1..2).
EMarkPicture FairwayPicture(int mark);
EMarkPicture BunkerPicture(int mark);
// Draws a picture into a square; vector drawing, crisp at any scale.
void DrawMarkPicture(class QPainter& p, const QRectF& box, EMarkPicture picture, bool enabled);

// A fairway or bunker button showing its mark's picture over the whole face.
class CMarkButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CMarkButton(QWidget* parent = nullptr);
    void SetPicture(EMarkPicture picture);
    EMarkPicture Picture() const { return picture_; }
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    EMarkPicture picture_ = EMarkPicture::Grey;
};

// A label's text as a screen reader should say it: without the mnemonic ("ｺｰｽ(&C)" -> "ｺｰｽ").
QString AccessibleLabel(const QString& label);

// The platform colour value of the settings (0x00BBGGRR) and back.
QColor ColorFromSetting(std::uint32_t value);
std::uint32_t SettingFromColor(const QColor& color);

} // namespace ll::app
