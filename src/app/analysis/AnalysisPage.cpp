/*
 * Base constructor of the analysis pages: it keeps the shared input, item and kind, and takes the
 * page's accessible name from its item's name.
 */
#include "app/analysis/AnalysisPage.h"

#include "app/shell/Fonts.h"
#include "app/shell/QtText.h"
#include "core/analysis/AnalysisItems.h"

namespace ll::app {

CAnalysisPage::CAnalysisPage(int item, EPageKind kind, CAnalysisInput& input, QWidget* parent)
    : QWidget(parent), input_(input), item_(item), kind_(kind) {
    setAccessibleName(FromSjis(AnalysisItemName(item)));
}

QFont AnalysisUiFont() {
    return UiFont(12);
}

} // namespace ll::app
