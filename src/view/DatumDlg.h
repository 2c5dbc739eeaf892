#pragma once

#include "calendar/DateText.h"
#include "platform/CtlColors.h"
#include "platform/Dialog.h"

#include <QBrush>
#include <QDateTime>
#include <QString>

// Date dialog 316 "Datum wählen": the user picks the first day of the month the
// time sheet is for. The object lives as long as the view, so the picker
// reopens on the date picked last (the very first time on today's date).
class CDatumDlg : public CDialog {
    Q_OBJECT
public:
    explicit CDatumDlg(QWidget* pParent = nullptr);

    // The picked date, in the form the calendar texts are made from.
    CDateTime PickedDate() const;

    // Colours of a request (background or static-type, and controls 1, 2, 1002).
    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;
    void OnOK() override;
    void OnTimer(int nIdEvent) override;
    void OnDateTimeChange();

    QDateTime m_date;
    QString m_strDateWeekday; // "01.03.2010   (Monday)"
    QString m_strLongDate;    // "Monday, March 01, 2010"
    QBrush m_hbrWhite, m_hbrGreen;

protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNotify(int nId, int nCode) override;

private:
    void DeriveTexts();
};
