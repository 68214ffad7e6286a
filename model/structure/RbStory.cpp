#include "model/structure/RbStory.h"

RbStory::RbStory(RbStructure* owner) : m_pOwner(owner)
{
}

RbStory::~RbStory()
{
}
