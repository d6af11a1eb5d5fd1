#pragma once
#include <QWidget>

#include <vector>

class ParallelStructure;
class QCheckBox;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class StringGrid;

// The parallel-system window: n elements of K kinds in parallel, each with the states 0 ... z.
// It lays out the intensity table, checks the inputs and runs the computation chain: the
// reliability function, its limit for large systems, the mean sojourn times of the elements and
// of the system, the risk with its critical time, and the three curves of the chart window.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // The time axis of every curve of this window moves in whole time units.
    static constexpr long double PlotStep = 1.0L;

    // "Zpět": hides the window; everything in it stays.
    void Button1Click();
    // Checks the basic inputs, then lays out the chosen intensity table.
    void Button2Click();
    // "Počítej": clears the curves, checks everything and runs the chain.
    void Button3Click();
    // "Vymaž intenzity": empties the data cells of both intensity tables.
    void Button4Click();

    // The steps of the chain; each reads its inputs afresh from the fields and the tables.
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

    // The module data of the window, indexed from 1 (kinds, states); index 0 is never used, and
    // Intensities keeps the column of state 0 at 0.
    bool IntensitiesReady = false;
    std::vector<double> KindFractions;                    // q_k = c_k / n
    long long KindCountSum = 0;                           // c_1 + ... + c_K as whole numbers
    std::vector<std::vector<double>> Intensities;         // lambda_k(u)
    std::vector<double> StateReliability;                 // R(t, u) at the last time, 4 decimals
    int DominantKind = 0;                                 // the last kind with the smallest lambda_k(1)
    double DominantFraction = 0;                          // summed q_k of the kinds sharing it
    std::vector<std::vector<double>> ElementSojournTimes;  // M_k(u)
    std::vector<double> SystemSojournTimes;               // M(u)

private:
    void createControls();
    QLayout* inputGroup();
    QLayout* plotGroup();
    QLayout* resultGroup();
    void arrangeGroups();
    void connectButtons();

    void checkLayoutInputs();
    void layOutKindsTable(int kinds);
    void layOutStatesTable(int kinds);

    void checkPlotInputs();
    void checkTableCells();
    void checkKindCounts();
    void checkPositiveIntensities();
    void checkNonNegativeFields();
    void runChain();

    bool kindsForm() const;
    StringGrid* activeTable() const;
    int activeDataColumns(int states) const;
    ParallelStructure reliabilityStructure(int kinds, int states) const;
    void writeReliabilityFormulas(int kinds, int states);
    void chooseDominantKind(int kinds, int states);
    void plotCurves(const ParallelStructure& system, int plotState, int criticalState, bool riskPlotted);
};
