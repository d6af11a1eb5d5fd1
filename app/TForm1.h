#pragma once
#include <QWidget>

class QLabel;
class QPushButton;
class StructureDiagram;

// The main window: a menu of the four structures, each button with its diagram, and "Konec".
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    QLabel* StaticText1;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    StructureDiagram* Seriovy;
    StructureDiagram* Image2;
    StructureDiagram* Image4;
    StructureDiagram* Image3;

protected:
    // Closing the main window ends the program, whatever else is open.
    void closeEvent(QCloseEvent* event) override;
};

// The one main window, created at start-up and kept until the program ends.
extern TForm1* Form1;
