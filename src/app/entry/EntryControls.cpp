/*
 * Implements the entry sheet's controls. CComboDrop is a combo that, when the setting behind
 * dropAuto_ is 1, opens its list as soon as it gains focus, using its own CDropList when editable.
 * CEditHole recolours a hole field from the sheet colour settings according to the look callback.
 * The mark functions map a fairway or bunker mark to a picture, DrawMarkPicture paints it, and
 * CMarkButton shows it as a focusable button. The colour helpers pack and unpack a setting as red
 * in the low byte, then green, then blue.
 */
#include "app/entry/EntryControls.h"

#include "app/shell/KeyboardRules.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringListModel>

namespace ll::app {

// ---- CComboDrop ------------------------------------------------------------------------------

CComboDrop::CComboDrop(bool editable, const int* dropAuto, QWidget* parent)
    : QComboBox(parent), dropAuto_(dropAuto) {
    // NoInsert keeps typed text from being added to the items.
    setEditable(editable);
    setInsertPolicy(QComboBox::NoInsert);
    SetUpComboKeys(this);
    if (editable) {
        // Only an editable combo gets the custom drop list; a non-editable one uses QComboBox's
        // own popup.
        list_ = new CDropList(this);
        // The whole text in the tool tip, for a field too narrow to show it.
        connect(lineEdit(), &QLineEdit::textChanged, this,
                [this](const QString& text) { setToolTip(text); });
    }
}

void CComboDrop::ShowText(const QString& text) {
    // Only editable combos take free text.
    if (!isEditable()) return;
    if (currentText() != text) setEditText(text);
    // Without focus, the cursor goes to position 0 so a long name shows from its start.
    if (!hasFocus()) lineEdit()->setCursorPosition(0);
}

bool CComboDrop::ListOpen() const {
    // Asks whichever list this combo uses whether it is showing.
    return list_ ? list_->IsOpen() : view()->isVisible();
}

void CComboDrop::showPopup() {
    // F4, Alt+Down and the arrow open the same list the focus opens.
    if (list_)
        list_->Open();
    else
        QComboBox::showPopup();
}

void CComboDrop::SetItems(const QStringList& items) {
    const QString text = currentText();
    // blockSignals returns the previous state, which is put back at the end. This keeps listeners
    // from seeing the items being cleared and refilled.
    const bool block = blockSignals(true);
    clear();
    addItems(items);
    if (isEditable()) {
        // An editable combo keeps its typed text across the refill, with no item chosen, so the
        // new items do not overwrite it.
        setCurrentIndex(-1);
        setEditText(text);
        if (!hasFocus()) lineEdit()->setCursorPosition(0);
    }
    blockSignals(block);
}

void CComboDrop::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    // The list opens on focus only when the setting is 1 and there are items.
    if (!dropAuto_ || *dropAuto_ != 1 || count() == 0) return;
    // Focus returning from a popup or a window activation does not reopen the list. Without this,
    // closing the list or a message box would open it again.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // A combo of a page that is not shown never opens a list.
    if (!isVisible()) return;
    setCursor(Qt::ArrowCursor);
    showPopup();
}

void CComboDrop::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Left behind, a long name shows from its start (not when a list or another window, such
    // as a message, only borrows the focus for a moment).
    if (isEditable() && event->reason() != Qt::PopupFocusReason &&
        event->reason() != Qt::ActiveWindowFocusReason)
        lineEdit()->setCursorPosition(0);
}

void CComboDrop::mousePressEvent(QMouseEvent* event) {
    // A left click on an unfocused combo only takes the focus, so the list is opened once, by
    // focusInEvent, and not toggled again by QComboBox.
    if (dropAuto_ && *dropAuto_ == 1 && !hasFocus() && event->button() == Qt::LeftButton) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QComboBox::mousePressEvent(event);
}

// Strips mnemonics for an accessible name: "氏名(&N)" becomes "氏名" and "&Name" becomes "Name".
QString AccessibleLabel(const QString& label) {
    QString t = label;
    t.remove(QRegularExpression(QStringLiteral("\\(&.\\)")));
    t.remove(QLatin1Char('&'));
    return t;
}

// ---- coloured hole fields ----------------------------------------------------------------------

QColor ColorFromSetting(std::uint32_t v) {
    // Unpacks a setting with red in bits 0–7, green in bits 8–15 and blue in bits 16–23. For
    // example, 0x00FF8040 gives red 0x40, green 0x80 and blue 0xFF.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// Packs a colour the opposite way from ColorFromSetting, so a round trip keeps the RGB values.
std::uint32_t SettingFromColor(const QColor& c) {
    return std::uint32_t(c.red()) | (std::uint32_t(c.green()) << 8) |
           (std::uint32_t(c.blue()) << 16);
}

CEditHole::CEditHole(const CSettings::SheetColor* colors, QWidget* parent)
    : QLineEdit(parent), colors_(colors) {
    setAlignment(Qt::AlignCenter);
}

void CEditHole::Recolor() {
    CFieldLook l;
    // A disabled or empty field, or one with no look callback, keeps the default look.
    if (isEnabled() && !text().isEmpty() && look) l = look();
    // Returns early when the look is unchanged, so repeated calls do not reset the palette and
    // font.
    if (l.category == current_.category && l.bold == current_.bold) return;
    current_ = l;
    // Starts from the parent's palette, so a field with no category goes back to the surrounding
    // colours.
    QPalette pal = parentWidget() ? parentWidget()->palette() : QPalette();
    if (l.category) {
        // The category indexes colors_, which must be non-null whenever a look returns a category.
        const auto& pair = colors_->colors[*l.category];
        pal.setColor(QPalette::Text, ColorFromSetting(pair.font));
        pal.setColor(QPalette::Base, ColorFromSetting(pair.back));
    }
    setPalette(pal);
    QFont f = font();
    f.setBold(l.bold);
    setFont(f);
}

void CEditHole::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // Enabling or disabling a field changes its look, so it is recoloured.
    if (event->type() == QEvent::EnabledChange) Recolor();
}

// ---- fairway and bunker pictures ---------------------------------------------------------------

EMarkPicture FairwayPicture(int mark) {
    // Fairway marks 0 to 3 map to their pictures; any other value gives Grey.
    switch (mark) {
    case 0:
        return EMarkPicture::Cross;
    case 1:
        return EMarkPicture::Circle;
    case 2:
        return EMarkPicture::UpLeft;
    case 3:
        return EMarkPicture::UpRight;
    default:
        return EMarkPicture::Grey;
    }
}

EMarkPicture BunkerPicture(int mark) {
    // Bunker marks 0 to 2 map to their pictures; any other value gives Grey.
    switch (mark) {
    case 0:
        return EMarkPicture::Empty;
    case 1:
        return EMarkPicture::Circle;
    case 2:
        return EMarkPicture::Cross;
    default:
        return EMarkPicture::Grey;
    }
}

void DrawMarkPicture(QPainter& p, const QRectF& box, EMarkPicture picture, bool enabled) {
    // The painter's state is saved and restored on both returns, so the caller's pen and hints are
    // left unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = std::min(box.width(), box.height());
    // Draws in the largest square centred in box. For a 30×20 box, s = 20 and the square spans x
    // from 5 to 25.
    const QRectF r(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    const QColor ink = enabled ? QColor(0, 0, 0) : QColor(128, 128, 128);
    // The line width grows with the size but never drops below 1. For s = 20 it is about 2.2.
    const qreal w = std::max<qreal>(1.0, s / 9);
    QPen pen(ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The figure sits 18% in from each side; for s = 20, that is 3.6 pixels.
    const QRectF in = r.adjusted(s * 0.18, s * 0.18, -s * 0.18, -s * 0.18);
    // A disabled mark, or Grey, is only a grey square inset by 10%, whatever the picture.
    if (!enabled || picture == EMarkPicture::Grey) {
        p.fillRect(r.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1), QColor(192, 192, 192));
        p.restore();
        return;
    }
    p.fillRect(r, Qt::white);
    p.setPen(pen);
    switch (picture) {
    case EMarkPicture::Empty:
        p.drawRect(in);
        break;
    case EMarkPicture::Circle:
        p.drawEllipse(in);
        break;
    case EMarkPicture::Cross:
        p.drawLine(in.topLeft(), in.bottomRight());
        p.drawLine(in.topRight(), in.bottomLeft());
        break;
    case EMarkPicture::UpLeft:
    case EMarkPicture::UpRight: {
        const bool left = picture == EMarkPicture::UpLeft;
        // The arrow runs from the opposite corner to the tip at the top left or top right.
        QPointF tip = left ? in.topLeft() : in.topRight();
        QPointF tail = left ? in.bottomRight() : in.bottomLeft();
        p.drawLine(tail, tip);
        // The arrowhead is two strokes from the tip, each 55% of the figure's width: one along the
        // top edge and one down the side.
        const qreal head = in.width() * 0.55;
        QPainterPath path;
        path.moveTo(tip + QPointF(left ? head : -head, 0));
        path.lineTo(tip);
        path.lineTo(tip + QPointF(0, head));
        p.drawPath(path);
        break;
    }
    case EMarkPicture::Grey:
        break;
    }
    p.restore();
}

CMarkButton::CMarkButton(QWidget* parent) : QPushButton(parent) {
    // StrongFocus lets the button be reached by Tab as well as by a click.
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
    setMinimumSize(18, 18);
}

void CMarkButton::SetPicture(EMarkPicture picture) {
    // Repaints only when the picture actually changes.
    if (picture_ == picture) return;
    picture_ = picture;
    update();
}

QSize CMarkButton::sizeHint() const {
    return {22, 22};
}

void CMarkButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRectF r = QRectF(rect()).adjusted(1, 1, -1, -1);
    // Paints the button background, then the picture one pixel inside the edge, greyed while
    // disabled.
    p.fillRect(rect(), palette().button());
    DrawMarkPicture(p, r, picture_, isEnabled());
    // The focus frame is drawn by hand in the highlight colour, because the default button look is
    // not painted.
    if (hasFocus()) {
        p.setPen(QPen(palette().highlight().color(), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace ll::app
