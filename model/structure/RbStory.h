// RbStory: one storey of the building. It owns the members that lie on it and carries the storey's
// name; its members reach the structure, its axis-node map and its section records through GetOwner.
#pragma once

#include "model/kit/CMyArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class RbBeamSpan;
class RbStructure;

class RbStory
{
public:
    // owner: the structure that holds this story (may be null for a story not yet placed).
    explicit RbStory(RbStructure* owner);
    RbStory(const RbStory&) = delete;
    RbStory& operator=(const RbStory&) = delete;
    virtual ~RbStory();

    RbStructure* GetOwner() const { return m_pOwner; }
    CString GetName() const { return m_strName; }
    void SetName(const char* name) { m_strName = name; }

    // Beam spans after division at supports (owning).
    CMyArray<RbBeamSpan*, RbBeamSpan*>& GetBeamSpanArray() { return m_arBeamSpans; }

private:
    RbStructure* m_pOwner;
    CString m_strName;   // compared ignoring case by the structure's name lookups
    CMyArray<RbBeamSpan*, RbBeamSpan*> m_arBeamSpans;
};
