/*
 * Carries the copying and comparing of a beam's support point; the group pointer is shared between
 * copies, never cloned.
 */
#include "model/members/RbBeamSustain.h"

RbBeamSustain::RbBeamSustain()
    : RbBasic(0), m_nPosID(0), m_dAngle(0.0), m_nHas(0), m_nDrawStatus(0), m_nModifyStatus(0),
      m_pBeamGroup(nullptr)
{
}

// Copies the position id and the member base too, which the pointer assignment below leaves alone.
RbBeamSustain::RbBeamSustain(const RbBeamSustain& other)
    : RbBasic(other),
      m_ptPos(other.m_ptPos),
      m_nPosID(other.m_nPosID),
      m_dAngle(other.m_dAngle),
      m_nHas(other.m_nHas),
      m_nDrawStatus(other.m_nDrawStatus),
      m_nModifyStatus(other.m_nModifyStatus),
      m_pBeamGroup(other.m_pBeamGroup)
{
}

RbBeamSustain::~RbBeamSustain()
{
}

// Takes a pointer, so assigning one object to another does not come here but uses the implicit
// memberwise assignment, position id included.
RbBeamSustain RbBeamSustain::operator=(RbBeamSustain* other)
{
    m_ptPos = other->m_ptPos;
    m_dAngle = other->m_dAngle;
    m_nHas = other->m_nHas;
    m_nDrawStatus = other->m_nDrawStatus;
    m_nModifyStatus = other->m_nModifyStatus;
    m_pBeamGroup = other->m_pBeamGroup;
    return *this;
}

bool RbBeamSustain::operator==(RbBeamSustain* other) const
{
    return (m_ptPos == other->m_ptPos) && m_dAngle == other->m_dAngle && m_nHas == other->m_nHas &&
           m_nDrawStatus == other->m_nDrawStatus && m_nModifyStatus == other->m_nModifyStatus &&
           m_pBeamGroup == other->m_pBeamGroup;
}
