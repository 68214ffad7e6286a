#include "wallcolumns/RbWallColumnBuilder.h"

RbWallColumnBuilder::RbWallColumnBuilder(RbDataObj* owner, int nameCounter)
    : m_pOwner(owner), m_nNameCounter(nameCounter)
{
}

long RbWallColumnBuilder::BuildStoryWallColumns(RbStory* story)
{
    return m_nNameCounter;
}
