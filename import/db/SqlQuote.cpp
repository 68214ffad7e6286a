#include "import/db/SqlQuote.h"

CString SqlQuote(const CString& text)
{
    CString quoted(text);
    // An apostrophe is ASCII and never the trail byte of a GBK pair, so a byte replace is safe.
    quoted.Replace("'", "''");
    return quoted;
}

std::string SqlIdentifier(const std::string& name)
{
    std::string quoted = "\"";
    for (char c : name) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}
