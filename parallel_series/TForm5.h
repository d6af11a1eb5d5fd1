#pragma once
// The parallel-series window: k subsystems in series, each of n elements in parallel, the
// subsystems in a kinds and the elements of each kind in element kinds of their own.
//
// The user lays out the table of subsystem kinds, then the intensity table, and computes.
// "Počítej" checks its inputs and runs the published steps in their order; each step reads
// the fields and cells it needs when it runs.
#include "parallel_series/Unit5Data.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class StringGrid;
class ParallelSeriesSystem;

class TForm5 : public QWidget {
    Q_OBJECT
public:
    explicit TForm5(QWidget* parent = nullptr);

    // Handlers; each runs guarded, so a direct call behaves like a click.
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // The steps of "Počítej", in the order it runs them.
    void SpocitejQ();
    void SpocitejP();
    void VytvorIntenzity();
    void LimitniSpolehlivostniFunkce(double t);
    void StredniDobaPrvku();
    void StredniDobaSystemu();
    void SpolehlivostniFunkce(double t);
    void Riziko();
    void Kresli();
    void SpolFce(double t);

    // The system the module arrays describe, with the counts read from the fields now.
    ParallelSeriesSystem CurrentSystem() const;

    Unit5Data Unit5;

    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLineEdit* PocetPodsystemu;
    QLineEdit* PocetPrvkuVPodsystemu;
    QLineEdit* u;
    QLineEdit* cas;
    QLineEdit* KritStav;
    QLineEdit* PovoleneRiziko;
    QLineEdit* DobaProvozu;
    QLineEdit* PocetDruhuPodsystemu;
    QCheckBox* MalaSerie;
    QCheckBox* VelkaSerie;
    QCheckBox* VolbaIntenzit;
    QPushButton* Button2;
    StringGrid* tabulkaRady;
    QPushButton* Button3;
    QPushButton* Button4;
    StringGrid* TabIntenzity;
    StringGrid* Tab2Intenzity;
    QLineEdit* CasKresli;
    QLineEdit* StavKresli;
    QPushButton* Button5;
    QPushButton* Button1;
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

private:
    void createControls();
    QLayout* inputLayout();
    QLayout* resultLayout();

    void layOutSubsystemKinds();
    void layOutIntensityTable();
    void clearIntensities();
    void compute();

    void requireLimitCase();
    void requirePlotInputs();
    void requireIntensityNumbers(long long rows);
    void requireIntensitiesPositive(long long rows);
    void requireComputableSizes(long long rows);
    void forEachIntensityCell(long long rows, const std::function<void(StringGrid*, int column, int row)>& visit);

    int kinds() const;         // a
    int states() const;        // U
    int subsystems() const;    // k
    int elements() const;      // n
    int elementKinds(int kind) const;  // m_i
    long long elementRows() const;     // N = m_1 + ... + m_a
    int elementCountOfRow(int row) const;
    double plotRange() const;
    void plotCurve(int series, long double step, const std::function<double(double x)>& value);
    void writeRowLabels(StringGrid* grid, const QString& kindLabel);
};
