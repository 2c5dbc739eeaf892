/*
 * Draws a year as stacked bars of each month's balance with a line of the cumulative balance over
 * them, all in hours. The constructor builds the series and axes once and hands them to the chart,
 * keeping pointers to the parts that change. SetSummary then swaps the values in those parts and
 * fits the hours axis to them. The remaining methods read the shown values back from the series
 * themselves.
 */
#include "chart/YearChart.h"

#include "year/YearColumns.h"
#include "year/YearSummary.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegendMarker>
#include <QLineSeries>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace {

// Divides as floating point so that part hours survive: 90 minutes give 1.5.
double Hours(int64_t nMinutes) {
    return static_cast<double>(nMinutes) / 60.0;
}

// About six lines over the span.
qreal TickStep(qreal rSpan) {
    // The lower bound of 1 keeps the logarithm defined for a span of zero and the step a whole
    // number of hours.
    const qreal rRough = std::max<qreal>(rSpan / 6, 1);
    const qreal rPower = std::pow(10.0, std::floor(std::log10(rRough)));
    // Takes the first of 1, 2 or 5 times the power that reaches the rough step: a span of 100
    // gives 16.7, power 10, step 20. A span of 50 gives 8.3, which 5 does not reach, so the step
    // is 10.
    for (qreal rFactor : {1.0, 2.0, 5.0}) {
        if (rFactor * rPower >= rRough)
            return rFactor * rPower;
    }
    return 10 * rPower;
}

QList<qreal> Heights(const QBarSet* pSet) {
    QList<qreal> heights;
    for (int i = 0; i < pSet->count(); ++i)
        heights << pSet->at(i);
    return heights;
}
} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up by name.
extern "C" Q_DECL_EXPORT IYearChart* HoraluxCreateYearChart(QWidget* pParent, const SYearChartTexts& texts) {
    return new CYearChart(pParent, texts);
}

CYearChart::CYearChart(QWidget* pParent, const SYearChartTexts& texts) : QChartView(pParent) {
    setRenderHint(QPainter::Antialiasing);
    auto* pChart = new QChart();
    pChart->setAnimationOptions(QChart::NoAnimation);
    pChart->legend()->setAlignment(Qt::AlignBottom);
    pChart->setMargins(QMargins(4, 4, 4, 4));
    pChart->setTitle(QString::fromUtf8(kYearChartTitle));

    // Over and under stack on one bar place each: a month has only one of them.
    m_pOver = new QBarSet(QString::fromUtf8(kYearChartOver));
    m_pOver->setColor(YearChartColours::kOver);
    m_pOver->setBorderColor(YearChartColours::kOver.darker(130));
    m_pUnder = new QBarSet(QString::fromUtf8(kYearChartUnder));
    m_pUnder->setColor(YearChartColours::kUnder);
    m_pUnder->setBorderColor(YearChartColours::kUnder.darker(130));
    auto* pBars = new QStackedBarSeries();
    pBars->append(m_pOver);
    pBars->append(m_pUnder);
    // The chart takes ownership of the series, and the series of its bar sets, so the member
    // pointers are only borrowed.
    pChart->addSeries(pBars);

    m_pCumulative = new QLineSeries();
    // The line carries the table's name for the same figure.
    m_pCumulative->setName(texts.strCumulative);
    QPen pen(YearChartColours::kCumulative);
    pen.setWidth(2);
    m_pCumulative->setPen(pen);
    m_pCumulative->setPointsVisible(true);
    pChart->addSeries(m_pCumulative);

    auto* pMonths = new QBarCategoryAxis();
    pMonths->append(texts.months);
    m_pHours = new QValueAxis();
    // No decimals are needed, since the tick steps are whole hours.
    m_pHours->setLabelFormat(QStringLiteral("%.0f"));
    pChart->addAxis(pMonths, Qt::AlignBottom);
    pChart->addAxis(m_pHours, Qt::AlignLeft);
    for (QAbstractSeries* pSeries :
         {static_cast<QAbstractSeries*>(pBars), static_cast<QAbstractSeries*>(m_pCumulative)}) {
        // A series can be attached only to an axis of the same chart, so both were added to it
        // before this.
        pSeries->attachAxis(pMonths);
        pSeries->attachAxis(m_pHours);
    }
    setChart(pChart);
}

void CYearChart::SetSummary(const YearSummary& summary) {
    QList<qreal> over, under;
    QList<QPointF> line;
    // The line starts from the carry-over, half a month before January.
    const qreal rCarried = Hours(summary.m_nCarriedMinutes);
    // Starting both ends from zero keeps zero inside the range even if all figures lie on one side
    // of it.
    qreal rLow = std::min<qreal>(0, rCarried), rHigh = std::max<qreal>(0, rCarried);
    if (summary.m_bCarried)
        line << QPointF(-0.5, rCarried);
    for (int i = 0; i < 12; ++i) {
        const YearFigures& figures = summary.m_months[static_cast<size_t>(i)].m_figures;
        const qreal rBalance = Hours(figures.m_nBalanceMinutes);
        const qreal rCumulative = Hours(figures.m_nCumulativeMinutes);
        // Both sets get an entry for every month, one of them zero, so that index i means the same
        // month in each: a balance of -3 adds 0 to over and -3 to under.
        over << std::max<qreal>(rBalance, 0);
        under << std::min<qreal>(rBalance, 0);
        // Bar categories are centred on whole numbers, so x = 0 puts the point in the middle of
        // January's bar.
        line << QPointF(i, rCumulative);
        rLow = std::min({rLow, rBalance, rCumulative});
        rHigh = std::max({rHigh, rBalance, rCumulative});
    }
    m_pOver->remove(0, m_pOver->count());
    m_pOver->append(over);
    m_pUnder->remove(0, m_pUnder->count());
    m_pUnder->append(under);
    m_pCumulative->replace(line);
    // Zero always shows, so over and under read against the target; the
    // lines stand at whole steps of 1, 2 or 5 times a power of ten from zero.
    const qreal rStep = TickStep(rHigh - rLow);
    // Rounds outwards to whole steps. With figures from -12 to 30 the step is 10 and the axis runs
    // from -20 to 30.
    const qreal rBottom = std::floor(rLow / rStep) * rStep;
    // With all figures zero both ends would be 0; the extra step keeps the range from being empty.
    const qreal rTop = std::max(std::ceil(rHigh / rStep) * rStep, rBottom + rStep);
    m_pHours->setRange(rBottom, rTop);
    // Ticks count both ends, hence the one added: -20 to 30 by 10 is five steps and six ticks.
    // Rounding absorbs floating-point error in the quotient.
    m_pHours->setTickCount(static_cast<int>(std::lround((rTop - rBottom) / rStep)) + 1);
}

QList<qreal> CYearChart::OverBars() const {
    return Heights(m_pOver);
}

QList<qreal> CYearChart::UnderBars() const {
    return Heights(m_pUnder);
}

// Twelve points, or thirteen with the carry-over first; empty until a summary has been set.
QList<QPointF> CYearChart::CumulativeLine() const {
    return m_pCumulative->points();
}
