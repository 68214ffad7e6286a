#include "model/structure/RbStory.h"

#include "model/members/RbBeamSpan.h"

RbStory::RbStory(RbStructure* owner) : m_pOwner(owner)
{
}

RbStory::~RbStory()
{
}
