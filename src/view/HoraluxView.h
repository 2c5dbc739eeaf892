#pragma once

#include "platform/DataExchange.h"
#include "print/page/PrintPage.h"
#include "print/page/TimeSheetPrintData.h"
#include "print/page/TimeSheetPrintText.h"

#include <QBrush>
#include <QDateTime>
#include <QIcon>
#include <QScrollArea>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class CHoraluxDoc;
class CFormSurface;
class CFormUndo;
class CUrlaubDlg;
class CNotizenDlg;
class CDatumDlg;
class CUmrechnungDlg;
class CNachtDlg;
class CGrossNotizenDlg;
class CPictureEx;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
struct SBinding;

// The time-sheet form (template 101): the whole client area of the main window.
// It keeps a copy of every document member, bound to the controls by data
// exchange, and writes each edit through to the document at once. The form
// scrolls sideways, and vertically when the window is shorter than the form. Split by concern over HoraluxView*.cpp.
class CHoraluxView : public QScrollArea, public CExchangeHost {
    Q_OBJECT
  public:
    static constexpr int kDays = 31;

    CHoraluxView(CHoraluxDoc* pDoc, QWidget* pParent = nullptr);
    ~CHoraluxView() override;

    CHoraluxDoc* GetDocument() const { return m_pDocument; }
    // The form's own surface, parent of every control.
    QWidget* Form() const;
    QWidget* GetDlgItem(int nId) const;
    void SetDlgItemText(int nId, const QString& strText);
    QString GetDlgItemText(int nId) const;
    int GetDlgItemInt(int nId) const; // signed; text that is no whole number gives 0
    void ShowDlgItem(int nId, bool bShow);

    // Called each time a document is shown: start-up, New and Open.
    virtual void OnInitialUpdate();

    // Own operations, in this order.
    virtual void ArrangeControls();
    virtual void UpdateFromDocument();
    virtual void ComputeTotals();
    // Reads the form and lays out the note lines for the print-out; returns the
    // print data of the form's values.
    virtual CTimeSheetPrintData PreparePrintLines();
    virtual void EditNightAllowance();

    // Notifications of the controls and commands of the frame, routed through
    // the message map (ignored while a transfer runs).
    void OnNotify(int nId, int nCode);
    void OnCommand(int nCommandId); // 32772 help, 32774 print

    // Day rows (nDay 1 to 31).
    void OnChangeHours(int nDay);
    void OnChangeMinutes(int nDay);
    void OnClickHoliday(int nDay);
    void OnKillFocusShift(int nDay);
    void OnCloseUpShift();
    void OnChangeTargetHours();
    void OnChangeTargetMinutes();
    void OnChangeHidden1001();
    void OnChangeLabel1201();
    void OnSelChangeShift1006();

    // Month selection and vacation.
    void OnChooseDate();
    void ShowSheetMonthInCalendar();
    void OnUrlaub();
    // The vacation hand-over of a document being shown (step 3 of UpdateFromDocument).
    void RunVacationHandover();
    // A new document always carries the vacation dialog's latest values.
    void SyncVacationToDocument();
    // The document shown was never stored (as it was when shown) and so takes
    // the vacation account from the dialog: the hand-over asks, mouse moves copy.
    bool IsNewForVacation() const;

    // Notes.
    void OnDayNotes(int nDay);
    void OnNotesPad();
    void SetNotesPadDialogText(const QString& strText);
    // Icon 344 (day has a note) or 346 (no note) of the notes buttons.
    static QIcon NoteIcon(int nResource);

    // Month tools: they change the form only as the user's own clicks and
    // choices would, through the same handlers.
    // Ticks a day's holiday box by clicking it; false when it was ticked already.
    bool TickHolidayBox(int nDay);
    // After a change of the day's time: ticks the box of a day that has time
    // now and that m_fnTicksWithTime names.
    void TickIfHolidayWithTime(int nDay);
    // Puts each shift into its day's box as choosing it from the list does,
    // commits it, then adds up the month as after a choice.
    void ChooseShifts(const std::vector<std::pair<int, QString>>& dayShifts);
    // The entries of the form's shift list, without the blank one.
    QStringList ShiftListEntries() const;
    // Days whose box ticks itself as soon as time is typed into them (public
    // holidays of the user's state); asked after each change of a day's hours
    // or minutes. Empty: no day does.
    std::function<bool(int nDay)> m_fnTicksWithTime;
    // "Rückgängig" of the last month tool (FormUndo.h).
    CFormUndo& Undo() { return *m_pUndo; }
    // Puts a day's working time into its hours and minutes fields as typing
    // does: each changed field's own handler adds up and marks the month.
    void EnterWorkedTime(int nDay, int nHours, int nMinutes);

    // Side commands.
    void OnCalculator();
    void OnConversionTable();
    void OnNightAllowanceButton();
    void OnProgramHelp();
    // F1 reaches the help as its menu command does.
    void InstallHelpKey();
    void OnPrintTimeSheet();
    void OnQuickPrint(); // 57608, "Schnelldruck"
    CPrintPage ComposeFormPage();
    void OnRButtonUp(const QPoint& ptClient);
    void OnContextMenu(const QPoint& ptScreen);
    void OnMouseMove();

    // Window messages.
    void OnTimer(int nIdEvent);
    void OnDestroy();
    // Gives every coloured control its colours for the current state.
    void RefreshColors();

  signals:
    // The form was shown for the first time in this run: the window shows its
    // splash over it.
    void FirstShown();

  public:

    // Members, in the template's order. Arrays that the template splits around
    // other members (labels, hours, notes buttons) are whole here; the binding
    // order of DoDataExchange keeps the split.
    QString m_strHidden1001;
    QDateTime m_dateHidden1002;
    std::array<QString, kDays> m_strDayLabel;
    std::array<QPushButton*, kDays> m_btnNote{};
    std::array<QString, kDays> m_strDayNote;
    std::unique_ptr<CUrlaubDlg> m_dlgUrlaub;
    std::unique_ptr<CNotizenDlg> m_dlgNotizen;
    QBrush m_hbrForm, m_hbrWeekday, m_hbrWeekend, m_hbrTotals;
    std::array<int32_t, kDays> m_nHours{};
    std::unique_ptr<CDatumDlg> m_dlgDatum;
    std::unique_ptr<CPictureEx> m_picStart;
    std::array<int32_t, kDays> m_nMinutes{};
    std::array<int32_t, kDays> m_bHoliday{}; // check state 0 or 1
    std::array<QString, kDays> m_strShift;
    int32_t m_nTargetHours = 0;
    QString m_strTotalTime;
    QString m_strBalance;
    QString m_strHidden1235, m_strHidden1236;
    std::array<QString, 14> m_strVacationCopy;
    std::unique_ptr<CPictureEx> m_picError;
    int32_t m_nTargetMinutes = 0;
    QString m_strHidden1255;
    std::unique_ptr<CUmrechnungDlg> m_dlgUmrechnung;
    QPlainTextEdit* m_editWrapText = nullptr;
    QString m_strWrapText;
    QIcon m_hNoteIcon;
    std::unique_ptr<CNachtDlg> m_dlgNacht;
    int32_t m_nNightMinutes = 0;
    std::unique_ptr<CGrossNotizenDlg> m_dlgGrossNotizen;
    QString m_strDocTitle;
    QPushButton* m_btnNotesPad = nullptr;
    QPushButton* m_btnUrlaub = nullptr;
    QString m_strVacationChanged;

    // The variable texts of the time-sheet print-out, rebuilt at every print.
    TimeSheetPrintText m_printText;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    QWidget* ExchangeWindow() override;
    void timerEvent(QTimerEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

  private:
    friend class CFormSurface;
    void CreateOwnedObjects();
    void AttachPicture(CDataExchange* pDX, std::unique_ptr<CPictureEx>& pic, int nId);
    void RevealForm();
    void ApplyMonthRows();
    void SetNoteIcons();
    void UpdateScrollSizes();
    void FitFormHeight();
    void FollowFocus();
    void InstallColorRequests();

    static constexpr int kFirstId = 1000;

    CHoraluxDoc* m_pDocument;
    CFormSurface* m_pForm = nullptr;
    std::vector<QWidget*> m_controls;
    std::unique_ptr<CFormUndo> m_pUndo;
    std::vector<SBinding> m_bindings;          // points into this view's members
    std::array<QWidget*, 300> m_controlById{}; // ids 1000 to 1299
    int m_nQtTimer1 = 0;
    int m_nQtTimer2 = 0;
    bool m_bDestroying = false;
};
