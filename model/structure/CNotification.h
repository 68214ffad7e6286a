// CNotification: the host's progress and message sink. The host derives from it, hands a pointer to
// RbStructure::setNotification and keeps ownership; the library never deletes it, and a null pointer
// means no reports. The library calls the four progress and message slots, slot 7 for the reports
// that belong in a summary, and slot 8 before each message box it shows.
#pragma once

// What a report tells the person who reads the import's summary. The class is a property of the
// report's kind and is decided where the report is made, never read back from its text.
enum class ReportClass
{
    // The import failed.
    Error,
    // The model lacks, or changed, something that the export holds: rows skipped, values refused,
    // duplicates dropped, a grade rounded to the code, design results that disagree with the members.
    Doubtful,
    // The export lacks something optional, or the model leaves something out on purpose.
    Note,
};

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
    // Slot 7: a report for the summary (GBK, zero-terminated; valid only during the call). A host
    // that overrides slot 6 alone still sees the text there.
    virtual void ShowReport(ReportClass kind, const char* text) { ShowMessage(text); }
    // Slot 8: the next message box the library shows tells something of this class (a question
    // with its answer is a note). reason: the report that says why the box appears (GBK, valid only
    // during the call), or null when the box says it all.
    virtual void ClassifyNextBox(ReportClass kind, const char* reason) {}
};

// Sends a report when there is a sink; a null sink means no reports.
inline void SendReport(CNotification* sink, ReportClass kind, const char* text)
{
    if (sink) sink->ShowReport(kind, text);
}
