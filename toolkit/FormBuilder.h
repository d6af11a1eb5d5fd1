#pragma once
// Small constructors for the controls of a window: each control gets its name as objectName,
// so the window's members and what a tester finds by name are the same thing.
#include <QString>
#include <QStyledItemDelegate>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// An edit field holds a text of any length, as a saved file and the command line do: a line edit
// would cut it at 32,767 characters.
QLineEdit* MakeEdit(QWidget* parent, const QString& name);
void HoldAnyLength(QLineEdit* edit);

// The same for a cell being edited in a grid.
class AnyLengthDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption);
