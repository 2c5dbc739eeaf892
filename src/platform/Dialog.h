#pragma once

#include "platform/ControlTable.h"
#include "platform/DataExchange.h"
#include "platform/MessageBox.h"

#include <QDialog>
#include <functional>
#include <map>

class QScrollArea;
class QTimer;

// A modal dialog built from a control table. The caller fills the members,
// calls DoModal and reads them back when it returned IDOK. The dialog object
// outlives its openings, so members keep their values between them.
class CDialog : public QDialog, public CExchangeHost {
    Q_OBJECT
public:
    // Size in dialog units; the caption is the window title.
    CDialog(const QString& strCaption, int cx, int cy, QWidget* pParent = nullptr);

    int DoModal();
    void EndDialog(int nResult);

    // Settings this dialog's OK changes, set by apply once the controls were
    // read back, and written at once. Where the settings file cannot be
    // written, nothing of apply stays, the user is told, and the dialog stays
    // open with what was entered.
    void SaveSettingsOnOk(std::function<void()> apply) { m_saveOnOk = std::move(apply); }

    QWidget* GetDlgItem(int nId) const { return FindControl(this, nId); }
    template <class T> T* Item(int nId) const { return FindControlAs<T>(this, nId); }

    // Window timers of this dialog, delivered to OnTimer.
    void SetTimer(int nIdEvent, int nElapseMs);
    void KillTimer(int nIdEvent);

    // Tests: the next DoModal shows the dialog without a modal loop, hands it
    // to the handler, and returns the result the handler ended it with
    // (IDCANCEL when it left the dialog open).
    using TestHandler = std::function<void(CDialog&)>;
    static void QueueTestHandler(TestHandler handler);
    static bool HasQueuedTestHandlers();
    static void ClearTestHandlers();
    // With test mode on, a DoModal without a queued handler returns IDCANCEL at
    // once and is counted, so no test waits on a window nobody answers.
    static void SetTestMode(bool bOn);
    static int UnansweredModalCount();

protected:
    // Creates the controls; called once, before the first OnInitDialog.
    virtual std::vector<CtlSpec> ControlTable() const = 0;
    // Writes the members into the controls. Returning true lets the default focus stand.
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnTimer(int /*nIdEvent*/) {}
    // A control's notification; dialogs route it through their message map.
    virtual void OnNotify(int /*nId*/, int /*nCode*/) {}

    void DoDataExchange(CDataExchange* /*pDX*/) override {}
    QWidget* ExchangeWindow() override { return this; }

    void accept() override;
    void reject() override;
    void done(int r) override;

    const std::vector<QWidget*>& Controls() const { return m_controls; }

private:
    struct SInitialState {
        bool bVisible;
        bool bEnabled;
    };
    void EnsureCreated();
    void ResetControls();
    // A dialog taller than the screen keeps its lowest buttons in view and
    // scrolls the rest (DialogFit.cpp); UnfitFromScreen undoes it before an
    // opening lays the dialog out anew.
    void FitToScreen();
    void UnfitFromScreen();

    int m_cx;
    int m_cy;
    std::function<void()> m_saveOnOk;
    bool m_bCreated = false;
    int m_nResult = IDCANCEL;
    std::vector<QWidget*> m_controls;
    std::vector<SInitialState> m_initialState; // per control, as created
    std::map<int, QTimer*> m_timers;
    QScrollArea* m_pScroll = nullptr;
    std::vector<QWidget*> m_pinned; // the buttons that stay in view
    int m_nPinShift = 0;            // how far they were lifted
    QSize m_fullSize;               // the size the dialog asked for
};
