#include "session/Recovery.h"

#include "document/AtomicFile.h"
#include "document/DocumentArchive.h"
#include "document/DocumentFile.h"
#include "document/HoraluxDoc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kAutosavePrefix[] = "autosave-";
constexpr char kUnusable[] =
    "Der Ordner %1 kann nicht sicher für automatische Sicherungskopien verwendet werden.\n\n"
    "Ungespeicherte Änderungen werden in dieser Sitzung nicht automatisch gesichert.";

// The copies hold hours, sick days and personal notes: only their owner may
// read them, whatever the umask says.
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;
// The info file is a few lines; anything larger is not ours.
constexpr size_t kMaxInfoSize = 64 * 1024;

QByteArray Native(const QString& path) {
    return QFile::encodeName(path);
}

// Creates the missing folders on the way private: ~/.local and ~/.local/state
// made here are nobody else's business either.
bool MakeParents(const QString& folder) {
    const QStringList parts = QDir::cleanPath(QFileInfo(folder).absolutePath()).split(QLatin1Char('/'));
    QString path;
    for (const QString& part : parts) {
        if (part.isEmpty())
            continue;
        path += QLatin1Char('/') + part;
        if (::mkdir(Native(path).constData(), kFolderMode) == 0)
            (void)::chmod(Native(path).constData(), kFolderMode);
        else if (errno != EEXIST)
            return false;
    }
    return true;
}

// Opens the folder, creating it private or narrowing one found wider. -1 for
// a link at its place or a folder that is not ours: copies there would not be
// private, or would land where the link points.
int OpenPrivateFolder(const QString& folder) {
    if (!MakeParents(folder))
        return -1;
    if (::mkdir(Native(folder).constData(), kFolderMode) != 0 && errno != EEXIST)
        return -1;
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() ||
        ((st.st_mode & 07777) != kFolderMode && ::fchmod(fd, kFolderMode) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The folder's names are told apart by hand: a regular expression would bring
// its compiler into every start.
bool IsAutosaveName(const QString& name) {
    return name.startsWith(QLatin1String(kAutosavePrefix));
}

// "autosave-...lock", the dots no line break.
bool IsLockName(const QString& name) {
    return IsAutosaveName(name) && name.endsWith(QLatin1String(".lock")) &&
           name.size() >= qsizetype(sizeof kAutosavePrefix - 1) + 5 && !name.contains(QLatin1Char('\n'));
}

// The run of "autosave-RUN.hlx", RUN being digits, a dash and digits (of any
// script); empty for any other name.
QString RunOfCopy(const QString& name) {
    if (!IsAutosaveName(name) || !name.endsWith(QLatin1String(".hlx")))
        return QString();
    const QStringView run = QStringView(name).mid(sizeof kAutosavePrefix - 1).chopped(4);
    const qsizetype nDash = run.indexOf(QLatin1Char('-'));
    auto digits = [](QStringView part) {
        return !part.isEmpty() && std::all_of(part.begin(), part.end(), [](QChar c) { return c.isDigit(); });
    };
    if (nDash < 0 || !digits(run.first(nDash)) || !digits(run.sliced(nDash + 1)))
        return QString();
    return run.toString();
}

QStringList NamesIn(int nDirFd, const std::function<bool(const QString&)>& fits) {
    QStringList names;
    const int fd = ::fcntl(nDirFd, F_DUPFD_CLOEXEC, 0);
    DIR* pDir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!pDir) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    ::rewinddir(pDir);
    while (const dirent* pEntry = ::readdir(pDir)) {
        const QString name = QFile::decodeName(pEntry->d_name);
        if (fits(name))
            names << name;
    }
    ::closedir(pDir);
    names.sort();
    return names;
}

// A regular file in the folder, never through a link.
bool StatFile(int nDirFd, const QString& name, struct stat& st) {
    return ::fstatat(nDirFd, Native(name).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

// "Key=value" lines, values percent-encoded UTF-8.
QMap<QString, QString> ReadInfo(int nDirFd, const QString& name) {
    QMap<QString, QString> values;
    const int fd = ::openat(nDirFd, Native(name).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return values;
    QByteArray text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0 || size_t(text.size()) + size_t(n) > kMaxInfoSize)
            break;
        text.append(buffer, n);
    }
    ::close(fd);
    for (const QByteArray& line : text.split('\n')) {
        const qsizetype nEq = line.indexOf('=');
        if (nEq > 0)
            values.insert(QString::fromUtf8(line.left(nEq)),
                          QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(nEq + 1))));
    }
    return values;
}
} // namespace

// A run is named by its process and its start, so a process number used again
// after a restart never meets the files of an earlier run.
CRecovery::CRecovery(const QString& strFolder)
    : m_strFolder(strFolder.isEmpty() ? DefaultFolder() : strFolder),
      m_strSession(QStringLiteral("%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(QDateTime::currentMSecsSinceEpoch())) {}

CRecovery::~CRecovery() {
    m_pLock.reset();
    if (m_nDirFd >= 0)
        ::close(m_nDirFd);
}

QString CRecovery::DefaultFolder() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return base + QStringLiteral("/horalux");
}

QString CRecovery::UnusableMessage() const {
    return QString::fromUtf8(kUnusable).arg(QDir::toNativeSeparators(m_strFolder));
}

QString CRecovery::SessionFile(const QString& strSuffix, const QString& strSession) const {
    return m_strFolder + QLatin1Char('/') + QLatin1String(kAutosavePrefix) + strSession + strSuffix;
}

QString CRecovery::PinnedFile(const QString& strName) const {
    return QStringLiteral("/proc/self/fd/%1/%2").arg(m_nDirFd).arg(strName);
}

bool CRecovery::RemoveFile(const QString& strName) const {
    return m_nDirFd >= 0 && ::unlinkat(m_nDirFd, Native(strName).constData(), 0) == 0;
}

QString CRecovery::AutosavePath() const {
    return SessionFile(QStringLiteral(".hlx"), m_strSession);
}

bool CRecovery::Begin() {
    if (m_nDirFd < 0)
        m_nDirFd = OpenPrivateFolder(m_strFolder);
    if (m_nDirFd < 0)
        return false;
    // Copies left by an earlier version of the program may be readable to others.
    for (const QString& name : NamesIn(m_nDirFd, IsAutosaveName)) {
        struct stat st {};
        if (StatFile(m_nDirFd, name, st) && (st.st_mode & 07777) != kFileMode)
            (void)::fchmodat(m_nDirFd, Native(name).constData(), kFileMode, 0);
    }
    // QLockFile creates its file exclusively, so a link at its name is never followed.
    m_pLock = std::make_unique<QLockFile>(
        PinnedFile(QFileInfo(SessionFile(QStringLiteral(".lock"), m_strSession)).fileName()));
    // Held for the whole run: only a dead owner makes it stale, never its age.
    m_pLock->setStaleLockTime(0);
    if (!m_pLock->tryLock(0)) {
        m_pLock.reset();
        return false;
    }
    // Locks of ended runs that left no copy behind are of no further use.
    for (const QString& name : NamesIn(m_nDirFd, IsLockName)) {
        const QString base = name.chopped(5);
        struct stat st {};
        if (base == QLatin1String(kAutosavePrefix) + m_strSession ||
            ::fstatat(m_nDirFd, Native(base + QStringLiteral(".hlx")).constData(), &st,
                      AT_SYMLINK_NOFOLLOW) == 0)
            continue;
        QLockFile stale(PinnedFile(name));
        stale.setStaleLockTime(0);
        if (stale.tryLock(0))
            stale.unlock();
    }
    return true;
}

std::optional<CRecovery::CLeftOver> CRecovery::FindLeftOver() const {
    if (m_nDirFd < 0)
        return std::nullopt;

    std::optional<CLeftOver> newest;
    for (const QString& name : NamesIn(m_nDirFd, [](const QString& n) { return !RunOfCopy(n).isEmpty(); })) {
        const QString strSession = RunOfCopy(name);
        struct stat st {};
        if (strSession == m_strSession || !StatFile(m_nDirFd, name, st))
            continue;
        // A run that is still going holds its lock; taking it proves the run is gone.
        QLockFile lock(PinnedFile(QLatin1String(kAutosavePrefix) + strSession + QStringLiteral(".lock")));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue;
        lock.unlock();

        CLeftOver leftOver;
        leftOver.strAutosave = SessionFile(QStringLiteral(".hlx"), strSession);
        leftOver.strInfo = SessionFile(QStringLiteral(".ini"), strSession);
        const QMap<QString, QString> info = ReadInfo(m_nDirFd, QFileInfo(leftOver.strInfo).fileName());
        leftOver.strPathName = info.value(QStringLiteral("PathName"));
        leftOver.strTitle = info.value(QStringLiteral("Title"), QLatin1String(CHoraluxDoc::kUntitled));
        leftOver.when =
            QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec).addMSecs(st.st_mtim.tv_nsec / 1000000);
        if (!newest || leftOver.when > newest->when)
            newest = leftOver;
    }
    return newest;
}

bool CRecovery::TimesDamaged(const CLeftOver& leftOver) const {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    const LoadResult result =
        LoadDocumentFileAt(m_nDirFd, Native(QFileInfo(leftOver.strAutosave).fileName()).toStdString(),
                           leftOver.strAutosave.toStdString(), doc);
    return result.ok && doc.m_bTimesDamaged;
}

bool CRecovery::Restore(const CLeftOver& leftOver, CHoraluxDoc& doc, QString* pMessage) {
    const QMap<QString, QString> info = ReadInfo(m_nDirFd, QFileInfo(leftOver.strInfo).fileName());
    const LoadResult result =
        LoadDocumentFileAt(m_nDirFd, Native(QFileInfo(leftOver.strAutosave).fileName()).toStdString(),
                           leftOver.strAutosave.toStdString(), doc);
    if (!result.ok) {
        if (pMessage)
            *pMessage = QString::fromStdString(result.message);
        return false;
    }
    // The copy stands in for the document as it was on screen: its own file,
    // title and saved marker, and changes that still need saving.
    doc.m_strPathName = leftOver.strPathName.toStdString();
    doc.m_strTitle = leftOver.strTitle.toStdString();
    doc.m_strSavedMarker = info.value(QStringLiteral("SavedMarker")).toStdString();
    doc.m_bRestored = true;
    doc.SetModifiedFlag(true);
    // This run's own copy takes over before the old one goes, so a second
    // crash right away still finds it. A copy with damaged times stays as it
    // is: this run's copy no longer holds them.
    Autosave(doc);
    if (doc.m_bTimesDamaged)
        m_kept = leftOver;
    else
        Discard(leftOver);
    return true;
}

void CRecovery::Discard(const CLeftOver& leftOver) {
    RemoveFile(QFileInfo(leftOver.strAutosave).fileName());
    RemoveFile(QFileInfo(leftOver.strInfo).fileName());
}

bool CRecovery::WriteInfo(const CHoraluxDoc& doc) const {
    QByteArray text;
    const auto add = [&text](const char* szKey, const std::string& value) {
        text += QByteArray(szKey) + '=' + QByteArray::fromStdString(value).toPercentEncoding() + '\n';
    };
    add("PathName", doc.m_strPathName);
    add("Title", doc.m_strTitle);
    add("SavedMarker", doc.m_strSavedMarker);
    CAtomicFile file(
        m_nDirFd,
        Native(QFileInfo(SessionFile(QStringLiteral(".ini"), m_strSession)).fileName()).toStdString());
    file.SetPermissions(kFileMode);
    return file.Open() && file.Write(text.constData(), size_t(text.size())) && file.Commit();
}

bool CRecovery::Autosave(const CHoraluxDoc& doc) {
    if (!m_pLock)
        return false;
    // Storing marks a document as saved; the copy takes that, not the original.
    CHoraluxDoc copy = doc;
    const std::vector<uint8_t> bytes = StoreDocumentToBytes(copy);
    CAtomicFile file(m_nDirFd, Native(QFileInfo(AutosavePath()).fileName()).toStdString());
    file.SetPermissions(kFileMode);
    if (!file.Open() || !file.Write(bytes.data(), bytes.size()) || !file.Commit())
        return false;
    return WriteInfo(doc);
}

void CRecovery::RemoveAutosave() {
    RemoveFile(QFileInfo(AutosavePath()).fileName());
    RemoveFile(QFileInfo(SessionFile(QStringLiteral(".ini"), m_strSession)).fileName());
    if (m_kept) {
        Discard(*m_kept);
        m_kept.reset();
    }
}

bool CRecovery::HasAutosave() const {
    struct stat st {};
    return m_nDirFd >= 0 && StatFile(m_nDirFd, QFileInfo(AutosavePath()).fileName(), st);
}

void CRecovery::End() {
    RemoveAutosave();
    if (m_pLock)
        m_pLock->unlock();
    m_pLock.reset();
}
