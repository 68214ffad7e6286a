// ModelSummary: the text the rcmodel command prints about a model once it is imported or loaded:
// the stories with their levels, the count of every member kind and record, and what the import
// reported: its warnings (repeated ones grouped), the questions it asked with their answers, and
// the boxes it showed. Everything printed is UTF-8.
#pragma once

#include <ostream>
#include <string>
#include <vector>

class RbDataObj;

// What an import or a load reported, in order (UTF-8).
struct SummaryReports
{
    std::vector<std::string> warnings;  // each with the table it speaks of, where that is known
    struct Question
    {
        std::string text;
        std::string answer;  // the label of the button that answered it
    };
    std::vector<Question> questions;
    std::vector<std::string> boxes;  // the boxes that only told something, each with its icon word

    bool Empty() const { return warnings.empty() && questions.empty() && boxes.empty(); }
};

// source: what the model came from (the export's path or the archive's).
void PrintModelSummary(RbDataObj& model, const std::string& source, const SummaryReports& reports,
                       std::ostream& out);
