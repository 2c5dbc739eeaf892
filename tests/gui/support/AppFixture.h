#pragma once

#include "platform/MessageBox.h"
#include "support/TestSupport.h"
#include "TestPaths.h"

#include <QString>
#include <Qt>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class CHoraluxApp;

// A scratch world for the application shell: its own settings file, recovery
// folder and documents folder, no desktop registration, every message box and
// file dialog answered by the test.
class CAppFixture {
  public:
    CAppFixture();
    ~CAppFixture();

    // Starts the application as from the command line (args after the program name).
    std::unique_ptr<CHoraluxApp> Start(const QStringList& args = {}, bool* pStarted = nullptr);

    QString Path(const QString& name) const { return m_dir.filePath(name); }
    QString SettingsFile() const { return m_dir.filePath(QStringLiteral("settings.ini")); }
    QString RecoveryFolder() const { return m_dir.filePath(QStringLiteral("state")); }
    // Copies a file into the scratch folder, writable; returns the copy's path.
    QString CopyFile(const QString& source, const QString& name);
    // The same for a fixture of tests/data.
    QString CopyFixture(const QString& fixture, const QString& name) {
        return CopyFile((QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/")) + fixture, name);
    }

  private:
    QTemporaryDir m_dir;
};

// The frame's title, and day 1's hours as the form shows them.
QString Title(const CHoraluxApp& app);
QString ShownHours1(const CHoraluxApp& app);
// The main window active, so that its keys reach it as a user's would.
void Activate(CHoraluxApp& app);
// Alt+F opens "Datei"; the entry's underlined letter chooses it.
void ChooseFromFileMenu(CHoraluxApp& app, Qt::Key letter);
// An edit of the month: day 1 worked 7 hours.
void Edit(CHoraluxApp& app);
// Day 1's hours as stored in a file, -1 if it cannot be read.
int HoursInFile(const QString& path);

// The first recorded message box whose text is strText, or an empty record.
CShownMessageBox FindMessageBox(const QString& strText);
int CountMessageBoxes(const QString& strText);
