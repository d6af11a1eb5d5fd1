#pragma once
#include <QString>

// The window's own message: a modal box without an icon, one OK button, the program's name as
// caption. Returns when the user closes it.
void ShowMessage(const QString& text);

// The error box of a handler that ended by a failure: the same box with the critical icon and
// the error's text, with a full stop appended when it does not end in one.
void ShowErrorBox(const QString& text);

// The caption of both boxes.
QString ApplicationTitle();

namespace DialogTexts {
// The button that leaves a question or a long computation without going on.
inline const QString Cancel = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zrušit"));
}  // namespace DialogTexts
