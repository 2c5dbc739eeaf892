#pragma once

#include <QChartView>

struct YearSummary;
class QBarSet;
class QLineSeries;
class QBarCategoryAxis;
class QValueAxis;

// The months of the year as a chart: a bar per month for its balance, green
// over and red under the target, and a line through the cumulative balance.
// Hours on the vertical axis, as on the printed page.
class CYearChart : public QChartView {
    Q_OBJECT
  public:
    static const QColor kOverColour;
    static const QColor kUnderColour;
    static const QColor kCumulativeColour;

    explicit CYearChart(QWidget* pParent = nullptr);

    void SetSummary(const YearSummary& summary);

    // What is drawn, for a reader that checks it: the bars' heights in
    // hours (over and under) and the line's points.
    const QBarSet* OverBars() const { return m_pOver; }
    const QBarSet* UnderBars() const { return m_pUnder; }
    const QLineSeries* CumulativeLine() const { return m_pCumulative; }

  private:
    QBarSet* m_pOver = nullptr;
    QBarSet* m_pUnder = nullptr;
    QLineSeries* m_pCumulative = nullptr;
    QValueAxis* m_pHours = nullptr;
};
