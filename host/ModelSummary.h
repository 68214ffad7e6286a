// ModelSummary: the text the rcmodel command prints about a model once it is imported or loaded:
// the export's ETABS version and units, the stories with their levels and member counts, the count of every member kind and record, and what the import
// reported, in three lists by class (errors, doubtful, notes): its reports (repeated ones grouped),
// the boxes it showed and the questions it asked with their answers. Everything printed is UTF-8.
#pragma once

#include "model/structure/CNotification.h"

#include <ostream>
#include <string>
#include <vector>

class RbDataObj;

// What an import or a load reported, by class, each list in order (UTF-8).
struct SummaryReports
{
    struct Question
    {
        std::string text;
        std::string answer;  // the label of the button that answered it
    };
    struct Box
    {
        std::string text;    // with its icon word: "[error] ..."
        std::string reason;  // the report that says why it appeared; may be empty
    };
    struct List
    {
        std::vector<std::string> reports;  // each with the table it speaks of, where that is known
        std::vector<Box> boxes;            // the boxes that only told something
        std::vector<Question> questions;

        bool Empty() const { return reports.empty() && boxes.empty() && questions.empty(); }
        size_t Size() const { return reports.size() + boxes.size() + questions.size(); }
    };
    List errors, doubtful, notes;

    List& Of(ReportClass kind)
    {
        return kind == ReportClass::Error ? errors : kind == ReportClass::Doubtful ? doubtful : notes;
    }
    bool Empty() const { return errors.Empty() && doubtful.Empty() && notes.Empty(); }
};

// What the import read of the export itself (UTF-8): [Control Parameters]' Version and CurrUnits.
struct ExportFacts
{
    std::string version;
    std::string units;
};

// source: what the model came from (the export's path or the archive's). read: what the import read
// of the export; null for a model loaded from an archive, which keeps neither those facts nor the
// import's reports: with none reported since, the three lists are replaced by one line saying so.
void PrintModelSummary(RbDataObj& model, const std::string& source, const SummaryReports& reports,
                       std::ostream& out, const ExportFacts* read);
