#include "yearview/YearChartLoader.h"

#include "calendar/DateText.h"
#include "chart/YearChartModule.h"
#include "year/YearColumns.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>

namespace {
QString g_strFolderForTesting;
PfnCreateYearChart g_pfnLoaded = nullptr;

constexpr char kModuleFile[] = "horalux-yearchart.so";

SYearChartTexts ChartTexts() {
    SYearChartTexts texts;
    for (int nMonth = 1; nMonth <= 12; ++nMonth) {
        const std::string_view name = GermanMonthName(nMonth);
        texts.months << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).left(3);
    }
    for (const YearColumn& column : YearColumns()) {
        if (column.m_eColumn == EYearColumn::Cumulative)
            texts.strCumulative = QString::fromUtf8(column.m_szHeader);
    }
    return texts;
}

// The entry of the module, or null with what went wrong. A module once loaded
// stays: its charts may outlive any one window.
PfnCreateYearChart LoadModule(QString& strError) {
    if (g_pfnLoaded)
        return g_pfnLoaded;
    // Beside the program first, so that a build never takes an installed
    // module of another version.
    QStringList folders = {QCoreApplication::applicationDirPath(), QString::fromUtf8(HORALUX_MODULEDIR)};
    if (!g_strFolderForTesting.isEmpty())
        folders = QStringList{g_strFolderForTesting};
    for (const QString& strFolder : folders) {
        const QString strPath = QDir(strFolder).filePath(QLatin1String(kModuleFile));
        if (!QFileInfo::exists(strPath))
            continue;
        QLibrary module(strPath);
        auto pfn = reinterpret_cast<PfnCreateYearChart>(module.resolve(kCreateYearChartSymbol));
        if (!pfn) {
            strError = module.errorString();
            return nullptr;
        }
        g_pfnLoaded = pfn;
        return pfn;
    }
    strError = QStringLiteral("%1 fehlt (gesucht in %2)")
                   .arg(QLatin1String(kModuleFile), folders.join(QStringLiteral(", ")));
    return nullptr;
}
} // namespace

SLoadedYearChart MakeYearChart(QWidget* pParent) {
    QString strError;
    if (PfnCreateYearChart pfn = LoadModule(strError)) {
        IYearChart* pChart = pfn(pParent, ChartTexts());
        return {pChart->Widget(), pChart};
    }
    auto* pLabel = new QLabel(QStringLiteral("Das Diagramm konnte nicht geladen werden: %1").arg(strError), pParent);
    pLabel->setWordWrap(true);
    pLabel->setAlignment(Qt::AlignCenter);
    return {pLabel, nullptr};
}

void SetYearChartFolderForTesting(const QString& strFolder) {
    g_strFolderForTesting = strFolder;
    // Looked for again; a module loaded before stays loaded.
    g_pfnLoaded = nullptr;
}
