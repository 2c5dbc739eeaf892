#pragma once

#include "platform/Dialog.h"
#include "worktime/ShiftTimes.h"
#include "worktime/WorkTimes.h"

#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class QLineEdit;

// "Arbeitszeiten...": begin, end, a second period and the break of every day
// the month has, with the working time they give and a mark where the form's
// hours say otherwise. Refused entries are marked on their field with the
// reason; while one stands, nothing leaves the dialog.
class CArbeitszeitenDlg : public CDialog {
    Q_OBJECT
  public:
    // The columns of a day row, in keyboard order; a row's controls are
    // numbered kFirstRowId + (day - 1) * kRowStride + column.
    enum EColumn : int { kDate, kShift, kBegin, kEnd, kBegin2, kEnd2, kBreak, kWorked, kMark, kColumns };
    static constexpr int kFirstRowId = 1100;
    static constexpr int kRowStride = 10;
    static constexpr int RowId(int nDay, int nColumn) { return kFirstRowId + (nDay - 1) * kRowStride + nColumn; }
    enum : int {
        kName = 1001,
        kFromShifts = 1002,
        kShiftTimes = 1003,
        kKommen = 1004,
        kGehen = 1005,
        kApply = 1006,
        kSum = 1007,
        kStatus = 1008,
    };

    explicit CArbeitszeitenDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // Ends only when no entry is refused; the times then stand in m_times.
    void OnOK() override;

    // In: the month shown.
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nDays = 31;
    std::array<QString, 31> m_shifts;    // the form's shift texts, for orientation
    std::array<int, 31> m_formMinutes{}; // the form's hours and minutes per day
    QString m_strDefaultName;            // offered when the month names nobody
    QStringList m_shiftList;             // the form's shift list, for "Schichtzeiten..."
    // In and out: the month's record; on OK, what the rows show.
    SMonthTimes m_times;
    // In and out: the usual times per shift. "Schichtzeiten..." keeps a
    // changed table at its own OK through m_keepShiftTimes, whatever becomes
    // of this dialog; a table that cannot be kept is reported there at once.
    std::vector<SShiftTimes> m_shiftTimes;
    std::function<void(const std::vector<SShiftTimes>&)> m_keepShiftTimes;

    // "Übernehmen": the owner keeps the times and writes each (day, minutes)
    // into the form, then returns the form's minutes per day as they are now.
    using ApplyHandler = std::function<std::array<int, 31>(const SMonthTimes& times,
                                                           const std::vector<std::pair<int, int>>& worked)>;
    ApplyHandler m_onApply;

    // The times the rows show now; false (and the first refused field
    // focused, its reason shown) while an entry is refused.
    bool ReadTimes(SMonthTimes& times);

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

  private:
    // "Beginn", "Ende", "Beginn 2", "Ende 2", "Pause" for kBegin to kBreak.
    static const char* FieldName(int nColumn);
    struct SRowState {
        SDayTimes times;
        bool bRefused = false;
        bool bOpen = false; // a period lacks its begin or its end
        SDayEvaluation eval;
    };
    QLineEdit* Field(int nDay, int nColumn) const;
    bool IsBlankRow(int nDay) const;
    // Reads, checks and shows one row; refusals go to the field's mark. With
    // the day before's row, work begun before that day's ended is refused too.
    SRowState ReadRow(int nDay, const SRowState* pBefore = nullptr);
    // Every row's figures, the sum and the first refusal; true when none.
    bool Refresh();
    void PlaceRows();
    void ShowRow(int nDay, const SDayTimes& times);
    void OnApply();
    void OnFromShifts();
    void OnEditShiftTimes();
    void OnClock(bool bBegin);
    void SetStatus(const QString& strText, bool bError);
    // The day of the month shown that is today in German time, else 0.
    int Today() const;

    bool m_bFilling = false;
    QLineEdit* m_pFirstRefused = nullptr;
    QString m_strFirstReason;
};
