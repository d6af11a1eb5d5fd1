/*
 * Makes named controls owned by their parent widget, and lifts the length limit from line edits,
 * both those made here and those a grid opens for a cell.
 */
#include "toolkit/FormBuilder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <limits>

QLineEdit* MakeEdit(QWidget* parent, const QString& name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    HoldAnyLength(edit);
    return edit;
}

void HoldAnyLength(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

QWidget* AnyLengthDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The base class picks the editor by the cell's data; one that is not a line edit, or none at
    // all, is passed on unchanged.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        HoldAnyLength(line);
    return editor;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // In a dialog a push button is an auto-default one unless told otherwise, and Enter in a field
    // could press it.
    button->setAutoDefault(false);
    return button;
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& name, const QString& caption)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}
