#pragma once

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "year/YearFolder.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// Reads a folder of month files on a worker thread, so the window keeps
// answering while thousands of files load. Progress and the result come back
// to the thread that started it by signal.
//
// Each Start begins a run with a watcher of its own and abandons the run
// before. A notice (progress, finished, cancelled) reaches the signals only
// from the last run: the notices of an abandoned run may still wait in the
// event queue when the next run starts, and are dropped with its watcher.
// A run lasts from Start until its Finished or Cancelled has been emitted,
// not merely until its worker ends, so IsRunning() and the signals agree.
class CYearScanner : public QObject {
    Q_OBJECT
  public:
    explicit CYearScanner(QObject* pParent = nullptr);
    ~CYearScanner() override;

    // The check against the Working Hours Act runs with each scan that starts
    // after this; switched off, no run checks anything.
    void SetArbzgOptions(const SArbzgOptions& options) { m_arbzgOptions = options; }
    // Of the run whose Finished was emitted last: whether it checked the
    // months, and its findings in date order.
    bool ArbzgChecked() const { return m_bArbzgChecked; }
    const std::vector<SArbzgFinding>& ArbzgFindings() const { return m_arbzgFindings; }
    // The files whose months the check could not count, and why.
    const std::vector<SArbzgNotChecked>& ArbzgNotChecked() const { return m_arbzgNotChecked; }

    void Start(const QString& strFolder);
    // Asks the run to stop at its next file; it still ends with Cancelled.
    void Cancel();
    // From Start until the run's Finished or Cancelled was emitted.
    bool IsRunning() const;
    // The run is still going but has been asked to stop.
    bool IsCancelling() const;

    // Tests: called on the worker after each file, to hold a scan at a point
    // where a test can act on the window. The hook is called under a lock,
    // so once this returns no worker calls the hook before; a test that holds
    // a worker in its hook releases it before setting another.
    static void SetFileHookForTesting(std::function<void(size_t nDone)> hook);

  signals:
    void Progress(int nDone, int nTotal);
    // The whole folder was read (or could not be listed: scan.m_bOk is false).
    void Finished(const QString& strFolder, const YearFolderScan& scan);
    void Cancelled(const QString& strFolder, int nDone, int nTotal);

  private:
    struct SResult {
        YearFolderScan scan;
        bool bArbzgChecked = false;
        std::vector<SArbzgFinding> findings;
        std::vector<SArbzgNotChecked> notChecked;
    };
    using Watcher = QFutureWatcher<SResult>;
    void Abandon();
    void OnFinished(Watcher* pWatcher);

    Watcher* m_pWatcher = nullptr; // the last run's, until its end was reported
    QList<QFuture<SResult>> m_abandoned; // workers still to wait for on destruction
    SArbzgOptions m_arbzgOptions;
    bool m_bArbzgChecked = false;
    std::vector<SArbzgFinding> m_arbzgFindings;
    std::vector<SArbzgNotChecked> m_arbzgNotChecked;
    QString m_strFolder;
    int m_nDone = 0;
    int m_nTotal = 0;
};
