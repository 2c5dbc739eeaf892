#pragma once

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "holidays/States.h"
#include "year/YearFolder.h"
#include "year/YearSummary.h"
#include "year/YearSurchargeOutput.h"

#include <optional>

#include <QFileSystemWatcher>
#include <QTimer>
#include <QWidget>

class IYearChart;
class CYearScanner;
class CYearTableModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTableWidget;

// The year overview: a folder of month files, the year chosen from those its
// files belong to, the table of the twelve months with their sum, and the
// chart. Not modal; it reads the folder on a worker and reads it again when a
// file in it changes. It computes nothing itself: the figures, texts and the
// printed page come from the overview's core.
class CYearOverviewWnd : public QWidget {
    Q_OBJECT
  public:
    explicit CYearOverviewWnd(QWidget* pParent = nullptr);
    ~CYearOverviewWnd() override;

    // Reads the folder and shows its months, unless it is the folder shown
    // or being read. Until the reading has ended, the folder before stays.
    // With a year, that year is shown once the folder is read, if it has files
    // of it; otherwise the year shown stays, or the latest is shown.
    void ShowFolder(const QString& strFolder, int nYear = 0);
    QString Folder() const { return m_strFolder; }
    int Year() const { return m_summary.m_nYear; }
    const YearSummary& Summary() const { return m_summary; }
    // The chart; null where its module could not be loaded.
    const IYearChart* Chart() const { return m_pChart; }
    bool IsReading() const;
    // The limits and switch of the check against the Working Hours Act; the
    // folder shown is read again with them.
    void SetArbzgOptions(const SArbzgOptions& options);
    // Whose holidays the surcharges count; the rules are the user's file.
    // Shown anew at once.
    void SetSurchargeState(std::optional<EState> state);
    const SYearSurcharges& Surcharges() const { return m_surcharges; }

    // The place and size saved when it was last closed; without them (or when
    // they lie off every screen now) beside the main window rather than over it.
    void PlaceWindow(const QByteArray& savedGeometry, const QWidget* pMainWindow);

  signals:
    // A month's file to open in the main window (double click or Enter on
    // its row; only a month with one file that loads).
    void OpenMonth(const QString& strPath);
    // Another folder was read and is shown, to be remembered for the next time.
    void FolderChanged(const QString& strFolder);
    // The window is closing; its place and size to be remembered.
    void Closing(const QByteArray& geometry);

  protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

  private:
    void BuildLayout();
    void Rescan();
    QString FolderInHand() const;
    void StartReading(const QString& strFolder);
    void OnChooseFolder();
    void OnYearChosen(int nIndex);
    void OnScanProgress(int nDone, int nTotal);
    void OnScanFinished(const QString& strFolder, const YearFolderScan& scan);
    void OnScanCancelled(const QString& strFolder, int nDone, int nTotal);
    void OnRowActivated(int nRow);
    void OnFolderEntered();
    void ShowYear(int nYear);
    void WatchFilesOfYear();
    void SetReading(bool bReading);
    void UpdateUnassigned();

    // YearOverviewWnd_Output.cpp: the three buttons at the bottom.
    void OnExportCsv();
    void OnPrint();
    void OnSavePdf();
    QString SuggestedFile(const char* pszSuffix) const;
    // The surcharges of the year shown, below its table (YearOverviewWnd_Surcharges.cpp).
    QWidget* MakeSurchargeTable();
    void ShowSurcharges();
    bool HasSurcharges() const;

    QString m_strFolder;  // whose months are shown
    QString m_strReading; // being read, or read last; the scanner reports only its last run
    int m_nWantedYear = 0; // to show once the folder being read is read
    std::vector<YearMonthInput> m_inputs;
    // The check of the folder read: whether it ran, and what it found in
    // every year of the folder.
    bool m_bArbzgChecked = false;
    std::vector<SArbzgFinding> m_arbzgFindings;
    std::vector<SArbzgNotChecked> m_arbzgNotChecked;
    YearSummary m_summary;
    std::optional<EState> m_surchargeState;
    SYearSurcharges m_surcharges;

    CYearScanner* m_pScanner = nullptr;
    CYearTableModel* m_pModel = nullptr;
    QFileSystemWatcher m_watcher;
    QTimer m_rescanTimer;

    QLineEdit* m_pFolderEdit = nullptr;
    QPushButton* m_pFolderButton = nullptr;
    QComboBox* m_pYearCombo = nullptr;
    QProgressBar* m_pProgress = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QLabel* m_pStateLabel = nullptr;
    QLabel* m_pUnassignedLabel = nullptr;
    QTableView* m_pTable = nullptr;
    IYearChart* m_pChart = nullptr; // null where the chart could not be loaded
    QTableWidget* m_pSurcharges = nullptr;
    QPushButton* m_pCsvButton = nullptr;
    QPushButton* m_pPrintButton = nullptr;
    QPushButton* m_pPdfButton = nullptr;
};

// The year overview open over the main window, or null.
CYearOverviewWnd* FindYearOverview(QWidget* pMainWindow);
