// The "OK" / "ｷｬﾝｾﾙ" row of the program's dialogs: OK is the default button, the buttons are
// named "ok" and "cancel" for tests and accessibility, and they accept and reject the dialog.
#pragma once

class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace ll::app {

struct COkCancel {
    QDialogButtonBox* box;
    QPushButton* ok;
    QPushButton* cancel;
};

COkCancel MakeOkCancel(QDialog* dialog);

} // namespace ll::app
