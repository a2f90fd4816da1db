#pragma once
// Answers, error codes and definition lists of our xBase layer (dBASE III/IV tables).
#include <string>

#include "platform/xbase/CXBaseKey.h"

namespace brn {

// Answers of positioning and seeking: 0 means a record was found or reached.
inline constexpr int XB_OK = 0;
inline constexpr int XB_AFTER = 2;      // key not found; positioned on the next key in tag order
inline constexpr int XB_EOF = 3;        // past the last record (also: a query matched nothing)
inline constexpr int XB_BOF = 4;        // skipped before the first record; stays on the first
inline constexpr int XB_NORECORD = 5;   // go to a record number that does not exist

// Errors (negative).
inline constexpr int XB_ERR_CREATE = -20;  // file exists already, or cannot be created
inline constexpr int XB_ERR_READ = -50;
inline constexpr int XB_ERR_OPEN = -60;    // no such table, or it cannot be read
inline constexpr int XB_ERR_WRITE = -70;
inline constexpr int XB_ERR_DATA = -200;   // not a dBASE table, or a damaged one
inline constexpr int XB_ERR_FIELD = -210;  // bad field definition, or no such field
inline constexpr int XB_ERR_MEMO = -250;   // memo file missing or damaged
inline constexpr int XB_ERR_TAG = -330;    // no such tag, or its key names a missing field
inline constexpr int XB_ERR_CLOSED = -900; // the table is not open

// One field of a definition list: name, dBASE type letter (C, N, F, L, D, M), length, decimals.
struct XBaseFieldDef {
    std::string name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
};

// One field of an open table.
struct XBaseFieldInfo {
    std::string name;
    char type = 'C';
    int length = 0;
    int decimals = 0;
    int offset = 0;  // in the record, after the deletion flag byte
};

// One tag: its name, the dBASE key expression it stands for (kept for the table lists and
// messages), the key built in C++ and its order.
struct XBaseTagDef {
    std::string name;
    std::string expression;
    CXBaseKey key;
    bool descending = false;
};

inline bool XBaseIsMemoType(char type) { return type == 'M' || type == 'B' || type == 'G'; }

}  // namespace brn
