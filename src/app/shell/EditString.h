// The single-string entry dialog ("文字入力"): a caption, a prompt and one text field filled
// with the caller's value. Names typed here are stored as CP932, so a character CP932 cannot
// hold is refused where it is typed, and OK never hands one back: the dialog says so and stays
// open with the text as typed.
#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;

namespace ll::app {

class CEditString : public QDialog {
    Q_OBJECT
  public:
    // An empty caption keeps "文字入力".
    CEditString(QWidget* parent, const QString& caption, const QString& prompt,
                const QString& value);

    QString Text() const;
    QLineEdit* Field() const { return field_; }

  public slots:
    void accept() override;

    // Opens the dialog modally: the typed text on OK, nothing on Cancel.
    static std::optional<QString> Ask(QWidget* parent, const QString& caption,
                                      const QString& prompt, const QString& value);

  private:
    QLabel* prompt_;
    QLineEdit* field_;
};

} // namespace ll::app
