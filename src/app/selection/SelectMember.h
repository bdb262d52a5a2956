// The companion page of the selection dialog: group and name, each a list with its "all"
// entry, or typed text, and whether the other groups' players count.
#pragma once

#include "app/selection/SelectPage.h"
#include "core/records/Member.h"

class QCheckBox;
class QComboBox;

namespace ll::app {

class CSelectMember : public CSelectPage {
    Q_OBJECT
  public:
    CSelectMember(const MemberList& members, QWidget* parent = nullptr);

    void Load(const CSelectCondition& condition) override;
    void Store(CSelectCondition& condition) const override;
    QWidget* FirstField() const override;

  private:
    // The names of the group shown (of every group for "all"), the typed name kept.
    void FillNames();

    const MemberList& members_;
    QComboBox* group_;
    QComboBox* name_;
    QCheckBox* others_;
};

} // namespace ll::app
