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
};

struct DocumentSection {
    std::string heading;
    std::vector<std::string> lines; // paragraphs before the table
    DocumentTable table;            // no columns: the section has no table
    std::vector<std::string> notes; // paragraphs after the table, in smaller print
    bool newPage = false;           // starts on a page of its own
};

struct PrintableDocument {
    std::string title;
    std::vector<std::pair<std::string, std::string>> facts; // "Employee", "Jane Doe"
    std::vector<DocumentSection> sections;
    TextLanguage language = TextLanguage::English; // what its texts are in: the page numbers follow it
};
