// CNotification: the host's progress and message sink. The host derives from it, hands a pointer to
// RbStructure::setNotification and keeps ownership; the library never deletes it, and a null pointer
// means no reports. The library calls the four progress and message slots only.
#pragma once

class CNotification
{
public:
    CNotification() {}
    CNotification(const CNotification&) = default;
    CNotification& operator=(const CNotification&) = default;

    // Slot 0.
    virtual ~CNotification() {}
    // Slot 1: the host's own; the library never calls it.
    virtual void Reserved1() {}
    // Slot 2: the current progress run is over.
    virtual void EndProgress() {}
    // Slot 3: a progress run of `steps` steps starts.
    virtual void BeginProgress(int steps) {}
    // Slot 4: one step of the current run is done.
    virtual void StepProgress() {}
    // Slot 5: the host's own; the library never calls it.
    virtual void Reserved5() {}
    // Slot 6: a status or warning text (GBK, zero-terminated; valid only during the call).
    virtual void ShowMessage(const char* text) {}
};
