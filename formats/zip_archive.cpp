/*
 * Reads named files out of a ZIP archive held in memory, and builds a new archive in memory from a
 * list of files. Both ways call libzip through a table of function pointers that is filled on
 * first use and shared from then on, so the program runs without the library and answers with a
 * message instead. Reading and writing must check that the table loaded before touching a pointer
 * in it. Reading goes through an object that closes the archive on every return; writing releases
 * its handles by hand on each path, following libzip's reference counts.
 */
#include "zip_archive.h"

#include <QCoreApplication>

#include <zip.h>

#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace ZipArchive {

namespace {

// The functions of libzip used here, looked up once.
struct Library
{
    // Each pointer takes its type from libzip's own declaration in zip.h. decltype does not
    // evaluate its operand, so naming the function here creates no link-time need for the library.
    decltype(&::zip_source_buffer_create) sourceBufferCreate = nullptr;
    decltype(&::zip_source_buffer) sourceBuffer = nullptr;
    decltype(&::zip_open_from_source) openFromSource = nullptr;
    decltype(&::zip_name_locate) nameLocate = nullptr;
    decltype(&::zip_stat_index) statIndex = nullptr;
    decltype(&::zip_fopen_index) fopenIndex = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_file_add) fileAdd = nullptr;
    decltype(&::zip_set_file_compression) setFileCompression = nullptr;
    decltype(&::zip_source_keep) sourceKeep = nullptr;
    decltype(&::zip_source_free) sourceFree = nullptr;
    decltype(&::zip_source_open) sourceOpen = nullptr;
    decltype(&::zip_source_read) sourceRead = nullptr;
    decltype(&::zip_source_close) sourceClose = nullptr;
    decltype(&::zip_source_seek) sourceSeek = nullptr;
    decltype(&::zip_source_tell) sourceTell = nullptr;
    decltype(&::zip_error_init) errorInit = nullptr;
    decltype(&::zip_error_fini) errorFini = nullptr;
    decltype(&::zip_error_strerror) errorStrerror = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
    // True only when every pointer above was found; until then none of them may be called.
    bool loaded = false;
};

// Looks up one symbol and stores it with the type of the field it fills; false when the library
// lacks it.
template<typename F>
bool resolve(void *handle, F &function, const char *name)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

// The static is initialized once, even with several threads calling. A failed load is remembered
// too, so a libzip installed later is not noticed until the program restarts.
const Library &library()
{
    static const Library lib = [] {
        Library l;
        // RTLD_NOW makes a library with unresolvable symbols fail here rather than at some later
        // call; RTLD_LOCAL keeps its symbols out of the program's global lookup.
        void *handle = dlopen("libzip.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle)
            return l;
        // The chain stops at the first name not found and leaves loaded false, so a partly filled
        // table counts as no library.
        l.loaded = resolve(handle, l.sourceBufferCreate, "zip_source_buffer_create") && resolve(handle, l.sourceBuffer, "zip_source_buffer")
                && resolve(handle, l.openFromSource, "zip_open_from_source") && resolve(handle, l.nameLocate, "zip_name_locate")
                && resolve(handle, l.statIndex, "zip_stat_index") && resolve(handle, l.fopenIndex, "zip_fopen_index")
                && resolve(handle, l.fread, "zip_fread") && resolve(handle, l.fclose, "zip_fclose") && resolve(handle, l.close, "zip_close")
                && resolve(handle, l.discard, "zip_discard") && resolve(handle, l.fileAdd, "zip_file_add")
                && resolve(handle, l.setFileCompression, "zip_set_file_compression") && resolve(handle, l.sourceKeep, "zip_source_keep")
                && resolve(handle, l.sourceFree, "zip_source_free") && resolve(handle, l.sourceOpen, "zip_source_open")
                && resolve(handle, l.sourceRead, "zip_source_read") && resolve(handle, l.sourceClose, "zip_source_close")
                && resolve(handle, l.sourceSeek, "zip_source_seek") && resolve(handle, l.sourceTell, "zip_source_tell")
                && resolve(handle, l.errorInit, "zip_error_init") && resolve(handle, l.errorFini, "zip_error_fini")
                && resolve(handle, l.errorStrerror, "zip_error_strerror") && resolve(handle, l.strerror, "zip_strerror");
        return l;
    }();
    return lib;
}

QString missing()
{
    return QCoreApplication::translate("ZipArchive", "needs libzip to be read (Debian's package libzip4), which is missing");
}

// An archive opened for reading from bytes that stay the caller's.
class Reader
{
public:
    // Needs a loaded library. The 0 passed for libzip's free flag leaves the buffer with the
    // caller, so bytes must outlive this object. On failure archive() is null.
    explicit Reader(const QByteArray &bytes)
    {
        const Library &zip = library();
        zip_error_t error;
        zip.errorInit(&error);
        zip_source_t *source = zip.sourceBufferCreate(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        if (source) {
            // Once opened, the archive owns the source and frees it when discarded; after a failed
            // open it is still ours to free.
            m_archive = zip.openFromSource(source, ZIP_RDONLY, &error);
            if (!m_archive)
                zip.sourceFree(source);
        }
        zip.errorFini(&error);
    }
    ~Reader()
    {
        // Discarding closes the archive without writing anything back.
        if (m_archive)
            library().discard(m_archive);
    }
    // A copy would discard the same archive twice.
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    zip_t *archive() const { return m_archive; }

private:
    zip_t *m_archive = nullptr;
};

} // namespace

bool available()
{
    return library().loaded;
}

// Stops at the first refusal, but files read before it stay in the result, so refusal has to be
// looked at first.
Files read(const QByteArray &archive, const QStringList &names, qint64 limit)
{
    Files result;
    if (!available()) {
        result.refusal = missing();
        return result;
    }
    const Library &zip = library();
    const Reader reader(archive);
    if (!reader.archive()) {
        result.refusal = QCoreApplication::translate("ZipArchive", "is not a ZIP archive that can be read");
        return result;
    }
    // Whole megabytes, rounded down: a limit of 1572864 bytes is shown as 1.
    const QString tooLarge = QCoreApplication::translate("ZipArchive", "holds a file larger than the %1 MB an import may take")
                                 .arg(limit / (1024 * 1024));
    for (const QString &name : names) {
        const zip_int64_t index = zip.nameLocate(reader.archive(), name.toUtf8().constData(), ZIP_FL_ENC_GUESS);
        // A name the archive lacks is no refusal; it is simply absent from the result, for the
        // caller to notice.
        if (index < 0)
            continue;
        zip_stat_t stat;
        // libzip marks in valid which fields it filled in; size means nothing without its bit.
        if (zip.statIndex(reader.archive(), zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            result.refusal = QCoreApplication::translate("ZipArchive", "is not a ZIP archive that can be read");
            return result;
        }
        // Checked before the buffer below is allocated from this size. The comparison is unsigned,
        // so limit must not be negative.
        if (stat.size > zip_uint64_t(limit)) {
            result.refusal = tooLarge;
            return result;
        }
        zip_file_t *file = zip.fopenIndex(reader.archive(), zip_uint64_t(index), 0);
        if (!file) {
            result.refusal = QCoreApplication::translate("ZipArchive", "holds %1 in a form that cannot be read: %2")
                                 .arg(name, QString::fromUtf8(zip.strerror(reader.archive())));
            return result;
        }
        // One byte more than it says, to tell an archive that lies about its size.
        QByteArray bytes(qsizetype(stat.size) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        zip_int64_t n = 0;
        // A read may give fewer bytes than asked for, so it repeats until the buffer is full, the
        // data ends (0) or an error comes (negative).
        while (got < bytes.size() && (n = zip.fread(file, bytes.data() + got, zip_uint64_t(bytes.size() - got))) > 0)
            got += qsizetype(n);
        zip.fclose(file);
        // For a stated size of 10 the buffer holds 11: exactly 10 bytes pass, 11 mean the file is
        // larger than stated and is refused as too large, and 9 or a read error mean damage.
        if (n < 0 || got != qsizetype(stat.size)) {
            result.refusal = got > qsizetype(stat.size) ? tooLarge
                                                        : QCoreApplication::translate("ZipArchive", "holds %1 damaged").arg(name);
            return result;
        }
        bytes.truncate(got);
        result.files.insert(name, bytes);
    }
    return result;
}

std::optional<QByteArray> write(const QList<std::pair<QString, QByteArray>> &files, bool firstStored, QString *why)
{
    // Every failure leaves through here, so why may be null and is set only when there is no
    // archive.
    const auto failed = [why](const QString &reason) -> std::optional<QByteArray> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    if (!available())
        return failed(QCoreApplication::translate("ZipArchive", "needs libzip to be written (Debian's package libzip4), which is missing"));
    const Library &zip = library();
    zip_error_t error;
    zip.errorInit(&error);
    // The archive is made in a buffer of libzip's own, kept past the archive's close to be read.
    zip_source_t *target = zip.sourceBufferCreate(nullptr, 0, 0, &error);
    if (!target) {
        zip.errorFini(&error);
        return failed(QString::fromUtf8(std::strerror(ENOMEM)));
    }
    // The source now has two references: one passes to the archive when it opens, the other stays
    // here so the buffer survives the close.
    zip.sourceKeep(target);
    zip_t *archive = zip.openFromSource(target, ZIP_TRUNCATE, &error);
    if (!archive) {
        // The text belongs to the error object, so it is copied before that is released.
        const QString reason = QString::fromUtf8(zip.errorStrerror(&error));
        zip.errorFini(&error);
        // The failed open took no reference, so both are dropped here.
        zip.sourceFree(target);
        zip.sourceFree(target);
        return failed(reason);
    }
    zip.errorFini(&error);
    bool ok = true;
    for (qsizetype n = 0; ok && n < files.size(); ++n) {
        const QByteArray &bytes = files[n].second;
        // libzip reads the bytes when the archive closes; they stay where they are until then.
        zip_source_t *source = zip.sourceBuffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        const zip_int64_t index = source ? zip.fileAdd(archive, files[n].first.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        // The archive takes over a source only when the add succeeds.
        if (source && index < 0)
            zip.sourceFree(source);
        ok = index >= 0 && zip.setFileCompression(archive, zip_uint64_t(index), n == 0 && firstStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) == 0;
    }
    // Closing is what writes the archive. When it fails the archive stays open, so it must still
    // be discarded, after its error text is copied.
    if (!ok || zip.close(archive) != 0) {
        const QString reason = QString::fromUtf8(zip.strerror(archive));
        zip.discard(archive);
        // Discarding dropped the archive's reference; this drops the one kept above.
        zip.sourceFree(target);
        return failed(reason);
    }
    QByteArray bytes;
    if (zip.sourceOpen(target) == 0) {
        // The size is found by seeking to the end and asking for the position, then going back to
        // the start to read.
        if (zip.sourceSeek(target, 0, SEEK_END) == 0) {
            const zip_int64_t size = zip.sourceTell(target);
            if (size >= 0 && zip.sourceSeek(target, 0, SEEK_SET) == 0) {
                bytes.resize(qsizetype(size));
                if (zip.sourceRead(target, bytes.data(), zip_uint64_t(size)) != size)
                    bytes.clear();
            }
        }
        zip.sourceClose(target);
    }
    zip.sourceFree(target);
    // A failed open, seek or short read all leave bytes empty and end here.
    if (bytes.isEmpty())
        return failed(QCoreApplication::translate("ZipArchive", "the archive could not be read back"));
    return bytes;
}

} // namespace ZipArchive
