#include "yearview/YearScanner.h"

#include "arbzg/ArbzgFolder.h"

#include <QPromise>
#include <QtConcurrent>

namespace {
std::function<void(size_t)> g_fileHook;
}

void CYearScanner::SetFileHookForTesting(std::function<void(size_t)> hook) {
    g_fileHook = std::move(hook);
}

CYearScanner::CYearScanner(QObject* pParent) : QObject(pParent) {
    connect(&m_watcher, &QFutureWatcher<SResult>::progressRangeChanged, this,
            [this](int, int nMaximum) { m_nTotal = nMaximum; });
    connect(&m_watcher, &QFutureWatcher<SResult>::progressValueChanged, this, [this](int nValue) {
        m_nDone = nValue;
        emit Progress(m_nDone, m_nTotal);
    });
    connect(&m_watcher, &QFutureWatcher<SResult>::finished, this, &CYearScanner::OnFinished);
}

CYearScanner::~CYearScanner() {
    // The worker stops at its next file; it must not outlive what it reports to.
    m_watcher.disconnect(this);
    Cancel();
    m_watcher.waitForFinished();
}

void CYearScanner::Start(const QString& strFolder) {
    Cancel();
    m_strFolder = strFolder;
    m_nDone = 0;
    m_nTotal = 0;
    auto hook = g_fileHook;
    m_watcher.setFuture(
        QtConcurrent::run([folder = strFolder.toStdString(), hook, options = m_arbzgOptions](QPromise<SResult>& promise) {
            size_t nRange = 0;
            SArbzgFolderScan scan = ScanArbzgFolder(folder, [&](size_t nDone, size_t nTotal) {
                if (nTotal != nRange) {
                    nRange = nTotal;
                    promise.setProgressRange(0, static_cast<int>(nTotal));
                }
                promise.setProgressValue(static_cast<int>(nDone));
                if (hook)
                    hook(nDone);
                return !promise.isCanceled();
            });
            SResult result;
            if (options.bEnabled && !scan.m_bCancelled) {
                result.findings = CheckWorkingHoursAct(scan.m_months, options.limits, options.eState);
                CountFindingsPerMonth(scan.m_inputs, result.findings);
            }
            result.scan = {scan.m_bOk, scan.m_bCancelled, std::move(scan.m_strMessage), std::move(scan.m_inputs)};
            promise.addResult(std::move(result));
        }));
}

void CYearScanner::Cancel() {
    if (m_watcher.isRunning())
        m_watcher.cancel();
}

bool CYearScanner::IsRunning() const {
    return m_watcher.isRunning();
}

void CYearScanner::OnFinished() {
    if (m_watcher.isCanceled() || m_watcher.future().resultCount() == 0) {
        emit Cancelled(m_strFolder, m_nDone, m_nTotal);
        return;
    }
    const SResult result = m_watcher.result();
    if (result.scan.m_bCancelled) {
        emit Cancelled(m_strFolder, m_nDone, m_nTotal);
        return;
    }
    m_arbzgFindings = result.findings;
    emit Finished(m_strFolder, result.scan);
}
