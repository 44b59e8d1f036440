// Writing a file whole or not at all, the one way every file the program writes reaches the disk.
#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

namespace vantrel {

// Why a write failed: the system's error number and its description ("No space left on
// device", "File too large", "Permission denied").
struct FileWriteFailure {
    int code = 0;
    QString reason;
};

// Writes `bytes` as the file at `path` (through a symbolic link, to the file it names). The
// bytes go to a temporary file in the same folder, are flushed to the disk and checked, and
// only then does the temporary file take the file's name, keeping an earlier file's
// permissions. Any failure leaves an earlier file at the path exactly as it was, removes the
// temporary file, fills `failure` and returns false.
//
// The temporary file has no name while it is written where the file system allows it; where
// not, it is named ".<file name>.<six letters or digits>.part". Such a file left behind by a
// write that never ended (the program was killed) is removed by the next write of the same
// file; one that a running write holds is left alone.
//
// `betweenBlocks`, when given, is called after each 64 KiB written.
bool WriteFileWhole(const QString& path, QByteArrayView bytes, FileWriteFailure* failure = nullptr,
                    const std::function<void()>& betweenBlocks = {});

// Whether a file can be written whole at `path`, as far as can be known before writing: an
// earlier file there (through symbolic links, the file they name) is no folder and may be
// replaced, and its folder is there and may be written. When not, `failure` tells why, exactly
// as WriteFileWhole tells it, which makes these checks first.
bool CanWriteFileWhole(const QString& path, FileWriteFailure* failure = nullptr);

// Takes the bytes of a file a block at a time as they are made; false when they could not be
// written, and the maker then stops.
using FileBlockSink = std::function<bool(QByteArrayView block)>;

// As WriteFileWhole, with the bytes made while they are written: `make` hands them to the sink
// it is given, in blocks, and returns false as soon as the sink has refused one. The file is
// checked and takes its name exactly as with WriteFileWhole, so no whole copy of the bytes need
// be held.
bool WriteFileMade(const QString& path, const std::function<bool(const FileBlockSink&)>& make,
                   FileWriteFailure* failure = nullptr, const std::function<void()>& betweenBlocks = {});

// Judges the bytes of a file before it takes its name: an empty text when they are as meant, else
// why they are not.
using FileReadBack = std::function<QString(QByteArrayView written)>;

// As WriteFileWhole, and before the file takes its name it is read back and compared with
// `bytes`, which are then handed to `check`. A file that does not read back as written fails the
// write (EIO), as does a check that tells a reason, with that reason; an earlier file stays as it
// was.
bool WriteFileChecked(const QString& path, QByteArrayView bytes, const FileReadBack& check,
                      FileWriteFailure* failure = nullptr);

// Makes a write past the file size limit of the process (ulimit -f) fail with "File too large",
// to be told like any other failed write, instead of ending the program with its unsaved work.
void KeepRunningPastTheFileSizeLimit();

// The description of a system error number, as WriteFileWhole gives it.
QString SystemErrorText(int code);

// Tests only: write through named temporary files even where unnamed ones are possible.
void UseNamedWriteTemporariesForTesting(bool named);

} // namespace vantrel
