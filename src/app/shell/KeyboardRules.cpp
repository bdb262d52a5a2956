#include "app/shell/KeyboardRules.h"

#include "app/shell/SjisGuard.h"
#include "core/dictionaries/TypedChoice.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

namespace ll::app {

namespace {

bool IsTabKey(const QKeyEvent& k) {
    const auto mods = k.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return (k.key() == Qt::Key_Tab || k.key() == Qt::Key_Backtab) && mods == Qt::NoModifier;
}

// Delivers a copy of a key event to a widget, as if it had been sent there in the first place
// (its parents get it when the widget leaves it).
void Redeliver(QWidget* to, const QKeyEvent& k) {
    if (!to) return;
    QKeyEvent copy(k.type(), k.key(), k.modifiers(), k.text(), k.isAutoRepeat(),
                   static_cast<quint16>(k.count()));
    QCoreApplication::sendEvent(to, &copy);
}

// The combo's own list, the Tab and page keys in it, and its hiding.
class CComboKeys : public QObject {
  public:
    explicit CComboKeys(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
        // Keys in the open list reach its view, or the frame around it.
        combo->view()->installEventFilter(this);
        if (QWidget* frame = combo->view()->parentWidget()) frame->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A combo on its way out (its own part already destroyed) is left alone.
        if (!qobject_cast<QComboBox*>(static_cast<QObject*>(combo_))) return false;
        if (watched == combo_) {
            if (event->type() == QEvent::KeyPress &&
                IsPageSwitchKey(*static_cast<QKeyEvent*>(event))) {
                // On to the parents, without the combo stepping its entries.
                event->ignore();
                return true;
            }
            if (event->type() == QEvent::Hide) {
                combo_->hidePopup();
                if (QCompleter* c = combo_->completer(); c && c->popup()) c->popup()->hide();
            }
            return false;
        }
        if ((watched == combo_->view() || watched == combo_->view()->parentWidget()) &&
            event->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(event);
            if (IsTabKey(*k) || IsPageSwitchKey(*k)) {
                combo_->hidePopup();
                Redeliver(combo_, *k);
                return true;
            }
        }
        return false;
    }

  private:
    QComboBox* combo_;
};

// The choice of a combo by its list or by a name typed in its field (OnChoice).
class CChoiceKeeper : public QObject {
  public:
    CChoiceKeeper(QComboBox* combo, std::function<void(int)> chosen)
        : QObject(combo), combo_(combo), chosen_(std::move(chosen)) {
        setObjectName(QStringLiteral("llChoiceKeeper"));
        combo->installEventFilter(this);
        connect(combo, &QComboBox::activated, this, [this](int index) {
            if (index >= 0) choice_.Settle(FieldSjis(combo_->itemText(index)));
            chosen_(index);
        });
    }

    // The field is left: a name typed exactly as an entry is chosen.
    void Take() {
        if (!combo_->isEditable()) return;
        std::vector<std::string> entries;
        entries.reserve(static_cast<std::size_t>(combo_->count()));
        for (int i = 0; i < combo_->count(); ++i)
            entries.push_back(FieldSjis(combo_->itemText(i)));
        const int at = choice_.Leave(entries, FieldSjis(combo_->currentText()));
        if (at < 0) return;
        {
            // The field already shows the entry; the combo only learns which one it is.
            const QSignalBlocker block(combo_);
            combo_->setCurrentIndex(at);
        }
        chosen_(at);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A combo on its way out (its own part already destroyed) is left alone.
        if (watched != combo_ || !qobject_cast<QComboBox*>(static_cast<QObject*>(combo_)))
            return false;
        switch (event->type()) {
        case QEvent::FocusIn: {
            // Coming to the field (not back from its own list or from another window while
            // still in it) settles what it holds.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason || inside_)
                break;
            inside_ = true;
            choice_.Settle(FieldSjis(combo_->currentText()));
            break;
        }
        case QEvent::FocusOut: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // A list or another window (a message) only borrows the focus.
            if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) break;
            inside_ = false;
            if (combo_->window()->isVisible()) Take();
            break;
        }
        case QEvent::KeyPress: {
            const auto* k = static_cast<QKeyEvent*>(event);
            // Enter takes the name, then goes on as ever (to the window's default button).
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                Take();
            break;
        }
        default:
            break;
        }
        return false;
    }

  private:
    QComboBox* combo_;
    std::function<void(int)> chosen_;
    CTypedChoice choice_;
    bool inside_ = false;
};

CChoiceKeeper* KeeperOf(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* combo = qobject_cast<QComboBox*>(w))
            return combo->findChild<CChoiceKeeper*>(QStringLiteral("llChoiceKeeper"),
                                                    Qt::FindDirectChildrenOnly);
    return nullptr;
}

class CRadioArrows : public QObject {
  public:
    explicit CRadioArrows(QButtonGroup* group) : QObject(group), group_(group) {
        for (QAbstractButton* b : group->buttons())
            b->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        int step = 0;
        switch (k->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            return false;
        }
        const QList<QAbstractButton*> buttons = group_->buttons();
        const qsizetype at = buttons.indexOf(static_cast<QAbstractButton*>(watched));
        if (at < 0) return false;
        for (qsizetype n = 1; n < buttons.size(); ++n) {
            QAbstractButton* next = buttons[(at + step * n + buttons.size() * n) % buttons.size()];
            if (!next->isEnabled() || !next->isVisibleTo(next->window())) continue;
            next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            if (!next->isChecked()) next->click();
            return true;
        }
        return true;
    }

  private:
    QButtonGroup* group_;
};

class CFirstArrow : public QObject {
  public:
    explicit CFirstArrow(QAbstractItemView* list) : QObject(list), list_(list) {
        list->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() != Qt::Key_Down && k->key() != Qt::Key_Up) return false;
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QItemSelectionModel* sel = list_->selectionModel();
        if (!sel || sel->hasSelection() || list_->model()->rowCount() == 0) return false;
        QModelIndex at = list_->currentIndex();
        if (!at.isValid()) at = list_->model()->index(0, 0);
        sel->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list_->scrollTo(at);
        return true;
    }

  private:
    QAbstractItemView* list_;
};

} // namespace

int PageSwitchStep(const QKeyEvent& k) {
    if (!(k.modifiers() & Qt::ControlModifier) || (k.modifiers() & Qt::AltModifier)) return 0;
    switch (k.key()) {
    case Qt::Key_Tab:
        return (k.modifiers() & Qt::ShiftModifier) ? -1 : 1;
    case Qt::Key_Backtab:
        return -1;
    case Qt::Key_PageDown:
        return 1;
    case Qt::Key_PageUp:
        return -1;
    default:
        return 0;
    }
}

bool IsPageSwitchKey(const QKeyEvent& k) {
    return PageSwitchStep(k) != 0;
}

void SetUpComboKeys(QComboBox* combo) {
    if (!combo || combo->property("llComboKeys").toBool()) return;
    combo->setProperty("llComboKeys", true);
    if (combo->isEditable()) {
        combo->setCompleter(nullptr);
        // Leaving the field with a text equal to an entry is no choice of that entry (Qt takes
        // it for one, and a choice refills what depends on it).
        QObject::disconnect(combo->lineEdit(), &QLineEdit::editingFinished, combo, nullptr);
    }
    new CComboKeys(combo);
}

void OnChoice(QComboBox* combo, std::function<void(int index)> chosen) {
    if (combo) new CChoiceKeeper(combo, std::move(chosen));
}

void TakeTypedChoice(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    if (!window || !focus || (focus != window && !window->isAncestorOf(focus))) return;
    if (CChoiceKeeper* keeper = KeeperOf(focus)) keeper->Take();
}

// ---- the list that follows the typing --------------------------------------------------------

CDropList::CDropList(QComboBox* combo) : QCompleter(combo->model(), combo), combo_(combo) {
    setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    setCaseSensitivity(Qt::CaseSensitive);
    setCompletionColumn(combo->modelColumn());
    combo->setCompleter(this);
    QAbstractItemView* list = popup();
    list_ = list;
    // Whatever moves the highlight but the arrows (the completion after each typed character
    // puts it on the first entry that begins with the text) puts it back on the rule.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (!navigating_ && !adjusting_) Highlight();
    });
    connect(combo->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        typed_ = text;
        if (IsOpen()) Highlight();
    });
    connect(combo, &QComboBox::textActivated, this, [this](const QString& text) { typed_ = text; });
}

CDropList::~CDropList() {
    // The list outlives this part of the object a little (the completer deletes it): nothing
    // of it may call back in here.
    if (list_) disconnect(list_->selectionModel(), nullptr, this, nullptr);
}

bool CDropList::IsOpen() const {
    return list_ && list_->isVisible();
}

void CDropList::Open() {
    if (!combo_->isVisible() || combo_->count() == 0) return;
    typed_ = combo_->currentText();
    setCompletionPrefix(QString());
    complete();
    Highlight();
}

bool CDropList::Arrowed() const {
    return combo_->lineEdit() && combo_->lineEdit()->text() != typed_;
}

void CDropList::Choose() {
    const QModelIndex at = list_->currentIndex();
    list_->hide();
    if (!at.isValid()) return;
    // As a click on the entry does: the combo takes it and reports the choice.
    emit activated(at.data(completionRole()).toString());
    emit activated(at);
}

void CDropList::PutBackTyped() {
    QLineEdit* edit = combo_->lineEdit();
    if (edit && edit->text() != typed_) edit->setText(typed_);
}

void CDropList::Highlight() {
    QAbstractItemView* list = list_;
    if (!list) return;
    QAbstractItemModel* model = list->model();
    const QString text = combo_->currentText();
    QModelIndex equal;
    for (int row = 0; model && row < model->rowCount() && !equal.isValid(); ++row) {
        const QModelIndex at = model->index(row, completionColumn());
        if (at.data(completionRole()).toString() == text) equal = at;
    }
    const QScopedValueRollback<bool> adjusting(adjusting_, true);
    QItemSelectionModel* sel = list->selectionModel();
    {
        // Quietly: a highlight set here is no choice, and the field keeps its text and
        // selection.
        const QSignalBlocker block(sel);
        if (equal.isValid())
            sel->setCurrentIndex(equal, QItemSelectionModel::ClearAndSelect);
        else
            sel->clear();
    }
    list->viewport()->update();
    if (equal.isValid()) list->scrollTo(equal);
}

bool CDropList::eventFilter(QObject* watched, QEvent* event) {
    if (!list_ || watched != list_) return QCompleter::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        typed_ = combo_->currentText();
        Highlight();
        break;
    case QEvent::Hide:
        // Closed without a choice (a click elsewhere, or on the way to one): the field shows
        // what was typed again; a choice then writes its entry.
        PutBackTyped();
        break;
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(event);
        if (IsPageSwitchKey(*k)) {
            list_->hide();
            Redeliver(combo_, *k);
            return true;
        }
        if (IsTabKey(*k)) {
            if (Arrowed())
                Choose();
            else
                list_->hide();
            Redeliver(QApplication::focusWidget() ? QApplication::focusWidget() : combo_, *k);
            return true;
        }
        const auto mods = k->modifiers() & ~Qt::KeypadModifier;
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (mods != Qt::NoModifier) break;
            if (Arrowed()) {
                Choose();
            } else {
                // The list closes on the typed text, which is taken as a choice when it names
                // an entry.
                list_->hide();
                TakeTypedChoice(combo_);
            }
            return true;
        case Qt::Key_Escape:
            list_->hide();
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            if (mods & (Qt::AltModifier | Qt::ControlModifier)) break;
            const QScopedValueRollback<bool> navigating(navigating_, true);
            // What the completer leaves to the list, the list does here, still as navigation.
            if (!QCompleter::eventFilter(watched, event) && IsOpen())
                static_cast<QObject*>(list_)->event(event);
            return true;
        }
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QCompleter::eventFilter(watched, event);
}

// ---- radio buttons and lists -----------------------------------------------------------------

void SelectWithArrows(QButtonGroup* group) {
    if (group) new CRadioArrows(group);
}

void FirstArrowSelects(QAbstractItemView* list) {
    if (list) new CFirstArrow(list);
}

} // namespace ll::app
