// RbWallBody: the element class of a story's wall-body list. Nothing builds wall bodies yet; the
// story deletes any that a host puts in the list, through the virtual destructor.
#pragma once

class RbWallBody
{
public:
    RbWallBody() {}
    virtual ~RbWallBody() {}
};
