#pragma once
// The frame every system window shares, so the four read alike: the title over the whole window;
// on the left the parameters under their heading, two labelled fields a line, the check boxes and
// the layout buttons over their tables; at the bottom left the plot inputs and "Počítej"; on the
// right the results from top to bottom; "Zpět" at the bottom right.
//
// The content sits in a scroll area, so a window opens at a size its screen holds, can be made
// smaller than its content, and gives any extra room to the result side and the tables.
#include <QSize>
#include <QString>

#include <utility>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class StringGrid;

struct WindowParts {
    using Field = std::pair<QLabel*, QLineEdit*>;
    // Buttons in one row over tables that share one place: at most one of them is shown.
    struct TableGroup {
        std::vector<QPushButton*> buttons;
        std::vector<StringGrid*> tables;
    };
    // A result under its caption; a field (the critical time) stands beside its caption instead.
    struct Result {
        QLabel* caption;
        QWidget* control;
    };

    QLabel* title = nullptr;
    QLabel* parametersHeading = nullptr;
    std::vector<Field> fields;  // in reading order, two a line
    std::vector<QCheckBox*> checkBoxes;
    std::vector<TableGroup> tableGroups;
    QLabel* plotHeading = nullptr;
    std::vector<Field> plotFields;
    QPushButton* compute = nullptr;
    std::vector<Result> results;
    QWidget* notes = nullptr;  // the notes on the model, under the results
    QPushButton* back = nullptr;
};

// Lays the parts out in the window (whose top layout takes a menu bar by setMenuBar), styles the
// title and headings, orders the Tab key's walk as the window reads, and opens the window at the
// top of the screen at a size that fits it; later it grows with its content as far as the screen
// allows, never moving.
void BuildSystemWindow(QWidget* window, const WindowParts& parts);

// Where a window opens: in the middle of its screen, or centred across at the top, where a window
// that grows with its content has all of the screen's height below it to grow into.
enum class Opening { Centred, AtTop };
// Every window opens so: at `wanted`, or else at what it asks for (all of its scroll area's
// content and its menu bar), never smaller than its minimum, within its screen's free area with
// room for the window manager's frame, and placed as `opening` says.
void FitToScreen(QWidget* window, Opening opening, QSize wanted = {});
// Once shown and framed by the window manager: the window, frame included, within the screen's
// free area, made smaller and moved only as far as that needs.
void KeepFrameOnScreen(QWidget* window);
