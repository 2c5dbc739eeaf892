/*
 * Runs modal dialogs built from a control table. DoModal creates the controls at the first
 * opening, puts them back to their created state, lets OnInitDialog fill them and then runs the
 * event loop, a queued test handler or neither. Clicks on OK and Cancel, like Qt's accept and
 * reject, go through OnOK and OnCancel to EndDialog, which stores the result DoModal returns. The
 * test queue, the test mode and its counter are shared by all dialogs of the process.
 */
#include "platform/Dialog.h"

#include "platform/Accessibility.h"
#include "platform/Dlu.h"
#include "platform/FocusRing.h"
#include "platform/Mnemonics.h"
#include "platform/Settings.h"

#include <QAbstractButton>
#include <QDir>
#include <QTimer>
#include <deque>

namespace {
std::deque<CDialog::TestHandler> g_testHandlers;
bool g_bDialogTestMode = false;
int g_nUnansweredModals = 0;
constexpr char kSettingsNotSaved[] = "Die Einstellungen konnten nicht in %1 gespeichert werden.\n"
                                     "Ihre Eingaben stehen noch im Fenster: versuchen Sie es erneut oder "
                                     "brechen Sie ab.";
} // namespace

// The controls cannot be made here: ControlTable is pure virtual and the derived part does not
// exist yet, so EnsureCreated makes them at the first DoModal.
CDialog::CDialog(const QString& strCaption, int cx, int cy, QWidget* pParent)
    : QDialog(pParent), m_cx(cx), m_cy(cy) {
    setWindowTitle(strCaption);
    setFont(DialogFont());
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void CDialog::EnsureCreated() {
    if (m_bCreated)
        return;
    m_bCreated = true;
    setFixedSize(DluX(m_cx), DluY(m_cy));
    m_controls = CreateControls(this, ControlTable());
    AssignMnemonics(m_controls);
    InstallFocusRing();
    InstallAccessibility();
    // Both queries tell the control's own state; isVisible and isEnabled would also depend on the
    // window, which is not shown yet.
    for (QWidget* w : m_controls)
        m_initialState.push_back({!w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled)});
    // OK and Cancel end the dialog through the overridable handlers.
    ConnectNotifications(m_controls, this, [this](int nId, int nCode) {
        if (IsInTransfer())
            return;
        if (nCode == BN_CLICKED && nId == IDOK)
            OnOK();
        else if (nCode == BN_CLICKED && nId == IDCANCEL)
            OnCancel();
        else
            OnNotify(nId, nCode);
    });
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult) {
    // Runs before the result is stored: on failure the return leaves the window open and m_nResult
    // untouched, so DoModal keeps waiting.
    if (nResult == IDOK && m_saveOnOk && !CSettingsStore::Instance().ApplyNow(m_saveOnOk)) {
        const QString strFile = QDir::toNativeSeparators(CSettingsStore::Instance().Raw().fileName());
        AfxMessageBox(this, QString::fromUtf8(kSettingsNotSaved).arg(strFile), QString(), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_nResult = nResult;
    // Named with its class because the done override leads back here and would recurse without
    // end.
    QDialog::done(nResult);
}

// The window's own close paths (Escape, the close box) are Cancel; Return on a
// default button arrives as its click.
void CDialog::reject() { OnCancel(); }
void CDialog::accept() { OnOK(); }
void CDialog::done(int r) { EndDialog(r); }

// The object outlives its openings, its controls too: each opening starts them
// as they were created, so nothing of the last opening shows but the members.
void CDialog::ResetControls() {
    for (size_t i = 0; i < m_controls.size(); ++i) {
        m_controls[i]->setVisible(m_initialState[i].bVisible);
        m_controls[i]->setEnabled(m_initialState[i].bEnabled);
    }
    // Without a focus widget the window gives the focus to its first tab stop
    // when it is shown, as at its first opening.
    if (QWidget* pFocus = focusWidget())
        pFocus->clearFocus();
}

int CDialog::DoModal() {
    EnsureCreated();
    m_nResult = IDCANCEL;
    // Undone first so that the reset and OnInitDialog meet the full layout; FitToScreen follows
    // them because it measures only the pinned buttons that are not hidden.
    UnfitFromScreen();
    ResetControls();
    OnInitDialog();
    FitToScreen();
    if (!g_testHandlers.empty()) {
        // Taken off the queue before it runs, so a dialog opened inside the handler gets the next
        // one.
        TestHandler handler = std::move(g_testHandlers.front());
        g_testHandlers.pop_front();
        show();
        handler(*this);
        if (isVisible())
            EndDialog(IDCANCEL);
    } else if (g_bDialogTestMode) {
        ++g_nUnansweredModals;
        m_nResult = IDCANCEL;
    } else {
        exec();
    }
    for (auto& [id, timer] : m_timers)
        timer->stop();
    return m_nResult;
}

void CDialog::SetTimer(int nIdEvent, int nElapseMs) {
    // A new id yields a null entry, filled and connected once; a repeated SetTimer only restarts
    // that timer, so OnTimer is not called twice per timeout.
    QTimer*& timer = m_timers[nIdEvent];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, nIdEvent] { OnTimer(nIdEvent); });
    }
    timer->start(nElapseMs);
}

void CDialog::KillTimer(int nIdEvent) {
    auto it = m_timers.find(nIdEvent);
    if (it != m_timers.end())
        it->second->stop();
}

void CDialog::QueueTestHandler(TestHandler handler) { g_testHandlers.push_back(std::move(handler)); }
bool CDialog::HasQueuedTestHandlers() { return !g_testHandlers.empty(); }
void CDialog::ClearTestHandlers() {
    g_testHandlers.clear();
    g_nUnansweredModals = 0;
}
void CDialog::SetTestMode(bool bOn) { g_bDialogTestMode = bOn; }
int CDialog::UnansweredModalCount() { return g_nUnansweredModals; }
