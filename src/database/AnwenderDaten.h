#pragma once
// The company data of the program's user: one set in memory, read at start from "Anwender.dat" in
// the writable program folder and written there by the user data dialog. Reports and hand-over
// files read the set in memory.
#include <filesystem>
#include <string>

struct CAnwenderDaten {
    std::string strName1, strName2, strName3, strStrasse, strPLZOrt, strTel, strFax, strHandy, strEMail, strWWW;

    bool operator==(const CAnwenderDaten&) const = default;
};

// The program's set (empty until LeseAnwenderDatei filled it).
CAnwenderDaten& Anwender();

// "Anwender.dat" in the writable program folder.
std::filesystem::path AnwenderDatei();

// Section "Anwender" of the file; a missing file or key gives empty texts. Name1 to Handy keep at
// most 49 characters, eMail and WWW at most 254.
CAnwenderDaten LeseAnwenderDatei(const std::filesystem::path& datei);

// Writes the ten keys in the order "Name1", "Name2", "Name3", "Strasse", "PLZOrt", "FAX", "TEL",
// "Handy", "eMail", "WWW"; the file is created when missing. Stops at the first key that cannot be
// written and answers false.
bool SchreibeAnwenderDatei(const std::filesystem::path& datei, const CAnwenderDaten& daten);
