#include "toolkit/WindowFrame.h"

#include "toolkit/StringGrid.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kGroupSpacing = 14;
constexpr int kSpacing = 6;
constexpr int kTitleGrowth = 6;    // points above the window's font
constexpr int kHeadingGrowth = 1;

void Emphasise(QLabel* label, int growth)
{
    QFont font = label->font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + growth);
    label->setFont(font);
}

// Results and tables have their place from the start, so nothing moves when a step shows them.
void KeepPlaceWhenHidden(QWidget* widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

QGridLayout* FieldPairs(const std::vector<WindowParts::Field>& fields)
{
    auto* grid = new QGridLayout();
    grid->setHorizontalSpacing(kSpacing);
    grid->setVerticalSpacing(kSpacing);
    // A gap between the two columns of fields, so each label reads with its own field.
    grid->setColumnMinimumWidth(2, kGroupSpacing);
    for (size_t i = 0; i < fields.size(); ++i) {
        const int row = int(i / 2), column = int(i % 2) * 3;
        grid->addWidget(fields[i].first, row, column);
        grid->addWidget(fields[i].second, row, column + 1);
        fields[i].first->setBuddy(fields[i].second);
        fields[i].second->setMinimumWidth(fields[i].second->fontMetrics().averageCharWidth() * 12);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(4, 1);
    return grid;
}

QHBoxLayout* ButtonRow(const std::vector<QPushButton*>& buttons)
{
    auto* row = new QHBoxLayout();
    row->setSpacing(kSpacing);
    for (QPushButton* button : buttons)
        row->addWidget(button);
    row->addStretch(1);
    return row;
}

QVBoxLayout* InputColumn(const WindowParts& parts)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(kSpacing);
    Emphasise(parts.parametersHeading, kHeadingGrowth);
    column->addWidget(parts.parametersHeading);
    column->addLayout(FieldPairs(parts.fields));
    for (QCheckBox* box : parts.checkBoxes)
        column->addWidget(box);
    for (const WindowParts::TableGroup& group : parts.tableGroups) {
        column->addSpacing(kSpacing);
        column->addLayout(ButtonRow(group.buttons));
        // One cell for the tables of a group: they share their place.
        auto* place = new QGridLayout();
        for (StringGrid* table : group.tables) {
            KeepPlaceWhenHidden(table);
            place->addWidget(table, 0, 0, Qt::AlignTop);
        }
        column->addLayout(place, 1);
    }
    column->addStretch(0);
    return column;
}

QVBoxLayout* PlotColumn(const WindowParts& parts)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(kSpacing);
    Emphasise(parts.plotHeading, kHeadingGrowth);
    column->addWidget(parts.plotHeading);
    column->addLayout(FieldPairs(parts.plotFields));
    column->addLayout(ButtonRow({parts.compute}));
    return column;
}

// Each result under its caption; grids take the extra height by their number of rows, up to
// their last row; the rest of the height stays below the results.
QVBoxLayout* ResultColumn(const WindowParts& parts)
{
    auto* column = new QVBoxLayout();
    column->setSpacing(kSpacing);
    for (const WindowParts::Result& result : parts.results) {
        Emphasise(result.caption, 0);
        KeepPlaceWhenHidden(result.caption);
        KeepPlaceWhenHidden(result.control);
        if (auto* field = qobject_cast<QLineEdit*>(result.control)) {
            field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 20);
            field->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
            KeepPlaceWhenHidden(field);
            auto* row = new QHBoxLayout();
            row->setSpacing(kSpacing);
            row->addWidget(result.caption);
            row->addWidget(field);
            row->addStretch(1);
            column->addLayout(row);
            continue;
        }
        column->addWidget(result.caption);
        column->addWidget(result.control, 1);
    }
    column->addStretch(0);
    return column;
}

QWidget* Content(QWidget* window, const WindowParts& parts)
{
    auto* content = new QWidget(window);
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    grid->setHorizontalSpacing(2 * kGroupSpacing);
    grid->setVerticalSpacing(kGroupSpacing);
    Emphasise(parts.title, kTitleGrowth);
    parts.title->setAlignment(Qt::AlignCenter);
    grid->addWidget(parts.title, 0, 0, 1, 2);
    grid->addLayout(InputColumn(parts), 1, 0);
    grid->addLayout(ResultColumn(parts), 1, 1, 2, 1);
    grid->addLayout(PlotColumn(parts), 2, 0, Qt::AlignBottom);
    grid->addWidget(parts.back, 3, 1, Qt::AlignRight | Qt::AlignBottom);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    return content;
}

// Fits the window once more as it is first shown, when a menu bar or anything else added after
// the frame is part of it.
class FitOnFirstShow : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            FitToScreen(static_cast<QWidget*>(watched));
            deleteLater();
            watched->removeEventFilter(this);
        }
        return false;
    }
};

}  // namespace

void BuildSystemWindow(QWidget* window, const WindowParts& parts)
{
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(Content(window, parts));
    auto* top = new QVBoxLayout(window);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(area);
    FitToScreen(window);
    window->installEventFilter(new FitOnFirstShow(window));
}

void FitToScreen(QWidget* window)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Room for the window manager's title bar and borders, which the window does not know of yet.
    const int decoration = 2 * window->fontMetrics().height();
    QSize wanted = window->sizeHint();
    if (auto* area = window->findChild<QScrollArea*>()) {
        const int scrollBar = area->verticalScrollBar()->sizeHint().width();
        wanted = area->widget()->sizeHint() + QSize(scrollBar, scrollBar);
        if (QLayout* top = window->layout(); top && top->menuBar())
            wanted.rheight() += top->menuBar()->sizeHint().height();
    }
    const QSize size = wanted.boundedTo(free.size() - QSize(decoration / 2, decoration));
    window->resize(size);
    window->move(free.x() + (free.width() - size.width()) / 2,
                 free.y() + std::max(0, (free.height() - size.height() - decoration) / 2));
}
