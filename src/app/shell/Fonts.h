// Fonts of the program's windows and printouts. The dialogs and graphs name the faces of the
// platform the program was first written for; these map them to installed fonts that hold the
// Japanese characters (with metric-compatible Latin faces where they are installed).
#pragma once

#include <QFont>
#include <QString>

namespace ll::app {

// The dialog font ("MS UI Gothic"): proportional, Japanese. pixelHeight 0 keeps the
// application font's size.
QFont UiFont(int pixelHeight = 0);

// The fixed-pitch Japanese font ("ＭＳ ゴシック"): a half-width character takes exactly half
// the width of a full-width one, so columns of the text files line up.
QFont FixedFont(int pointSize);

// A font by the face name a drawing asks for: "MS UI Gothic", "ＭＳ ゴシック", "Arial",
// "Times New Roman", "Courier" (and "Courier New"); any other name gives the dialog font.
// pixelHeight 0 keeps the application font's size.
QFont FaceFont(const QString& designFace, int pixelHeight = 0);

} // namespace ll::app
