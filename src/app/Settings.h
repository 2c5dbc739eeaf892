#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "arbzgview/ArbzgCommands.h"
#include "rota/ShiftRota.h"
#include "worktime/ShiftTimes.h"

class QSettings;

// The program's per-user settings, one typed entry per value it keeps. Normally
// the user's store of organisation "Zeraverevevad", application "Horalux";
// tests point every instance at a file of their own.
class CSettings {
  public:
    static constexpr int kRecentFiles = 6;
    static constexpr int kDefaultLook = 215;
    static constexpr int kDefaultPreviewPages = 1;

    CSettings();
    ~CSettings();

    // Most recent first, at most kRecentFiles, empty entries skipped.
    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& files);

    // The command number of the visual style, 205 to 219.
    int ApplicationLook() const;
    void SetApplicationLook(int nLook);

    QByteArray FrameGeometry() const;
    QByteArray FrameState() const;
    void SetFrameGeometry(const QByteArray& geometry);
    void SetFrameState(const QByteArray& state);

    // The German state whose public holidays are ticked: its code ("BY"),
    // empty until the user has chosen one.
    QString HolidayState() const;
    void SetHolidayState(const QString& strCode);
    // Whether typing time into a public holiday of that state ticks its box; on
    // unless the user switched it off.
    bool AutoTickHolidays() const;
    void SetAutoTickHolidays(bool bOn);

    // The named shift sequences of the rota dialog, in the order saved.
    std::vector<SRotaSequence> RotaSequences() const;
    void SetRotaSequences(const std::vector<SRotaSequence>& sequences);

    // The usual times per shift name ("Schichtzeiten"), in the order saved.
    std::vector<SShiftTimes> ShiftTimes() const;
    void SetShiftTimes(const std::vector<SShiftTimes>& table);

    int PreviewPages() const;
    void SetPreviewPages(int nPages);

    // The folder the year overview showed last; empty before the first time.
    QString YearOverviewFolder() const;
    void SetYearOverviewFolder(const QString& strFolder);
    QByteArray YearOverviewGeometry() const;
    void SetYearOverviewGeometry(const QByteArray& geometry);

    // The check against the Working Hours Act: its limits (the Act's until
    // changed), whether it is on, and the holiday state above.
    SArbzgOptions ArbzgOptions() const;
    void SetArbzgOptions(const SArbzgOptions& options);

    // Writes pending changes to the store now.
    void Sync();

    // An INI file used instead of the user's store; an empty path returns to it.
    static void SetFileForTesting(const QString& path);

  private:
    std::unique_ptr<QSettings> m_pStore;
};
