#include "app/Recovery.h"

#include "document/AtomicFile.h"
#include "document/DocumentFile.h"
#include "document/HlxArchive.h"
#include "document/HoraluxDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kAutosavePrefix[] = "autosave-";

// The copies hold hours, sick days and personal notes: only their owner may
// read them, whatever the umask says.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Creates the folder private, or narrows one found wider. False for a folder
// that is not ours: copies there would not be private.
bool MakePrivateFolder(const QString& folder) {
    const QFileInfo info(folder);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    if (::mkdir(Native(folder).constData(), kFolderMode) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::stat(Native(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    if ((st.st_mode & 07777) != kFolderMode && ::chmod(Native(folder).constData(), kFolderMode) != 0)
        return false;
    // Copies left by an earlier version of the program may be readable to others.
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("autosave-*")}, QDir::Files | QDir::Hidden))
        ::chmod(Native(dir.filePath(name)).constData(), kFileMode);
    return true;
}
} // namespace

// A run is named by its process and its start, so a process number used again
// after a restart never meets the files of an earlier run.
CRecovery::CRecovery(const QString& strFolder)
    : m_strFolder(strFolder.isEmpty() ? DefaultFolder() : strFolder),
      m_strSession(QStringLiteral("%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QDateTime::currentMSecsSinceEpoch())) {}

CRecovery::~CRecovery() = default;

QString CRecovery::DefaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/horalux");
}

QString CRecovery::SessionFile(const QString& strSuffix, const QString& strSession) const {
    return m_strFolder + QLatin1Char('/') + QLatin1String(kAutosavePrefix) + strSession + strSuffix;
}

QString CRecovery::AutosavePath() const {
    return SessionFile(QStringLiteral(".hlx"), m_strSession);
}

bool CRecovery::Begin() {
    if (!MakePrivateFolder(m_strFolder))
        return false;
    m_pLock = std::make_unique<QLockFile>(SessionFile(QStringLiteral(".lock"), m_strSession));
    // Held for the whole run: only a dead owner makes it stale, never its age.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_pLock.reset();
        return false;
    }
    // Locks of ended runs that left no copy behind are of no further use.
    const QDir folder(m_strFolder);
    for (const QString& name : folder.entryList({QStringLiteral("autosave-*.lock")}, QDir::Files)) {
        const QString base = name.chopped(5);
        if (base == QLatin1String(kAutosavePrefix) + m_strSession ||
            QFileInfo::exists(folder.filePath(base + QStringLiteral(".hlx"))))
            continue;
        QLockFile stale(folder.filePath(name));
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }
    return true;
}

std::optional<CRecovery::CLeftOver> CRecovery::FindLeftOver() const {
    static const QRegularExpression pattern(QStringLiteral("^autosave-(\\d+-\\d+)\\.hlx$"));
    std::optional<CLeftOver> newest;
    const QDir folder(m_strFolder);
    for (const QString& name : folder.entryList({QStringLiteral("autosave-*.hlx")}, QDir::Files)) {
        const auto match = pattern.match(name);
        if (!match.hasMatch())
            continue;
        const QString strSession = match.captured(1);
        if (strSession == m_strSession)
            continue;
        // A run that is still going holds its lock; taking it proves the run is gone.
        QLockFile lock(SessionFile(QStringLiteral(".lock"), strSession));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();

        CLeftOver leftOver;
        leftOver.strAutosave = folder.filePath(name);
        leftOver.strInfo = SessionFile(QStringLiteral(".ini"), strSession);
        const QSettings info(leftOver.strInfo, QSettings::IniFormat);
        leftOver.strPathName = info.value(QStringLiteral("PathName")).toString();
        leftOver.strTitle =
            info.value(QStringLiteral("Title"), QLatin1String(CHoraluxDoc::kUntitled)).toString();
        leftOver.when = QFileInfo(leftOver.strAutosave).lastModified();
        if (!newest || leftOver.when > newest->when)
            newest = leftOver;
    }
    return newest;
}

bool CRecovery::Restore(const CLeftOver& leftOver, CHoraluxDoc& doc, QString* pMessage) {
    const QSettings info(leftOver.strInfo, QSettings::IniFormat);
    const LoadResult result = LoadDocumentFile(leftOver.strAutosave.toStdString(), doc);
    if (!result.ok) {
        if (pMessage)
            *pMessage = QString::fromStdString(result.message);
        return false;
    }
    // The copy stands in for the document as it was on screen: its own file,
    // title and saved marker, and changes that still need saving.
    doc.m_strPathName = leftOver.strPathName.toStdString();
    doc.m_strTitle = leftOver.strTitle.toStdString();
    doc.m_strSavedMarker = info.value(QStringLiteral("SavedMarker")).toString().toStdString();
    doc.m_bRestored = true;
    doc.SetModifiedFlag(true);
    // This run's own copy takes over before the old one goes, so a second
    // crash right away still finds it.
    Autosave(doc);
    Discard(leftOver);
    return true;
}

void CRecovery::Discard(const CLeftOver& leftOver) {
    QFile::remove(leftOver.strAutosave);
    QFile::remove(leftOver.strInfo);
}

bool CRecovery::Autosave(const CHoraluxDoc& doc) {
    if (!m_pLock)
        return false;
    // Storing marks a document as saved; the copy takes that, not the original.
    CHoraluxDoc copy = doc;
    const std::vector<uint8_t> bytes = StoreDocumentToBytes(copy);
    CAtomicFile file(Native(AutosavePath()).toStdString());
    file.SetPermissions(kFileMode);
    if (!file.Open() || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
        return false;
    const QString infoPath = SessionFile(QStringLiteral(".ini"), m_strSession);
    QSettings info(infoPath, QSettings::IniFormat);
    info.setValue(QStringLiteral("PathName"), QString::fromStdString(doc.m_strPathName));
    info.setValue(QStringLiteral("Title"), QString::fromStdString(doc.m_strTitle));
    info.setValue(QStringLiteral("SavedMarker"), QString::fromStdString(doc.m_strSavedMarker));
    info.sync();
    return info.status() == QSettings::NoError && ::chmod(Native(infoPath).constData(), kFileMode) == 0;
}

void CRecovery::RemoveAutosave() {
    QFile::remove(AutosavePath());
    QFile::remove(SessionFile(QStringLiteral(".ini"), m_strSession));
}

bool CRecovery::HasAutosave() const {
    return QFileInfo::exists(AutosavePath());
}

void CRecovery::End() {
    RemoveAutosave();
    if (m_pLock)
        m_pLock->unlock();
    m_pLock.reset();
}
