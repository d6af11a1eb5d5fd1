#pragma once
// Small constructors for the controls of a window: each control gets its name as objectName,
// so the window's members and what a tester finds by name are the same thing.
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

QLineEdit* MakeEdit(QWidget* parent, const QString& name);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption);

// Sizes the window to its contents and puts it in the middle of the screen.
void CentreOnScreen(QWidget* window);
