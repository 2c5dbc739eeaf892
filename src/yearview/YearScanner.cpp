#include "yearview/YearScanner.h"

#include "arbzg/ArbzgFolder.h"

#include <QPromise>
#include <QtConcurrent>
#include <atomic>
#include <mutex>

namespace {
constexpr char kReadError[] = "Beim Lesen ist ein Fehler aufgetreten: ";
// The worker asks for the hook after every file: the flag spares it the lock
// when no test has set one.
std::mutex g_hookMutex;
std::function<void(size_t)> g_fileHook;
std::atomic<bool> g_bFileHook{false};

void CallFileHook(size_t nDone) {
    if (!g_bFileHook.load(std::memory_order_acquire))
        return;
    const std::lock_guard lock(g_hookMutex);
    if (g_fileHook)
        g_fileHook(nDone);
}
} // namespace

void CYearScanner::SetFileHookForTesting(std::function<void(size_t)> hook) {
    const std::lock_guard lock(g_hookMutex);
    g_bFileHook.store(static_cast<bool>(hook), std::memory_order_release);
    g_fileHook = std::move(hook);
}

CYearScanner::CYearScanner(QObject* pParent) : QObject(pParent) {}

CYearScanner::~CYearScanner() {
    // Workers stop at their next file; none may outlive the scanner, whose
    // tests' hooks refer to what the scanner's owner owns.
    Abandon();
    for (QFuture<SResult>& future : m_abandoned)
        future.waitForFinished();
}

void CYearScanner::Start(const QString& strFolder) {
    Abandon();
    m_strFolder = strFolder;
    m_nDone = 0;
    m_nTotal = 0;
    auto* pWatcher = new Watcher(this);
    m_pWatcher = pWatcher;
    // Abandon() disconnects a watcher from this scanner; until then the
    // sender is always the last run's.
    connect(pWatcher, &Watcher::progressRangeChanged, this, [this](int, int nMaximum) { m_nTotal = nMaximum; });
    connect(pWatcher, &Watcher::progressValueChanged, this, [this](int nValue) {
        m_nDone = nValue;
        emit Progress(m_nDone, m_nTotal);
    });
    connect(pWatcher, &Watcher::finished, this, [this, pWatcher] { OnFinished(pWatcher); });
    pWatcher->setFuture(QtConcurrent::run(
        [folder = strFolder.toStdString(), options = m_arbzgOptions](QPromise<SResult>& promise) {
            size_t nRange = 0;
            SResult result;
            const YearScanProgress progress = [&](size_t nDone, size_t nTotal) {
                if (nTotal != nRange) {
                    nRange = nTotal;
                    promise.setProgressRange(0, static_cast<int>(nTotal));
                }
                promise.setProgressValue(static_cast<int>(nDone));
                CallFileHook(nDone);
                return !promise.isCanceled();
            };
            // A reading that fails (memory, the file system) ends with its reason:
            // without a result the window could only take it for a cancel.
            try {
                if (options.bEnabled) {
                    // One read of the folder serves the overview and the check.
                    SArbzgFolderScan scan = ScanArbzgFolder(folder, progress);
                    if (scan.m_bOk && !scan.m_bCancelled) {
                        result.findings = CheckWorkingHoursAct(scan.m_months, options.limits, options.eState);
                        result.bArbzgChecked = true;
                        result.notChecked = std::move(scan.m_notChecked);
                    }
                    result.scan = {scan.m_bOk, scan.m_bCancelled, std::move(scan.m_strMessage),
                                   std::move(scan.m_inputs)};
                } else {
                    result.scan = ScanYearFolder(folder, progress);
                }
            } catch (const std::exception& e) {
                result = SResult{};
                result.scan.m_strMessage = std::string(kReadError) + e.what();
            }
            promise.addResult(std::move(result));
        }));
}

void CYearScanner::Abandon() {
    if (!m_pWatcher)
        return;
    Watcher* pWatcher = std::exchange(m_pWatcher, nullptr);
    pWatcher->disconnect(this);
    pWatcher->cancel();
    m_abandoned.removeIf([](const QFuture<SResult>& future) { return future.isFinished(); });
    m_abandoned.append(pWatcher->future());
    // Deleting the watcher takes its waiting notices out of the queue; later,
    // since Start may be reached from a slot its own signal called.
    pWatcher->deleteLater();
}

void CYearScanner::Cancel() {
    if (m_pWatcher)
        m_pWatcher->cancel();
}

bool CYearScanner::IsRunning() const {
    return m_pWatcher != nullptr;
}

bool CYearScanner::IsCancelling() const {
    return m_pWatcher && m_pWatcher->isCanceled();
}

void CYearScanner::OnFinished(Watcher* pWatcher) {
    if (pWatcher != m_pWatcher)
        return;
    m_pWatcher = nullptr;
    pWatcher->deleteLater();
    // A run cancelled before its worker began has no result at all.
    if (pWatcher->isCanceled() || pWatcher->future().resultCount() == 0) {
        emit Cancelled(m_strFolder, m_nDone, m_nTotal);
        return;
    }
    SResult result = pWatcher->result();
    if (result.scan.m_bCancelled) {
        emit Cancelled(m_strFolder, m_nDone, m_nTotal);
        return;
    }
    m_bArbzgChecked = result.bArbzgChecked;
    m_arbzgFindings = std::move(result.findings);
    m_arbzgNotChecked = std::move(result.notChecked);
    emit Finished(m_strFolder, result.scan);
}
