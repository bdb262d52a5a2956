/*
 * Runs the companion page: a group list, a name list and the other-groups box. The group list
 * carries each member's group plus the all-groups entry. Changing it refills the name list with
 * that group's names, or every group's names for "all". Load shows the group and refills the names
 * before showing the kept name. Store reads both back, nothing for an "all" entry, along with the
 * box's state.
 */
#include "app/selection/SelectMember.h"

#include "app/selection/SelectCombo.h"
#include "app/shell/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>

namespace ll::app {

using namespace selectcombo;

CSelectMember::CSelectMember(const MemberList& members, QWidget* parent)
    : CSelectPage(parent), members_(members) {
    setObjectName(QStringLiteral("CSelectMember"));
    group_ = Make(this, "group", QStringLiteral("ｸﾞﾙｰﾌﾟ"));
    name_ = Make(this, "name", QStringLiteral("名前"));
    others_ = new QCheckBox(QStringLiteral("他の組でﾌﾟﾚｲした人も探す(&W)"), this);
    others_->setObjectName(QStringLiteral("otherGroups"));
    others_->setAccessibleName(PlainText(others_->text()));

    QStringList groups;
    // One entry per member, so a group shared by several members is listed that many times.
    for (const CMember& m : members_)
        groups << FromSjis(m.group);
    Fill(group_, groups << Text(kAllGroups));
    Show(group_, std::nullopt, kAllGroups);
    Show(name_, std::nullopt, kAllMembers);
    FillNames();
    connect(group_, &QComboBox::currentTextChanged, this, &CSelectMember::FillNames);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("ｸﾞﾙｰﾌﾟ(&G)"), group_);
    form->addRow(QStringLiteral("名前(&E)"), name_);
    form->addRow(others_);
}

QWidget* CSelectMember::FirstField() const {
    return group_;
}

void CSelectMember::FillNames() {
    QStringList names;
    std::optional<std::string> group = Read(group_, kAllGroups);
    for (const CMember& m : members_) {
        // Groups are compared as the stored CP932 bytes, exactly.
        if (group && m.group != *group) continue;
        for (const std::string& n : m.names) {
            const QString text = FromSjis(n);
            // A name found under several members is listed once, at its first place.
            if (!names.contains(text)) names << text;
        }
    }
    Fill(name_, names << Text(kAllMembers));
}

void CSelectMember::Load(const CSelectCondition& c) {
    Show(group_, c.group, kAllGroups);
    FillNames();
    Show(name_, c.name, kAllMembers);
    others_->setChecked(c.otherGroups);
}

void CSelectMember::Store(CSelectCondition& c) const {
    c.group = Read(group_, kAllGroups);
    c.name = Read(name_, kAllMembers);
    c.otherGroups = others_->isChecked();
}

} // namespace ll::app
