#pragma once

#include <QString>

class IYearChart;
class QWidget;

// The year overview's chart, from its module (chart/YearChartModule.h),
// loaded by the first overview of the process and kept for the next ones.
// The module lies beside the program in a build, in the library folder once
// installed.
struct SLoadedYearChart {
    QWidget* pWidget = nullptr; // the chart, or where it could not be loaded a line that says why
    IYearChart* pChart = nullptr; // null where it could not be loaded
};
SLoadedYearChart MakeYearChart(QWidget* pParent);

// Tests: the one folder the module is looked for in (empty: the program's
// folder, then the library folder).
void SetYearChartFolderForTesting(const QString& strFolder);
