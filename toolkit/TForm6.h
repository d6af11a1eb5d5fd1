#pragma once
#include <QList>
#include <QPointF>
#include <QWidget>

#include <array>

class DrawnCurve;
class QChartView;
class QLabel;
class QLineSeries;

// The chart window: the reliability curve, the limit reliability curve and the risk curve of
// the last computation of any system window.
class TForm6 : public QWidget {
    Q_OBJECT
public:
    explicit TForm6(QWidget* parent = nullptr);
    ~TForm6() override;

    // The three operations the system windows draw with. Series are numbered 1 ... 3.
    void ClearCurves();
    void AddPoint(int series, double x, double y);
    void ShowChart();

    // A line under each heading names the system and the state its chart plots (the critical
    // state for the risk curve), so a kept chart tells what it shows. Clearing the curves
    // clears it.
    void SetSubject(const QString& system, const QString& plottedState, const QString& criticalState);
    QLabel* Subject(int series) const { return curves_[series - 1].subject; }
    // The system the subject lines name, as its window's Czech caption; empty once cleared.
    QString SubjectSystem() const { return subject_[0]; }

    // Hands each series the points added (or the clearing done) since the last hand-over, in one
    // replacement, and fits its axes to them once, setting only what changes. The guarded
    // handler calls it when a handler ends.
    void FlushPoints();

    // A series holds every point of its curve; the chart draws it through another series, on
    // the axes shown, that holds only what shows of it (toolkit/DrawnCurve.h).
    QLineSeries* Series(int series) const { return curves_[series - 1].series; }
    QLineSeries* Drawn(int series) const;

    QChartView* Chart1;
    QChartView* Chart2;
    QChartView* Chart3;

private:
    struct Curve {
        QChartView* view = nullptr;
        QLabel* subject = nullptr;
        QLineSeries* series = nullptr;
        DrawnCurve* drawing = nullptr;
        QList<QPointF> pending;
        bool changed = false;
        struct {
            double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;
        } bounds;  // of the points, as the axes were last fitted to them
    };

    QChartView* makeChart(int number, const QString& leftTitle);
    void showSubject();
    void changeEvent(QEvent* event) override;
    void rescale(Curve& curve);
    void fitAxes(const Curve& curve, bool keepZoom);

    // The system, the plotted state and the critical state of the subject lines, as given.
    std::array<QString, 3> subject_;
    std::array<Curve, 3> curves_;
};

// The one chart window, created at start-up and kept until the program ends.
extern TForm6* Form6;
