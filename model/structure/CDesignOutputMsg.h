// CDesignOutputMsg: one design message of a member (story, member, error and warning texts), produced
// for the host by the column merges and held by value in their arrays.
#pragma once

#include "platform/CString.h"
#include "platform/Types.h"

class CArchive;

class CDesignOutputMsg
{
public:
    CDesignOutputMsg() {}
    CDesignOutputMsg(const CDesignOutputMsg& other) = default;
    CDesignOutputMsg& operator=(const CDesignOutputMsg& other) = default;
    virtual ~CDesignOutputMsg() {}

    // On disk the member comes first: member, error, story, warning. One layout for every version;
    // a short archive throws and leaves the message as it was.
    virtual void Save(CArchive& ar) const;
    virtual void Load(CArchive& ar, WORD version);

    CString m_strStory;
    CString m_strMember;
    CString m_strError;
    CString m_strWarning;
};
