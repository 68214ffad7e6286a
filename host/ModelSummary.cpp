/*
 * Builds the plain-text summary of one model and writes it to the given stream. PrintModelSummary
 * sets the order of the sections: origin, stories, members, beam groups, merges, records, then the
 * reports. The count functions gather totals from the model as pairs of label and number, and
 * PrintCounts lays them out, so a further count needs just one more pair. Story and beam-type
 * names come from the library in GBK and are converted before they are padded, while the report
 * texts arrive as UTF-8 already.
 */
#include "host/ModelSummary.h"

#include "grouping/RbMergeSet.h"
#include "host/TerminalColumns.h"
#include "host/WarningGroups.h"

#include "model/kit/CUtils.h"
#include "model/members/RbBeamGroup.h"
#include "model/structure/RbDataObj.h"
#include "model/structure/RbStory.h"
#include "platform/Encoding.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

// The pairs hold bare pointers to their labels, so a label must outlive the list, as a string
// literal does. The order of the pairs is the order of the printed rows.
typedef std::vector<std::pair<const char*, long long>> Counts;

void PrintCounts(const char* title, const Counts& counts, std::ostream& out)
{
    out << title << '\n';
    for (const auto& count : counts) {
        // A row takes 50 bytes with its newline (2 + 36 + 1 + 10 + 1) as long as the label fits
        // its column. A much longer label would be cut by snprintf and lose the newline at the
        // row's end. The padding counts bytes, so labels must stay ASCII to line up.
        char line[96];
        std::snprintf(line, sizeof(line), "  %-36s %10lld\n", count.first, count.second);
        out << line;
    }
}

// Each story's members are counted in its row, so that a story that lost its walls or its columns
// shows; the last column is the similar-story group that ETABS gave the story (stories of one group
// are alike).
void PrintStories(RbDataObj& model, std::ostream& out)
{
    int count = model.m_arStories.GetSize();
    out << "Stories: " << count << " (base at " << model.GetBase() << " mm)\n";
    if (count == 0) return;
    char line[200];
    // These widths must match those of the row format in the loop below, or the headings drift
    // away from their columns.
    std::snprintf(line, sizeof(line), "%12s %12s %12s %6s %8s %6s %10s %9s  %s\n", "floor (mm)", "top (mm)",
                  "height (mm)", "spans", "columns", "walls", "spandrels", "elements", "similar-story group");
    // The eight characters before "name" match the eight that "  %4d  " gives a story number of up
    // to four digits.
    out << "   no.  " << PadUtf8("name", 16) << ' ' << line;
    // From the top down, as ETABS lists its stories.
    for (int i = count - 1; i >= 0; --i) {
        // Story i stands between elevations i and i + 1, so the top row of a three-story model
        // reads elevations 2 and 3, and its floor equals the top printed in the row below it.
        RbStory* story = model.m_arStories[i];
        const tagStoryLevel& level = story->GetLevel();
        // Converted first because PadUtf8 measures UTF-8: a name of two Chinese characters has six
        // bytes but takes four columns, and so gets twelve blanks. A printf width would count the
        // bytes.
        std::string name = GbkToUtf8(story->GetName().c_str());
        // The casts give the variadic call the types its format names; nothing converts them on
        // the way.
        std::snprintf(line, sizeof(line), "%12d %12d %12u %6d %8d %6d %10d %9d  %u\n", model.GetElevation(i),
                      model.GetElevation(i + 1), static_cast<unsigned>(level.wHeight),
                      story->GetBeamSpanArray().GetSize(), story->GetColumnArray().GetSize(),
                      story->GetWallArray().GetSize(), story->GetSpandrelArray().GetSize(),
                      static_cast<int>(story->GetWallColSize()), static_cast<unsigned>(level.bySimilar));
        char number[16];
        std::snprintf(number, sizeof(number), "  %4d  ", level.byNumber);
        out << number << PadUtf8(name, 16) << ' ' << line;
    }
    out << "  (spans: beam spans; elements: boundary elements)\n";
}

// Sums the array sizes over all stories. The counts "as exported" come from arrays of their own,
// so they can differ from the counts of the spans and spandrels beside them.
Counts MemberCounts(RbDataObj& model)
{
    // Kept as long long to match both the pairs of Counts and the %lld that prints them.
    long long beams = 0, etabsBeams = 0, nonprismatic = 0, columns = 0, walls = 0, briefWalls = 0, spandrels = 0,
              etabsSpandrels = 0, wallColumns = 0, overlapped = 0, distributed = 0, pointLoads = 0;
    for (int i = 0; i < model.m_arStories.GetSize(); ++i) {
        RbStory& story = *model.m_arStories[i];
        beams += story.GetBeamSpanArray().GetSize();
        etabsBeams += story.GetEtabsBeamspanArray().GetSize();
        nonprismatic += story.GetNonsprisematicBeamArray().GetSize();
        columns += story.GetColumnArray().GetSize();
        walls += story.GetWallArray().GetSize();
        briefWalls += story.GetWallsForReifBriefArray().GetSize();
        spandrels += story.GetSpandrelArray().GetSize();
        etabsSpandrels += story.GetEtabsSpandrelsArray().GetSize();
        wallColumns += story.GetWallColSize();
        overlapped += story.GetOverlappedWallColArray().GetSize();
        distributed += story.GetDistributedLoadDataArray().GetSize();
        pointLoads += story.GetPointLoadsDataArray().GetSize();
    }
    return {{"beam spans", beams},
            {"beam spans as exported", etabsBeams},
            {"non-prismatic beam spans", nonprismatic},
            {"columns", columns},
            {"walls", walls},
            {"walls of the reinforcement brief", briefWalls},
            {"spandrels", spandrels},
            {"spandrel pieces as exported", etabsSpandrels},
            {"boundary elements", wallColumns},
            {"overlapping boundary-element groups", overlapped},
            {"distributed loads", distributed},
            {"point loads", pointLoads}};
}

// The beam groups of every story by their beam type (the low five bits of the type byte), in the
// order of the type ids.
void PrintBeamGroups(RbDataObj& model, std::ostream& out)
{
    // An ordered map gives the rows in ascending type id, and a type without groups gets no row.
    std::map<int, long long> byType;
    long long total = 0;
    for (int i = 0; i < model.m_arStories.GetSize(); ++i) {
        CMyArray<RbBeamGroup*, RbBeamGroup*>& groups = model.m_arStories[i]->GetBeamGroupArray();
        for (int k = 0; k < groups.GetSize(); ++k) {
            // Empty slots are left out of the total as well, so the rows always add up to the
            // number in the heading.
            if (groups[k] == nullptr) continue;
            // The mask drops the upper three bits, so that groups differing only there share a
            // row: 0x23 and 0x03 both count as type 3.
            ++byType[groups[k]->GetType() & 0x1F];
            ++total;
        }
    }
    out << "Beam groups: " << total << '\n';
    for (const auto& type : byType) {
        // Starting from a std::string makes each + join text; two bare char pointers could not be
        // added.
        std::string label = std::string(CUtils::BT_IdToLabel(static_cast<BYTE>(type.first))) + " " +
                            GbkToUtf8(CUtils::BT_IdToName(static_cast<BYTE>(type.first)));
        char count[32];
        // The number is formatted apart from the label, which may hold wide characters and needs
        // PadUtf8. The widths, 36 and 10, repeat those of PrintCounts, so both kinds of table line
        // up.
        std::snprintf(count, sizeof(count), " %10lld\n", type.second);
        out << "  " << PadUtf8(label, 36) << count;
    }
}

// The asterisks in two labels refer to the text of PrintMergeNote, so a change to the marks has to
// be made in both places.
Counts MergeCounts(RbDataObj& model)
{
    RbMergeSet& merges = model.GetMergeSet();
    return {{"beam merges", merges.GetBeamMergeSet().GetSize()},
            {"spandrel merges *", merges.GetSpandrelMergeSet().GetSize()},
            {"column merges", merges.GetColumnMergeSet().GetSize()},
            {"boundary-element merges *", merges.GetWallColumnMergeSet().GetSize()},
            {"non-concrete beam merges", merges.GetNonConcreteBeamMerges().GetSize()},
            {"non-concrete column merges", merges.GetNonConcreteColumnMerges().GetSize()}};
}

// Why the two marked counts stay 0 after this program's grouping (an archive may bring merges of
// its own).
void PrintMergeNote(std::ostream& out)
{
    out << "  * The grouping makes spandrel merges only of beam groups of type 0, which the linking of\n"
           "    spans never makes, and it merges no boundary elements; both counts stay 0 unless an\n"
           "    archive brings them.\n";
}

// These records belong to the model as a whole, not to its stories, so their sizes are read
// directly without a loop. Support points are counted separately for combinations and for load
// cases.
Counts RecordCounts(RbDataObj& model)
{
    const CSupportReactionStore& reactions = model.m_supportReactions;
    return {{"axis nodes", model.m_mapAxisNode.GetCount()},
            {"grid lines", model.m_arGridLines.GetSize()},
            {"general grid lines", model.m_arGeneralGrids.GetSize()},
            {"section records", model.m_arSections.GetSize()},
            {"frame-section assignments", model.m_arFrameSectionAssigns.GetSize()},
            {"point coordinates", model.m_arPointCoordinates.GetSize()},
            {"support points (combinations)", reactions.m_arComboGroups.GetSize()},
            {"support points (load cases)", reactions.m_arLoadCaseGroups.GetSize()},
            {"dead-load cases", reactions.m_arDeadLoadCases.GetSize()},
            {"live-load cases", reactions.m_arLiveLoadCases.GetSize()}};
}

// A text of several lines, indented under its list mark.
std::string Indented(std::string text)
{
    // The search resumes five characters on, past the newline and the four blanks just put in;
    // resuming at the same place would find that newline again without end. In "a\nb" the newline
    // is at 1, and the search goes on at 6, where b now stands.
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 5))
        text.replace(at, 1, "\n    ");
    return text;
}

void PrintGroups(const std::vector<WarningGroup>& groups, std::ostream& out)
{
    for (const WarningGroup& group : groups) {
        out << "  - ";
        // A report that occurred once is printed without a count.
        if (group.count > 1) out << group.count << " x ";
        out << Indented(group.pattern) << '\n';
        if (group.names.empty()) continue;
        out << "      names: ";
        for (size_t i = 0; i < group.names.size(); ++i) out << (i ? ", " : "") << group.names[i];
        // The comparison comes before the subtraction because both sizes are unsigned and a
        // negative difference would wrap. A count of 8 with 5 names listed ends in "and 3 more".
        if (group.count > group.names.size()) out << " and " << group.count - group.names.size() << " more";
        out << '\n';
    }
}

// A list under its heading: the reports grouped, then the boxes, each with the report that says
// why it appeared, then the questions with their answers.
void PrintList(const char* heading, const SummaryReports::List& list, std::ostream& out)
{
    if (list.Empty()) {
        out << heading << ": none\n";
        return;
    }
    const size_t kNamesShown = 5;
    // Only the reports are grouped; boxes and questions keep an entry each, even when their texts
    // repeat.
    std::vector<WarningGroup> groups = GroupWarnings(list.reports, kNamesShown);
    // Counts list entries, not printed lines: names, reasons and answers stand on further lines
    // that are not included. Twelve reports in three groups with one box and one question give "14
    // reports, in 5 lines"; the second number is left out when grouping saved nothing.
    const size_t lines = groups.size() + list.boxes.size() + list.questions.size();
    out << heading << ": " << list.Size() << (list.Size() == 1 ? " report" : " reports");
    if (lines != list.Size()) out << ", in " << lines << (lines == 1 ? " line" : " lines");
    out << ":\n";
    PrintGroups(groups, out);
    for (const SummaryReports::Box& box : list.boxes) {
        out << "  - message box " << Indented(box.text) << '\n';
        if (!box.reason.empty()) out << "    because: " << Indented(box.reason) << '\n';
    }
    for (const SummaryReports::Question& question : list.questions)
        out << "  - question: " << Indented(question.text) << "\n    answered: " << question.answer << '\n';
}

}  // namespace

void PrintModelSummary(RbDataObj& model, const std::string& source, const SummaryReports& reports,
                       std::ostream& out, const ExportFacts* read)
{
    out << "Model: " << source << '\n';
    // Without export facts the whole line is dropped, whereas a fact that was read but is empty
    // shows as "(none)".
    if (read)
        out << "ETABS version: " << (read->version.empty() ? "(none)" : read->version)
            << "; units: " << (read->units.empty() ? "(none)" : read->units) << '\n';
    PrintStories(model, out);
    PrintCounts("Members:", MemberCounts(model), out);
    PrintBeamGroups(model, out);
    PrintCounts("Merges:", MergeCounts(model), out);
    // Has to follow the merge table directly, since it explains the asterisks there.
    PrintMergeNote(out);
    PrintCounts("Records:", RecordCounts(model), out);
    // Both conditions are needed: an import without reports still prints its three lists as
    // "none", and a load that did report something prints them too.
    if (!read && reports.Empty()) {
        out << "Reports: not kept in the archive (the errors, doubtful reports and notes of its import)\n";
        return;
    }
    PrintList("Errors", reports.errors, out);
    PrintList("Doubtful", reports.doubtful, out);
    PrintList("Notes", reports.notes, out);
}
