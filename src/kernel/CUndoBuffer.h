#pragma once
// One entry of a value's history: the text the field showed before an edit.
#include <string>

class CUndoBuffer {
public:
    void Copy(const CUndoBuffer& other) { m_csText = other.m_csText; }

    std::string m_csText;
};
