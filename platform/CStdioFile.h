// CStdioFile: a text file read line by line, as the framework's text mode reads it: a line ends at
// "\n", a "\r" before it goes too (Windows files end lines with CRLF), and a Ctrl-Z (0x1A) ends the
// file. Only reading is offered: the model never writes a text file.
#pragma once

#include "platform/CException.h"
#include "platform/CFile.h"
#include "platform/CString.h"

#include <cstdio>

class CStdioFile : public CFile
{
public:
    CStdioFile() {}
    ~CStdioFile() override;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Opens a model path (see platform/Path.h: separators, GBK names and the case of the name are
    // taken care of) for reading, when it is a regular file. Sharing flags are accepted and have no
    // effect. FALSE, quietly, when the file is missing, is no regular file (a FIFO, a device, a
    // folder), cannot be opened, or openFlags asks for writing; error, when given, then says why.
    BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    // The next line without its line end. At the end of the file (or at a Ctrl-Z): FALSE and an
    // empty text. Throws CFileException when the file cannot be read.
    BOOL ReadString(CString& line);
    // Back to the first line (a Ctrl-Z met before no longer ends the file).
    void SeekToBegin();
    // Closes the file; harmless when it is not open.
    void Close();

    BOOL IsOpen() const { return m_file != nullptr ? TRUE : FALSE; }
    const CString& GetFilePath() const { return m_strFileName; }

private:
    FILE* m_file = nullptr;
    bool m_atEnd = false;
    CString m_strFileName;
};
