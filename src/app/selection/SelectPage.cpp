/*
 * Strips mnemonics from label texts to make the pages' accessible names.
 */
#include "app/selection/SelectPage.h"

#include <QRegularExpression>

namespace ll::app {

QString CSelectPage::PlainText(const QString& text) {
    // The pattern drops a whole "(&X)" suffix, then any ampersand left: "文字列(&F)" becomes "文字列",
    // "A&B" becomes "AB".
    static const QRegularExpression mnemonic(QStringLiteral("\\(&.\\)"));
    QString t = text;
    t.remove(mnemonic);
    t.remove(QLatin1Char('&'));
    return t;
}

} // namespace ll::app
