#pragma once

#include <QDateTime>
#include <QString>

class QWidget;

// Moves values between a window's members and its controls. Writing
// (bSaveAndValidate false) fills the controls; reading takes them back and
// stops at the first value that cannot be read, leaving later members alone.
class CDataExchange {
public:
    // bQuiet: a failed read is marked but not reported (the command that
    // reads has reported one already).
    CDataExchange(QWidget* pWindow, bool bSaveAndValidate, bool bQuiet = false);

    QWidget* const m_pWindow;
    const bool m_bSaveAndValidate;

    bool HasFailed() const { return m_bFailed; }
    // Reports an unreadable value in control nId: the message, then the focus
    // into the field with its text selected.
    void Fail(int nId, const QString& strMessage);
    QWidget* Control(int nId) const;
    void MarkFailed() { m_bFailed = true; }

private:
    bool m_bFailed = false;
    bool m_bQuiet = false;
};

void DDX_Text(CDataExchange* pDX, int nId, QString& value);
void DDX_Int(CDataExchange* pDX, int nId, int& value);
void DDX_Check(CDataExchange* pDX, int nId, int& value);
void DDX_CBString(CDataExchange* pDX, int nId, QString& value);
void DDX_DateTimeCtrl(CDataExchange* pDX, int nId, QDateTime& value);
// Attaches a member pointer to its control on the first exchange.
template <class T> void DDX_Control(CDataExchange* pDX, int nId, T*& pMember) {
    if (!pDX->HasFailed() && !pMember)
        pMember = qobject_cast<T*>(pDX->Control(nId));
}

// The message for a field that does not hold a whole number, then the focus
// into that field with its text selected.
void ReportNotAnInteger(QWidget* pWindow, int nId);

// Parses one decimal integer from the start of a control's text the way the
// exchange reads integer fields: at most 63 characters, leading white space,
// one sign, trailing characters ignored. False when no digit follows the sign
// or the number does not fit an int.
bool ParseLeadingInt(const QString& strText, int& nValue);

// A window whose members are bound to its controls.
class CExchangeHost {
public:
    virtual ~CExchangeHost() = default;

    // False when reading stopped at a value that could not be read. While a
    // transfer runs, the window's handlers must not run (IsInTransfer).
    bool UpdateData(bool bSaveAndValidate = true);
    bool IsInTransfer() const { return m_nTransferDepth > 0; }

    // While one lives, only the first read that fails shows its message: a
    // command that changes many rows through their handlers reads the form
    // once per row, and one empty field must not answer once per row.
    class COneReport {
    public:
        explicit COneReport(CExchangeHost& host);
        ~COneReport();
        COneReport(const COneReport&) = delete;
        COneReport& operator=(const COneReport&) = delete;

    private:
        CExchangeHost& m_host;
    };

protected:
    virtual void DoDataExchange(CDataExchange* pDX) = 0;
    virtual QWidget* ExchangeWindow() = 0;

private:
    int m_nTransferDepth = 0;
    int m_nOneReportDepth = 0;
    bool m_bReported = false;
};
