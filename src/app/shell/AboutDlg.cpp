/*
 * Shows the version dialog: an icon, the program name and version text, and an OK button that
 * accepts, all in one row.
 */
#include "app/shell/AboutDlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ll::app {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CAboutDlg"));
    setWindowTitle(QStringLiteral("LinksLedgerのバージョン情報"));

    auto* icon = new QLabel(this);
    // The icon is drawn from the resource at 48 by 48 pixels.
    icon->setPixmap(QIcon(QStringLiteral(":/resources/icons/linksledger.svg")).pixmap(48, 48));
    auto* name = new QLabel(QStringLiteral("LinksLedger  ゴルフスコア管理プログラム"), this);
    name->setObjectName(QStringLiteral("name"));
    auto* version = new QLabel(QStringLiteral("Version 1.37 (2013/01/03)"), this);
    version->setObjectName(QStringLiteral("version"));

    auto* texts = new QVBoxLayout;
    texts->addWidget(name);
    texts->addWidget(version);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    // As the default button, OK also takes Enter.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    // The icon and button sit at the top; the text column takes the spare width through its
    // stretch of 1.
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addLayout(texts, 1);
    row->addWidget(ok, 0, Qt::AlignTop);
    setLayout(row);
}

} // namespace ll::app
