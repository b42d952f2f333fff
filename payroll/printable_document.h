// One printable document described as plain text: a title, a few facts, and sections of
// lines and a table. A report is described once and then shown in a window, written as PDF,
// printed or flattened to CSV, so that none of them can tell another story.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "payroll/words.h"

struct DocumentTable {
    std::vector<std::string> columns;           // headings; the first one heads the row labels
    std::vector<std::vector<std::string>> rows; // the first cell of a row is its label
    int emphasisedRow = -1;                     // the row printed in bold (a stub's net pay); none when -1
};

struct DocumentSection {
    std::string heading;
    std::vector<std::string> lines; // paragraphs before the table
    DocumentTable table;            // no columns: the section has no table
    std::vector<std::string> notes; // paragraphs after the table, in smaller print
    bool newPage = false;           // starts on a page of its own
    // Not empty: the section and those after it up to the next that starts a page or has a cut
    // line go below a dashed cut line labelled with this text, on the same page as what comes
    // before, when all of them fit there and the page has no cut line yet; else on a new page.
    std::string cutLineBefore;
    bool compact = false; // its lines follow one another without the room between paragraphs
};

struct PrintableDocument {
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts; // "Employee", "Jane Doe"
    std::vector<DocumentSection> sections;
    TextLanguage language = TextLanguage::English; // what its texts are in: the page numbers follow it
};
