// The roots of the kit's curve classes: the list of class names every object records, the object
// that carries it, the plane entity, and the bounding box that curves fill.
#pragma once

#include "model/kit/Point2d.h"
#include "platform/CStringArray.h"

#include <algorithm>

// The names of the classes an object was built as, base first. Nothing reads it; it is kept because
// the objects' layout has always carried it.
class QuilGeKindList : public CStringArray
{
public:
    virtual ~QuilGeKindList() {}
};

class QuilGeObject
{
public:
    virtual ~QuilGeObject() {}
    const QuilGeKindList& GetKindList() const { return m_kinds; }

protected:
    QuilGeObject() {}
    QuilGeObject(const QuilGeObject&) = delete;
    QuilGeObject& operator=(const QuilGeObject&) { return *this; }  // the kind list stays
    void AddKind(const char* name) { m_kinds.Add(CString(name)); }

private:
    QuilGeKindList m_kinds;
};

class QuilGeEntity2d : public QuilGeObject
{
public:
    QuilGeEntity2d() { AddKind("QuilGeEntity2d"); }
    virtual ~QuilGeEntity2d() {}
};

// An axis-aligned box; a new box is empty (max below min).
class QuilGeExtents2d
{
public:
    QuilGeExtents2d() : min(0.0, 0.0), max(-1.0, -1.0) {}
    virtual ~QuilGeExtents2d() {}
    // The box with corners a and b in any order.
    void SetCorners(const CPoint2d& a, const CPoint2d& b);

    CPoint2d min;
    CPoint2d max;
};

inline void QuilGeExtents2d::SetCorners(const CPoint2d& a, const CPoint2d& b)
{
    min.Set(std::min(a.x, b.x), std::min(a.y, b.y));
    max.Set(std::max(a.x, b.x), std::max(a.y, b.y));
}
