#pragma once
#include "parallel/ParallelEngine.h"

#include "engine/SystemDescription.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ModelNotesView;
class StringGrid;

// The parallel-system window: n elements of K kinds in parallel, each with the states 0 ... z.
// The window holds the controls and their layout; what the buttons and steps compute (the
// reliability function, its limit for large systems, the mean sojourn times of the elements and
// of the system, the risk with its critical time, and the three curves of the chart window) is
// the parallel engine's, run over the window's widgets (TForm3Handlers.cpp).
class TForm3 : public QWidget, public SavedModuleState {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Handlers; each runs guarded, so calling one is the same as clicking its button.
    // "Zpět": hides the window; everything in it stays.
    void Button1Click();
    // Checks the basic inputs, then lays out the chosen intensity table.
    void Button2Click();
    // "Počítej": clears the curves, checks everything and runs the chain.
    void Button3Click();
    // "Vymaž intenzity": empties the data cells of both intensity tables.
    void Button4Click();

    // The steps of the chain; each reads its inputs afresh from the fields and the tables, and
    // runs as its caller guards it.
    void SpopocitejQ();
    void VytvorIntenzity();
    void SpolehlivostniFunkce(double t);
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void Riziko();
    void Kresli();

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLineEdit* PocetPrvku;
    QLineEdit* PocetDruhu;
    QLineEdit* u;
    QLineEdit* cas;
    QLineEdit* KritStav;
    QLineEdit* PovoleneRiziko;
    QLineEdit* DobaProvozu;
    QCheckBox* VolbaIntenzit;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    StringGrid* tabulka;
    StringGrid* Tab2;
    QLineEdit* CasKresli;
    QLineEdit* StavKresli;
    QLabel* Label4;
    StringGrid* Rn;
    QLabel* Label5;
    StringGrid* LimRn;
    QLabel* Label15;
    StringGrid* MTab;
    QLabel* Label17;
    StringGrid* MSTab;
    QLabel* Label19;
    StringGrid* FunkceRizika;
    QLabel* Label18;
    QLineEdit* KritCas;
    ModelNotesView* Notes = nullptr;

    // The parallel module, kept by the window for as long as it lives.
    const ParallelState& State() const { return state_; }
    bool intensitiesReady() const override { return state_.IntensitiesReady; }
    void setIntensitiesReady(bool ready) override { state_.IntensitiesReady = ready; }

private:
    void createControls();
    void arrange();
    void connectButtons();

    // Runs one engine operation over this window's widgets.
    // One engine step over this window's widgets (RunEngineStep).
    template <class... Params>
    void run(void (ParallelEngine::*step)(Params...), Params... args);

    ParallelState state_;
};

// The one parallel window, created at start-up and kept until the program ends.
extern TForm3* Form3;
