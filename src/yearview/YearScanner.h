#pragma once

#include "arbzg/ArbzgCheck.h"
#include "year/YearFolder.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <functional>

// Reads a folder of month files on a worker thread, so the window keeps
// answering while thousands of files load. Progress and the result come back
// to the thread that started it by signal. A new Start cancels the scan before.
class CYearScanner : public QObject {
    Q_OBJECT
  public:
    explicit CYearScanner(QObject* pParent = nullptr);
    ~CYearScanner() override;

    // The check against the Working Hours Act runs with each scan; switched
    // off, every month counts no findings.
    void SetArbzgOptions(const SArbzgOptions& options) { m_arbzgOptions = options; }
    // The findings of the last finished scan, in date order.
    const std::vector<SArbzgFinding>& ArbzgFindings() const { return m_arbzgFindings; }

    void Start(const QString& strFolder);
    void Cancel();
    bool IsRunning() const;

    // Tests: called on the worker after each file, to hold a scan at a point
    // where a test can act on the window. Set before a scan starts.
    static void SetFileHookForTesting(std::function<void(size_t nDone)> hook);

  signals:
    void Progress(int nDone, int nTotal);
    // The whole folder was read (or could not be listed: scan.m_bOk is false).
    void Finished(const QString& strFolder, const YearFolderScan& scan);
    void Cancelled(const QString& strFolder, int nDone, int nTotal);

  private:
    void OnFinished();

    struct SResult {
        YearFolderScan scan;
        std::vector<SArbzgFinding> findings;
    };
    QFutureWatcher<SResult> m_watcher;
    SArbzgOptions m_arbzgOptions;
    std::vector<SArbzgFinding> m_arbzgFindings;
    QString m_strFolder;
    int m_nDone = 0;
    int m_nTotal = 0;
};
