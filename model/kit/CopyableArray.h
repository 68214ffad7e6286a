// TCopyableArray: an array of values that copies element by element when the class holding it is
// copied, so that a member class can default its copies and a field added later is never left out.
#pragma once

template <class Array>
class TCopyableArray : public Array
{
public:
    TCopyableArray() = default;
    TCopyableArray(const TCopyableArray& other) : Array() { this->Copy(other); }
    TCopyableArray& operator=(const TCopyableArray& other)
    {
        if (this != &other)
            this->Copy(other);
        return *this;
    }
};
