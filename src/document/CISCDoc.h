#pragma once
// Base of the program's document: snapshots (undo, the reference copy) are made through it
// without knowing the document's class.
#include <memory>

class CISCDoc {
public:
    virtual ~CISCDoc() = default;
    // A new, default-constructed document of the same class.
    virtual std::unique_ptr<CISCDoc> CreateLeer() const = 0;
    // Makes this document a copy of the one passed.
    virtual void KopiereVon(const CISCDoc& quelle) = 0;

protected:
    CISCDoc() = default;
    CISCDoc(const CISCDoc&) = delete;
    CISCDoc& operator=(const CISCDoc&) = delete;
};
