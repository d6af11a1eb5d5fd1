#include "toolkit/WindowFrame.h"

#include "toolkit/RememberedPlaces.h"
#include "toolkit/StringGrid.h"

#include <QCheckBox>
#include <QElapsedTimer>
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
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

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
    // A wide table under the fields widens the column, not the fields: the room goes past them.
    grid->setColumnStretch(6, 1);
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
    if (parts.notes)
        column->addWidget(parts.notes);
    column->addStretch(0);
    return column;
}

// The title over two columns: the inputs with the plot inputs at their foot on the left, the
// results with "Zpět" at their foot on the right. Columns rather than cells spanning rows: a
// layout measures a cell that spans rows short of what it then gives it, which pushed "Zpět" past
// the bottom of the content.
QWidget* Content(QWidget* window, const WindowParts& parts)
{
    auto* content = new QWidget(window);
    auto* top = new QVBoxLayout(content);
    top->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    top->setSpacing(kGroupSpacing);
    Emphasise(parts.title, kTitleGrowth);
    parts.title->setAlignment(Qt::AlignCenter);
    top->addWidget(parts.title);
    auto* inputs = new QVBoxLayout();
    inputs->setSpacing(kGroupSpacing);
    inputs->addLayout(InputColumn(parts), 1);
    inputs->addLayout(PlotColumn(parts));
    auto* results = new QVBoxLayout();
    results->setSpacing(kGroupSpacing);
    results->addLayout(ResultColumn(parts), 1);
    results->addWidget(parts.back, 0, Qt::AlignRight | Qt::AlignBottom);
    auto* columns = new QHBoxLayout();
    columns->setSpacing(2 * kGroupSpacing);
    columns->addLayout(inputs);
    columns->addLayout(results, 1);
    top->addLayout(columns, 1);
    return content;
}

// What the window manager adds around the window (title bar, borders): known once it has framed
// the window, and until then the room a title bar and borders commonly take.
QSize Decoration(const QWidget* window)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    if (!frame.isEmpty())
        return frame;
    const int decoration = 2 * window->fontMetrics().height();
    return {decoration / 2, decoration};
}

// A hidden grid keeps its place, yet a new size of it reaches no layout by itself: the content is
// laid out anew whenever a grid refits and as the window is first shown, or what follows the grid
// stays where its old size put it ("Zpět" partly past the end of the content).
void LayOutAnew(QScrollArea* area)
{
    if (QLayout* layout = area->widget()->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

// Fits the window once more as it is first shown, when a menu bar or anything else added after
// the frame is part of it, and again once the window manager has framed it, should its title bar
// and borders take more than the room left for them: all of the window, "Zpět" at its bottom
// included, is then on the screen.
class FitOnFirstShow : public QObject {
public:
    explicit FitOnFirstShow(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Show) {
            if (auto* area = window_->findChild<QScrollArea*>())
                LayOutAnew(area);
            FitToScreen(window_, Opening::AtTop);
            RememberedPlaces::RestoreGeometry(window_);
            window_->removeEventFilter(this);
            if (QWindow* handle = window_->windowHandle())
                handle->installEventFilter(this);
        } else if (watched == window_->windowHandle() && event->type() == QEvent::Expose) {
            watched->removeEventFilter(this);
            keepOnScreen();
            // The window manager may tell the frame's size only after the first picture, and a
            // title bar it then puts above the screen shows as the window moving: the moves are
            // checked until the frame is known, a user's later ones are left alone.
            if (framed())
                deleteLater();
            else
                window_->installEventFilter(this);
            QTimer::singleShot(5000, this, [this] { deleteLater(); });
        } else if (watched == window_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            keepOnScreen();
            if (framed())
                deleteLater();
        }
        return false;
    }

private:
    bool framed() const { return !(window_->frameGeometry().size() - window_->size()).isEmpty(); }

    void keepOnScreen()
    {
        QTimer::singleShot(0, window_, [window = window_] { KeepFrameOnScreen(window); });
    }

    QWidget* window_;
};

// When a step lays out more rows or wider texts than the window shows, the window grows to show
// them, as far as the screen's free area right of and below it allows, never moving. It never
// shrinks: a window the user made smaller stays so until a step makes its content larger.
class GrowWithContent : public QObject {
public:
    GrowWithContent(QWidget* window, QScrollArea* area) : QObject(window), window_(window), area_(area)
    {
        for (StringGrid* grid : area->widget()->findChildren<StringGrid*>())
            connect(grid, &StringGrid::refitted, this, &GrowWithContent::schedule);
        window->installEventFilter(this);
    }

private:
    // After the handler and the layout it set off are done.
    void schedule()
    {
        LayOutAnew(area_);
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, this, [this] { grow(); });
    }

    void grow()
    {
        pending_ = false;
        // What the content asks for before the window is first shown (and styled) is no measure.
        if (!window_->isVisible())
            return;
        const QSize wanted = area_->widget()->sizeHint();
        const bool grew = wanted.width() > seen_.width() || wanted.height() > seen_.height();
        seen_ = seen_.expandedTo(wanted);
        if (!grew || window_->isMaximized() || window_->isFullScreen())
            return;
        const QSize missing = (wanted - area_->viewport()->size()).expandedTo(QSize(0, 0));
        const QScreen* screen = window_->screen();
        if (missing.isNull() || !screen)
            return;
        // The room right of and below the window: it grows into that and never moves, so that
        // nothing the user points at slides away under the mouse.
        const QRect free = screen->availableGeometry();
        const QRect at = window_->frameGeometry();
        const QSize room = QSize(free.right() + 1 - at.x(), free.bottom() + 1 - at.y()) - Decoration(window_);
        const QSize size = (window_->size() + missing).boundedTo(room).expandedTo(window_->size());
        if (size == window_->size())
            return;
        // A new size may reach the window manager with a place of the window older than the
        // frame it put around it (under load), which then puts the title bar above the screen:
        // for a moment after growing, the window goes back to where it was.
        place_ = window_->pos();
        placeKept_.start();
        window_->resize(size);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Move && placeKept_.isValid()) {
            if (placeKept_.elapsed() > kKeepPlaceMs)
                placeKept_.invalidate();
            else if (window_->pos() != place_)
                window_->move(place_);
        }
        return false;
    }

private:
    static constexpr qint64 kKeepPlaceMs = 3000;

    QWidget* window_;
    QScrollArea* area_;
    QSize seen_{0, 0};  // the largest content seen after a step
    bool pending_ = false;
    QPoint place_;
    QElapsedTimer placeKept_;
};

// The Tab key walks every window as it reads: the fields line by line, the check boxes, each
// layout button row and its tables, the plot inputs and "Počítej", the results, "Zpět".
void SetReadingTabOrder(const WindowParts& parts)
{
    std::vector<QWidget*> order;
    for (const WindowParts::Field& field : parts.fields)
        order.push_back(field.second);
    order.insert(order.end(), parts.checkBoxes.begin(), parts.checkBoxes.end());
    for (const WindowParts::TableGroup& group : parts.tableGroups) {
        order.insert(order.end(), group.buttons.begin(), group.buttons.end());
        order.insert(order.end(), group.tables.begin(), group.tables.end());
    }
    for (const WindowParts::Field& field : parts.plotFields)
        order.push_back(field.second);
    order.push_back(parts.compute);
    for (const WindowParts::Result& result : parts.results)
        order.push_back(result.control);
    order.push_back(parts.back);
    for (size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace

void BuildSystemWindow(QWidget* window, const WindowParts& parts)
{
    SetReadingTabOrder(parts);
    auto* area = new QScrollArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(Content(window, parts));
    auto* top = new QVBoxLayout(window);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(area);
    FitToScreen(window, Opening::AtTop);
    window->installEventFilter(new FitOnFirstShow(window));
    new GrowWithContent(window, area);
}

void FitToScreen(QWidget* window, Opening opening, QSize wanted)
{
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Room for the window manager's title bar and borders, which the window may not know of yet.
    const QSize decoration = Decoration(window);
    if (wanted.isEmpty()) {
        wanted = window->sizeHint();
        if (auto* area = window->findChild<QScrollArea*>()) {
            const int scrollBar = area->verticalScrollBar()->sizeHint().width();
            wanted = area->widget()->sizeHint() + QSize(scrollBar, scrollBar);
            if (QLayout* top = window->layout(); top && top->menuBar())
                wanted.rheight() += top->menuBar()->sizeHint().height();
        }
    }
    const QSize size = wanted.expandedTo(window->minimumSize()).boundedTo(free.size() - decoration);
    window->resize(size);
    const int x = free.x() + std::max(0, (free.width() - size.width() - decoration.width()) / 2);
    const int y = opening == Opening::AtTop ? free.y()
                                            : free.y() + std::max(0, (free.height() - size.height() - decoration.height()) / 2);
    window->move(x, y);
}

void KeepFrameOnScreen(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!screen || window->isMaximized() || window->isFullScreen())
        return;
    const QRect free = screen->availableGeometry();
    const QSize decoration = Decoration(window);
    const QSize size = window->size().boundedTo(free.size() - decoration);
    if (size != window->size())
        window->resize(size);
    const QRect at = window->frameGeometry();
    const int x = std::clamp(at.x(), free.left(), std::max(free.left(), free.right() + 1 - at.width()));
    const int y = std::clamp(at.y(), free.top(), std::max(free.top(), free.bottom() + 1 - at.height()));
    if (x != at.x() || y != at.y())
        window->move(x, y);
}
