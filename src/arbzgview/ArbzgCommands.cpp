/*
 * Carries out the two commands of the check. OnArbzgCheck has CheckShownMonth gather the folder's
 * months, put the form's own month among them and check them together, then hands the result to
 * the dialog and moves the focus to the day chosen there. OnArbzgLimits passes the options through
 * the limits dialog and changes the caller's copy once OK has closed it.
 */
#include "arbzgview/ArbzgCommands.h"

#include "arbzg/ArbzgFolder.h"
#include "arbzgview/ArbzgDlg.h"
#include "arbzgview/ArbzgGrenzenDlg.h"
#include "document/HoraluxDoc.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"
#include "view/DayRows.h"
#include "view/HoraluxView.h"
#include "year/YearColumns.h"
#include "year/YearSummary.h"

#include <QFileInfo>

namespace {
constexpr char kSwitchedOff[] = "Die Prüfung nach dem Arbeitszeitgesetz ist ausgeschaltet. Sie lässt sich unter "
                                "\"Grenzen nach Arbeitszeitgesetz...\" wieder einschalten.";
} // namespace

QString ArbzgMonthText(int nYear, int nMonth) {
    const std::string_view name = GermanMonthName(nMonth);
    // The size goes along because a string_view need not end in a zero.
    return QString::fromUtf8(name.data(), qsizetype(name.size())) + QLatin1Char(' ') + QString::number(nYear);
}

SShownMonthFindings CheckShownMonth(const CHoraluxDoc& doc, const SArbzgOptions& options) {
    SShownMonthFindings result;
    // Only the month's place: its figures are the year overview's business.
    const MonthPlace placed = PlaceDocument(doc);
    if (placed.m_nYear == 0)
        return result;
    result.nYear = placed.m_nYear;
    result.nMonth = placed.m_nMonth;
    std::vector<SArbzgMonth> months;
    if (!doc.m_strPathName.empty()) {
        // The file of the month shown is the form, which may hold changes
        // (even another month) not yet stored.
        const QFileInfo file(QString::fromStdString(doc.m_strPathName));
        SArbzgFolderScan scan = ScanArbzgFolder(ToFileName(file.absolutePath()), {}, ToFileName(file.fileName()));
        months = std::move(scan.m_months);
        result.notChecked = std::move(scan.m_notChecked);
    }
    result.refusedDays = RefusedDays(doc, result.nYear, result.nMonth);
    months = WithMonth(std::move(months), ArbzgMonthFromDocument(doc, result.nYear, result.nMonth));
    // The check runs over the whole list before the month is picked out, because a day's work can
    // come from the month before: minutes after midnight on the 31st count for the 1st.
    result.findings = FindingsWithin(CheckWorkingHoursAct(months, options.limits, options.eState), result.nYear,
                                     result.nMonth);
    return result;
}

void OnArbzgCheck(CHoraluxView& view, const SArbzgOptions& options) {
    if (!options.bEnabled) {
        AfxMessageBox(&view, QString::fromUtf8(kSwitchedOff), QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const SShownMonthFindings shown = CheckShownMonth(*view.GetDocument(), options);
    if (shown.nYear == 0) {
        AfxMessageBox(&view, QString::fromUtf8(YearMessages::kNoDate), QString(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    CArbzgDlg dlg(&view);
    dlg.m_strMonth = ArbzgMonthText(shown.nYear, shown.nMonth);
    dlg.m_nYear = shown.nYear;
    dlg.m_nMonth = shown.nMonth;
    dlg.m_findings = shown.findings;
    dlg.m_notChecked = shown.notChecked;
    dlg.m_refusedDays = shown.refusedDays;
    // m_nChosenDay stays 0 unless a row was double-clicked, so closing the dialog with its button
    // ends here and leaves the focus alone.
    if (dlg.DoModal() != IDOK || dlg.m_nChosenDay < 1 || dlg.m_nChosenDay > CHoraluxDoc::kDays)
        return;
    QWidget* pHours = view.GetDlgItem(DayRow(dlg.m_nChosenDay).nHours);
    if (!pHours)
        return;
    view.window()->activateWindow();
    view.ensureWidgetVisible(pHours);
    pHours->setFocus(Qt::OtherFocusReason);
}

bool OnArbzgLimits(QWidget* pParent, SArbzgOptions& options, const std::function<void(const SArbzgOptions&)>& save) {
    CArbzgGrenzenDlg dlg(pParent);
    dlg.m_limits = options.limits;
    dlg.m_bEnabled = options.bEnabled;
    // Starts from a copy of the options, so what the dialog does not show, such as eState, is
    // kept. dlg is captured by reference, so its values are read at the time of the call.
    const auto chosen = [&dlg, options] {
        SArbzgOptions result = options;
        result.limits = dlg.m_limits;
        result.bEnabled = dlg.m_bEnabled;
        return result;
    };
    // The callback refers to the locals save and chosen, which last until DoModal has returned.
    if (save)
        dlg.SaveSettingsOnOk([&save, &chosen] { save(chosen()); });
    if (dlg.DoModal() != IDOK)
        return false;
    options = chosen();
    return true;
}
