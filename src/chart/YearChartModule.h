#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;
struct YearSummary;

// The year overview's chart lives in a module of its own, loaded when the
// first year overview opens: Qt Charts brings Qt's OpenGL libraries, which the
// program need not load at every start. Program and module meet only here.

// The chart as the window sees it. The widget belongs to its parent.
class IYearChart {
  public:
    virtual QWidget* Widget() = 0;
    virtual void SetSummary(const YearSummary& summary) = 0;
    // What is drawn, for a reader that checks it: the bars' heights in hours
    // (over and under the target) and the cumulative line's points.
    virtual QList<qreal> OverBars() const = 0;
    virtual QList<qreal> UnderBars() const = 0;
    virtual QList<QPointF> CumulativeLine() const = 0;

  protected:
    ~IYearChart() = default;
};

// The texts the program's core words for the chart.
struct SYearChartTexts {
    QStringList months;      // "Jan" to "Dez"
    QString strCumulative;   // the table's heading of the running balance
};

namespace YearChartColours {
inline const QColor kOver(40, 150, 40);
inline const QColor kUnder(210, 30, 30);
inline const QColor kCumulative(29, 95, 191);
} // namespace YearChartColours

// The module's one entry, looked up by this name.
inline constexpr char kCreateYearChartSymbol[] = "HoraluxCreateYearChart";
using PfnCreateYearChart = IYearChart* (*)(QWidget* pParent, const SYearChartTexts& texts);
