#include "model/structure/RbStructure.h"

RbStructure::RbStructure() : m_pNotification(nullptr), m_pOptions(new COptions)
{
}

RbStructure::~RbStructure()
{
    delete m_pOptions;
}
