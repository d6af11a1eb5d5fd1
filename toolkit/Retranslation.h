#pragma once
// Every caption of a window in the language chosen: the window's title, its labels, buttons,
// check boxes, group titles, menus and actions. Code writes the Czech text; the first time a
// caption is seen, and again whenever code has written a new one, that text is kept as the
// caption's source, and the caption shows the source translated. Typed texts and results are
// never touched: edit fields are not captions, and a grid translates only the labels the program
// writes into it, as it draws them.
#include <QString>

class QObject;
class QWidget;

void RetranslateWindow(QWidget* window);

// A widget that writes its own captions anew when the language changes, so they are left alone.
void KeepOwnCaption(QWidget* widget);

// A caption whose Czech text means more than one thing is translated in the sense given, as its
// text is marked with QT_TRANSLATE_NOOP3 ("Zpět" of the menu Úpravy is "undo").
void SetCaptionSense(QObject* object, const char* sense);
