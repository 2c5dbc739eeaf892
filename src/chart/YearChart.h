#pragma once

#include "chart/YearChartModule.h"

#include <QChartView>

class QBarSet;
class QLineSeries;
class QValueAxis;

// The months of the year as a chart: a bar per month for its balance, green
// over and red under the target, and a line through the cumulative balance.
// Hours on the vertical axis, as on the printed page.
class CYearChart : public QChartView, public IYearChart {
    Q_OBJECT
  public:
    CYearChart(QWidget* pParent, const SYearChartTexts& texts);

    QWidget* Widget() override { return this; }
    void SetSummary(const YearSummary& summary) override;
    QList<qreal> OverBars() const override;
    QList<qreal> UnderBars() const override;
    QList<QPointF> CumulativeLine() const override;

  private:
    QBarSet* m_pOver = nullptr;
    QBarSet* m_pUnder = nullptr;
    QLineSeries* m_pCumulative = nullptr;
    QValueAxis* m_pHours = nullptr;
};
