/*
 * Runs the course page: four editable lists for course, green, half and tee. The course list holds
 * each course's name plus the all-courses entry. Whenever its text changes, the other three lists
 * are refilled from the matching course, or from the default names. Load shows the course and
 * refills before showing green, half and tee, so those texts land on the refilled lists. Store
 * reads all four back, with nothing for an "all" entry.
 */
#include "app/selection/SelectCourse.h"

#include "app/selection/SelectCombo.h"
#include "app/shell/QtText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace ll::app {

using namespace selectcombo;

CSelectCourse::CSelectCourse(const CourseList& courses, QWidget* parent)
    : CSelectPage(parent), courses_(courses) {
    setObjectName(QStringLiteral("CSelectCourse"));
    course_ = Make(this, "course", QStringLiteral("ｺｰｽ"));
    green_ = Make(this, "green", QStringLiteral("ｸﾞﾘｰﾝ"));
    half_ = Make(this, "half", QStringLiteral("ﾊｰﾌ"));
    tee_ = Make(this, "tee", QStringLiteral("ﾃｨｰｸﾞﾗｳﾝﾄﾞ"));

    QStringList names;
    for (const CCourse& c : courses_)
        names << FromSjis(c.name);
    // The all entry goes last, after every course name.
    names << Text(kAllCourses);
    Fill(course_, names);
    // Every field starts on its all entry until Load shows a kept condition.
    Show(course_, std::nullopt, kAllCourses);
    for (auto [combo, any] :
         {std::pair{green_, kAllGreens}, std::pair{half_, kAllHalves}, std::pair{tee_, kAllTees}})
        Show(combo, std::nullopt, any);
    // The signal is connected only after this, so the first lists are built by this direct call.
    FillCourseLists();
    connect(course_, &QComboBox::currentTextChanged, this, &CSelectCourse::FillCourseLists);

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("ｺｰｽ(&U)"), course_);
    form->addRow(QStringLiteral("ｸﾞﾘｰﾝ(&G)"), green_);
    form->addRow(QStringLiteral("ﾊｰﾌ(&H)"), half_);
    form->addRow(QStringLiteral("ﾃｨｰｸﾞﾗｳﾝﾄﾞ(&T)"), tee_);
}

QWidget* CSelectCourse::FirstField() const {
    return course_;
}

void CSelectCourse::FillCourseLists() {
    QStringList greens, halves, tees;
    std::optional<std::string> name = Read(course_, kAllCourses);
    // "All", or a course that FindCourse does not find, falls back to the default lists. Example:
    // typing a name that is not among the courses gives at = -1 and the default greens.
    const int at = name ? FindCourse(courses_, *name) : -1;
    if (at >= 0) {
        const CCourse& c = courses_[static_cast<std::size_t>(at)];
        for (const auto& g : c.greens)
            greens << FromSjis(g.name);
        for (const auto& h : c.halves)
            halves << FromSjis(h.name);
        for (const auto& t : c.tees)
            tees << FromSjis(t.name);
    } else {
        for (auto s : kDefaultGreens)
            greens << Text(s);
        for (auto s : kDefaultHalves)
            halves << Text(s);
        for (auto s : kDefaultTees)
            tees << Text(s);
    }
    // Each list gets its own all entry last, and Fill keeps the green, half or tee text typed
    // before.
    Fill(green_, greens << Text(kAllGreens));
    Fill(half_, halves << Text(kAllHalves));
    Fill(tee_, tees << Text(kAllTees));
}

void CSelectCourse::Load(const CSelectCondition& c) {
    Show(course_, c.course, kAllCourses);
    // Refilling here makes the three lists follow the course just shown before their kept texts
    // are set on them.
    FillCourseLists();
    Show(green_, c.green, kAllGreens);
    Show(half_, c.half, kAllHalves);
    Show(tee_, c.tee, kAllTees);
}

void CSelectCourse::Store(CSelectCondition& c) const {
    c.course = Read(course_, kAllCourses);
    c.green = Read(green_, kAllGreens);
    c.half = Read(half_, kAllHalves);
    c.tee = Read(tee_, kAllTees);
}

} // namespace ll::app
